/*
 * Turns command-line switches into a start-up plan and a hand-over plan; both use VisibilityFor.
 */
#include "app/shell/startup_switches.h"

#include "app/shell/command_line.h"

namespace mv {

Visibility VisibilityFor(std::wstring_view commandLine, StartMinimized startMinimized) {
  // "/visible" or StartMinimized off wins over "/invisible": "/invisible" with StartMinimized off
  // still shows the window.
  if (HasSwitch(commandLine, kSwitchVisible) || startMinimized == StartMinimized::Off) return Visibility::Show;
  if (HasSwitch(commandLine, kSwitchInvisible)) return Visibility::Hide;
  return Visibility::Unchanged;
}

StartPlan PlanStart(std::wstring_view commandLine, StartMinimized startMinimized) {
  return {.visibility = VisibilityFor(commandLine, startMinimized),
          .runWinStartJobs = HasSwitch(commandLine, kSwitchWinStart),
          .runNamedJobs = HasSwitch(commandLine, kSwitchStart),
          .exitAfterwards = HasSwitch(commandLine, kSwitchExit)};
}

HandOverPlan PlanHandOver(std::wstring_view commandLine, StartMinimized startMinimized, RunActivity activity) {
  // While a run is in progress, every field but cancelRun keeps its default: no visibility change,
  // no jobs and no exit.
  if (activity == RunActivity::Running) return {.cancelRun = HasSwitch(commandLine, kSwitchCancel)};
  // "/winstart" is not read in a hand-over; only the program's own start runs those jobs.
  HandOverPlan plan{.visibility = VisibilityFor(commandLine, startMinimized),
                    .runNamedJobs = HasSwitch(commandLine, kSwitchStart),
                    .exitAfterwards = HasSwitch(commandLine, kSwitchExit)};
  // A command line that asks for nothing brings the window up.
  if (plan.visibility == Visibility::Unchanged && !plan.runNamedJobs && !plan.exitAfterwards)
    plan.visibility = Visibility::Show;
  return plan;
}

}  // namespace mv

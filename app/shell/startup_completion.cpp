#include "app/shell/startup_completion.h"

#include "app/shell/message_receiver.h"

namespace mv {

bool CompleteStartup(std::wstring_view commandLine, const StartupSettings& settings, StartupSteps& steps) {
  steps.ShowVersion();
  if (!steps.LoadLanguage()) {
    steps.EndProgram();
    return false;
  }
  if (!steps.HasJobs()) steps.OpenWizardForNewJob();
  if (settings.logging == Logging::On) steps.WriteStartLogEntry();
  steps.MinimiseToTray();

  const StartPlan plan = PlanStart(commandLine, settings.startMinimized);
  ApplyVisibility(plan.visibility, steps);
  // Each run returns only when it is done, so "/exit" comes after all of them.
  if (plan.runWinStartJobs) steps.RunWinStartJobs();
  if (plan.runNamedJobs) steps.RunNamedJobs(commandLine);
  if (plan.exitAfterwards) steps.EndProgram();
  return true;
}

}  // namespace mv

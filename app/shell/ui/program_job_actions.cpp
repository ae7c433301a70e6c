/*
 * Builds the job actions' executor from the main program's parts and lends it to the run hooks for
 * as long as this object lives. One helper gives the executors the program's run display, texts
 * and options. The other routes follow-up jobs through the program's run and the job list's texts.
 */
#include "app/shell/ui/program_job_actions.h"

#include "app/shell/ui/main_program_win.h"

namespace mv {

namespace {

// Every lambda captures the program by reference, so the program must outlive the actions. A
// changed power choice refreshes the progress screen's power panels.
JobActionServices ServicesOf(MainProgram& program, Clock& clock, SystemActions& system, DriveActions& drives,
                             PasswordProtection& passwords) {
  return {.system = system,
          .drives = drives,
          .passwords = passwords,
          .view = program.RunDisplay(),
          .clock = clock,
          .strings = program.Strings(),
          .options = program.Options(),
          .powerChoiceChanged = [&program] { program.RunScreens().Progress().RefreshPowerPanels(); }};
}

FollowUpJobHost FollowUpHostOf(MainProgram& program) {
  return {.jobsInListOrder = [&program] { return program.JobList().JobsInListOrder(); },
          .setStatusText = [&program](const std::wstring& job,
                                      const std::wstring& text) { program.JobList().SetStatusText(job, text); },
          .runJob = [&program](const JobName& job) { program.RunJob(job); },
          .setMinutesText = [&program](const std::wstring& job) { program.JobList().SetMinutesText(job); }};
}

}  // namespace

ProgramJobActions::ProgramJobActions(MainProgram& program, Registry& registry, Clock& clock, ProgramRunHooks& hooks,
                                     SystemActions& system, DriveActions& drives, PasswordProtection& passwords)
    : hooks_(hooks),
      actions_(registry, ServicesOf(program, clock, system, drives, passwords), FollowUpHostOf(program)) {
  // Handed over only once actions_ is fully built. The destructor clears it again, so the hooks
  // never keep a pointer to a destroyed executor.
  hooks_.SetJobActions(&actions_);
}

ProgramJobActions::~ProgramJobActions() { hooks_.SetJobActions(nullptr); }

}  // namespace mv

#pragma once
// The executors of a job's action lists: the before-list runs once the run's
// condition held, the after-list once its report is written. Both work on the
// GUI thread; every wait processes window messages, so the progress panel's
// cancel button and power-action panels stay usable meanwhile.

#include <functional>
#include <string>
#include <vector>

#include "app/fs/drive_actions.h"
#include "app/fs/stored_password.h"
#include "app/jobs/job_definition.h"
#include "app/run/report_mail.h"
#include "app/run/run_state.h"
#include "app/run/run_view.h"
#include "app/run/system_actions.h"
#include "common/clock.h"
#include "common/language.h"
#include "common/program_options.h"

namespace mv {

// What the actions work with. The view shows the action text and the
// current-item bar (pause actions) and processes messages.
struct JobActionServices {
  SystemActions& system;
  DriveActions& drives;
  PasswordProtection& passwords;
  RunView& view;
  Clock& clock;
  const LangStrings& strings;
  const TProgramOptions& options;
  // Sends the report mail; without one every mail action fails.
  ReportMailer* mailer = nullptr;
  // Called when the before-list changed the power-action selection, so that
  // the progress panel shows it.
  std::function<void()> powerChoiceChanged;
};

// What the after-list leaves for the end of the run.
struct AfterListOutcome {
  bool endProgram = false;   // an end-the-program action ran
  std::wstring followUpJob;  // the last follow-up job named; empty: none
};

// Clears ActionsCancelled, selects the power action of the after-list's
// restart, shut-down and standby actions, and carries out the before-actions
// in order. An action that ends the run (Cancel in a message box, the cancel
// button during a wait) sets CancelSynchronisation and ends the list.
void RunBeforeList(const std::vector<JobAction>& actions, RunState& state, const JobActionServices& services);

// Clears ActionsCancelled and carries out the after-actions in order.
AfterListOutcome RunAfterList(const std::vector<JobAction>& actions, RunState& state,
                              const JobActionServices& services);

}  // namespace mv

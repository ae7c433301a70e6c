#pragma once
// The job actions of the main program: their executors work in the main
// window's run screens with the program's texts and options, a follow-up job
// runs through the program and shows its status in the job list, and the
// program's run hooks hand the actions, the follow-up job and the power
// action to them for as long as this object lives.

#include "app/fs/drive_actions.h"
#include "app/fs/stored_password.h"
#include "app/run/job_actions_run.h"
#include "app/run/system_actions.h"
#include "app/shell/program_run_hooks_win.h"

namespace mv {

class MainProgram;

class ProgramJobActions final {
 public:
  // Everything passed in must outlive this object.
  ProgramJobActions(MainProgram& program, Registry& registry, Clock& clock, ProgramRunHooks& hooks,
                    SystemActions& system, DriveActions& drives, PasswordProtection& passwords);
  ~ProgramJobActions();
  ProgramJobActions(const ProgramJobActions&) = delete;
  ProgramJobActions& operator=(const ProgramJobActions&) = delete;

 private:
  ProgramRunHooks& hooks_;
  JobActionsRun actions_;
};

}  // namespace mv

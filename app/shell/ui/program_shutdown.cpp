/*
 * Handles the end of the Windows session for the main program. WM_QUERYENDSESSION goes to
 * AnswerSessionEndQuery with the nested Host. Through the Host it takes the job timer's first-call
 * flag, stops the timer, asks whether shutdown jobs wait, registers a block reason and starts
 * TimerShutdown. That timer's single tick runs the shutdown jobs, withdraws the reason, hands the
 * power action to the run hooks and ends the program. A shared flag keeps the window's handler
 * from reaching this object once it is gone.
 */
#include "app/shell/ui/program_shutdown.h"

#include "app/shell/shutdown_block_reason_win.h"
#include "app/shell/ui/main_program_win.h"

namespace mv {

// The flag is read and cleared in the same call, so only the first query sees it true.
bool ProgramShutdown::Host::TakeFirstCall() {
  const bool firstCall = owner_.jobTimer_.FirstCall();
  owner_.jobTimer_.ClearFirstCall();
  return firstCall;
}

void ProgramShutdown::Host::StopJobTimer() { owner_.jobTimer_.SetEnabled(false); }

bool ProgramShutdown::Host::ShutdownJobWaits() {
  MainProgram& program = owner_.program_;
  // The full list of shutdown jobs is built here only to test it for emptiness. RunTick builds it
  // again when it runs them.
  return !ShutdownJobs(program.JobList().Model().Entries(), owner_.registry_, owner_.clock_, program.Strings())
              .empty();
}

// A reason that cannot be registered is ignored: Windows then shows no reason
// while it waits, and the program runs its jobs all the same.
void ProgramShutdown::Host::BlockSessionEnd() {
  CreateShutdownBlockReason(owner_.Window(), ShutdownBlockReasonText(owner_.program_.Strings()));
}

void ProgramShutdown::Host::StartShutdownTimer() { SetTimer(owner_.Window(), kTimerId, kTimerIntervalMs, nullptr); }

void ProgramShutdown::Host::EndProgram() {
  owner_.program_.Shutdown();
  owner_.program_.EndProgram();
}

ProgramShutdown::ProgramShutdown(MainProgram& program, ScheduleTimer& jobTimer, ProgramRunHooks& hooks,
                                 Registry& registry, Clock& clock)
    : program_(program), jobTimer_(jobTimer), hooks_(hooks), registry_(registry), clock_(clock) {
  // The first callback withdraws the block reason and the second ends the program. The destructor
  // hands nulls back.
  hooks_.SetProgramEnd([this] { DestroyShutdownBlockReason(Window()); }, [this] { program_.EndProgram(); });
  program.Window().AddMessageHandler(
      [this, alive = alive_](UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (!*alive) return std::nullopt;
        return OnMessage(message, wParam);
      });
}

ProgramShutdown::~ProgramShutdown() {
  *alive_ = false;
  // Stops further ticks; a tick already queued meets the cleared alive flag in the handler.
  KillTimer(Window(), kTimerId);
  hooks_.SetProgramEnd(nullptr, nullptr);
}

HWND ProgramShutdown::Window() const { return program_.Window().Handle(); }

std::optional<LRESULT> ProgramShutdown::OnMessage(UINT message, WPARAM wParam) {
  switch (message) {
    case WM_QUERYENDSESSION:
      return static_cast<LRESULT>(AnswerSessionEndQuery(program_.State(), host_));
    case WM_ENDSESSION:
      // Windows may end the process as soon as this returns.
      if (wParam) host_.EndProgram();
      return 0;
    case WM_TIMER:
      if (wParam != kTimerId) return std::nullopt;
      RunTick();
      return 0;
    default:
      return std::nullopt;
  }
}

void ProgramShutdown::RunTick() {
  // Killed first, so the one-shot timer fires only once and the shutdown jobs run a single time.
  KillTimer(Window(), kTimerId);
  program_.RunShutdownJobs(
      ShutdownJobs(program_.JobList().Model().Entries(), registry_, clock_, program_.Strings()));
  DestroyShutdownBlockReason(Window());
  hooks_.CarryOutPowerAction(program_.State().SelectedPowerAction);
  program_.EndProgram();
}

}  // namespace mv

#pragma once
// The end of the Windows session in the main program: the main window's
// answer to WM_QUERYENDSESSION, the timer TimerShutdown that runs the
// shutdown jobs, saving the program's settings and log entry on
// WM_ENDSESSION, and the run hooks by which a run that Windows waited for
// withdraws the block reason and ends the program. Made after the job timer,
// whose FirstCall it reads; it connects itself to the program and the hooks.

#include <windows.h>

#include <memory>
#include <optional>

#include "app/automation/ui/schedule_timer.h"
#include "app/shell/program_run_hooks_win.h"
#include "app/shell/shutdown_jobs.h"
#include "common/clock.h"
#include "common/registry.h"

namespace mv {

class MainProgram;

class ProgramShutdown final {
 public:
  // The timer's id on the main window; the job timer's is kTimerId of ScheduleTimer.
  static constexpr UINT_PTR kTimerId = 0x5344;
  static constexpr UINT kTimerIntervalMs = 1000;

  ProgramShutdown(MainProgram& program, ScheduleTimer& jobTimer, ProgramRunHooks& hooks, Registry& registry,
                  Clock& clock);
  ~ProgramShutdown();
  ProgramShutdown(const ProgramShutdown&) = delete;
  ProgramShutdown& operator=(const ProgramShutdown&) = delete;

  // The TimerShutdown tick: runs the shutdown jobs, withdraws the block
  // reason, leaves the power action to the run hooks and ends the program.
  void RunTick();

 private:
  // The main program as the answer to the end of the session sees it.
  class Host final : public SessionEndHost {
   public:
    explicit Host(ProgramShutdown& owner) : owner_(owner) {}
    bool TakeFirstCall() override;
    void StopJobTimer() override;
    bool ShutdownJobWaits() override;
    void BlockSessionEnd() override;
    void StartShutdownTimer() override;
    void EndProgram() override;

   private:
    ProgramShutdown& owner_;
  };

  std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam);
  HWND Window() const;

  MainProgram& program_;
  ScheduleTimer& jobTimer_;
  ProgramRunHooks& hooks_;
  Registry& registry_;
  Clock& clock_;
  Host host_{*this};
  // False once this object is gone: the handler stays with the window, which outlives it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace mv

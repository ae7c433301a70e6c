#pragma once
// The scheduler in the main program: the job timer TimerJobs on the main
// window, the start question dialogs FormConfirm and FormRecover, and the
// job timer's work on the job list. Made after MainProgram::Create and before
// CompleteStartup (so that the language load translates the dialogs); it
// connects itself to the program: the timer switch, the confirmation dialog
// of the command line's job starts and the job list's status texts.

#include <functional>

#include "app/automation/job_schedule_store.h"
#include "app/automation/job_timer.h"
#include "app/automation/ui/schedule_timer.h"
#include "app/automation/ui/start_question_form.h"
#include "common/clock.h"
#include "common/registry.h"

namespace mv {

class MainProgram;

class ProgramJobTimer final {
 public:
  // The timer ticks every `intervalMs`; tests choose shorter ones.
  ProgramJobTimer(MainProgram& program, Registry& registry, Clock& clock,
                  UINT intervalMs = kJobTimerIntervalMs);
  ~ProgramJobTimer();
  ProgramJobTimer(const ProgramJobTimer&) = delete;
  ProgramJobTimer& operator=(const ProgramJobTimer&) = delete;

  ScheduleTimer& Timer() { return timer_; }
  // Runs at each tick before the jobs are looked at (the update check).
  void SetBeforeTick(std::function<void()> beforeTick) { beforeTick_ = std::move(beforeTick); }
  JobTimer& Scheduler() { return scheduler_; }
  FormConfirm& Confirm() { return confirm_; }
  FormRecover& Recover() { return recover_; }

 private:
  // The program as the job timer sees it.
  class Host final : public JobTimerHost {
   public:
    explicit Host(MainProgram& program) : program_(program) {}
    std::uint32_t IdleSeconds() override;
    void PumpMessages() override;
    void RunJob(const JobName& job) override;
    void ShowList() override;

   private:
    MainProgram& program_;
  };

  MainProgram& program_;
  FormConfirm confirm_;
  FormRecover recover_;
  JobScheduleStore store_;
  Host host_;
  JobTimer scheduler_;
  std::function<void()> beforeTick_;
  ScheduleTimer timer_;
};

}  // namespace mv

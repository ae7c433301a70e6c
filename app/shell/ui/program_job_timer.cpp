/*
 * Builds the scheduler into the main program. The constructor creates the two start-question
 * dialogs on the main window and gives the program its switches for the timer, the confirmation
 * dialog and the minutes texts. It also routes the timer's WM_TIMER to the ScheduleTimer, whose
 * callback runs the scheduler's Tick. The nested Host lets the scheduler read the idle time, pump
 * messages, run a job and repaint the list. The destructor withdraws what was given to the
 * program.
 */
#include "app/shell/ui/program_job_timer.h"

#include <optional>

#include "app/automation/idle_win.h"
#include "app/run/run_date_format_win.h"
#include "app/shell/ui/main_program_win.h"
#include "common/run_program_win.h"

namespace mv {

std::uint32_t ProgramJobTimer::Host::IdleSeconds() { return mv::IdleSeconds(); }

void ProgramJobTimer::Host::PumpMessages() { ProcessPendingMessages(); }

// A scheduled run starts with the queue counter at zero and lets the job's own preview setting
// decide.
void ProgramJobTimer::Host::RunJob(const JobName& job) {
  program_.State().SyncsInQueue = 0;
  program_.RunJob(job, PreviewType::AsJobSays);
}

void ProgramJobTimer::Host::ShowList() {
  JobListControl& list = program_.JobList().listJobs;
  list.Refresh();
  // UpdateWindow paints the refreshed list now instead of waiting for a later pass of the message
  // loop.
  UpdateWindow(list.Handle());
}

// Members are built in declaration order. So store_, host_ and both dialogs exist before
// scheduler_ takes references to them, and timer_, declared last, comes after the scheduler_ and
// beforeTick_ that its callback uses.
ProgramJobTimer::ProgramJobTimer(MainProgram& program, Registry& registry, Clock& clock, UINT intervalMs)
    : program_(program),
      store_(registry),
      host_(program),
      scheduler_({.list = program.JobList().Model(),
                  .store = store_,
                  .clock = clock,
                  .strings = program.Strings(),
                  .shortDatePattern = ShortDatePattern(),
                  .confirmDialog = confirm_.Dialog(),
                  .recoverDialog = recover_.Dialog(),
                  .host = host_}),
      timer_(
          [this] {
            if (beforeTick_) beforeTick_();
            scheduler_.Tick();
          },
          intervalMs) {
  const HWND window = program.Window().Handle();
  confirm_.Create(window);
  recover_.Create(window);
  program.Language().AddWindow(confirm_);
  program.Language().AddWindow(recover_);
  program.SetConfirmDialog(&confirm_.Dialog());
  program.SetJobTimerSwitch([this](bool running) { timer_.SetEnabled(running); });
  program.SetJobTimerQuery([this] { return timer_.IsEnabled(); });
  program.SetMinutesTextSource([this](const JobName& job) { return scheduler_.MinutesText(job); });
  program.Window().AddMessageHandler([this](UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    // The id is compared first: the handler stays with the window, which
    // outlives this object, and other timers of the window come here too.
    if (message != WM_TIMER || wParam != ScheduleTimer::kTimerId) return std::nullopt;
    timer_.OnTimerMessage();
    return 0;
  });
  // Attached only after the message handler above is installed, so the handler is in place before
  // the timer can fire.
  timer_.Attach(window);
}

ProgramJobTimer::~ProgramJobTimer() {
  // The program may outlive this object: it must no longer reach it.
  program_.SetConfirmDialog(nullptr);
  program_.SetJobTimerSwitch(nullptr);
  program_.SetJobTimerQuery(nullptr);
  program_.SetMinutesTextSource(nullptr);
}

}  // namespace mv

#pragma once
// The job timer's work on the job list (steps 3 and 4 of TimerJobsTimer): each
// entry's status text is counted down or refreshed, due jobs start after the
// confirmed start, missed time-of-day starts are caught up, skipped or asked
// about, and deactivations whose date has passed end. The decisions are those
// of tick_decision.h; this class reads the job's values before each of them
// and carries them out on the list, the store, the dialogs and the program.
//
// Disabling the timer around the tick, setting FirstCall and the update check
// stay with the timer's handler.

#include <cstdint>
#include <string>

#include "app/automation/confirmed_start.h"
#include "app/automation/job_schedule_store.h"
#include "app/automation/job_status.h"
#include "app/automation/tick_decision.h"
#include "app/jobs/job_list_model.h"
#include "app/jobs/job_name.h"
#include "common/clock.h"
#include "common/language.h"

namespace mv {

// The rest of the program as the job timer sees it.
class JobTimerHost {
 public:
  virtual ~JobTimerHost() = default;
  // Seconds since the user's last keyboard or mouse input.
  virtual std::uint32_t IdleSeconds() = 0;
  // Lets pending window messages run.
  virtual void PumpMessages() = 0;
  // An automatic start: sets SyncsInQueue to 0 and runs the job with preview
  // type 0 (its own preview setting) to its end (ExecuteSynchronisation).
  virtual void RunJob(const JobName& job) = 0;
  // The list's texts changed: draw it again.
  virtual void ShowList() = 0;
};

struct JobTimerDeps {
  JobListModel& list;
  JobScheduleStore& store;
  Clock& clock;
  const LangStrings& strings;
  std::wstring shortDatePattern;  // the system's short date format, as FormatDateTime reads it
  ConfirmDialog& confirmDialog;   // TFormConfirm
  ConfirmDialog& recoverDialog;   // TFormRecover, which asks and answers as TFormConfirm does
  JobTimerHost& host;
};

class JobTimer {
 public:
  explicit JobTimer(JobTimerDeps deps) : d_(std::move(deps)) {}

  // One tick over the list's entries, first to last.
  void Tick();
  // The job's status text now (SetMinutesText outside the tick); empty when
  // the job lacks a required value.
  std::wstring MinutesText(const JobName& job);

 private:
  void TickJob(const JobName& job, double tickTime);
  void Carry(const JobName& job, const StartOutcome& outcome);
  // Puts the status into the job's entry with its last-run texts.
  void SetStatus(const JobName& job, const JobStatus& status);
  // Puts the job's current status (SetMinutesText) into its entry.
  void RefreshStatus(const JobName& job);
  std::wstring OldStatus(const JobName& job) const;

  JobTimerDeps d_;
};

}  // namespace mv

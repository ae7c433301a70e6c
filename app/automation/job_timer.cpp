/*
 * Carries out one timer tick over the job list. For each job, TickJob hands the job's old status
 * text to PlanTick, applies the returned plan to the store and the list entry, asks the start
 * question when the job is due, and then handles a missed start. Carry applies each StartOutcome
 * in the order run, "NextSync", countdown, "Recover". The status text written by SetStatus is the
 * scheduler's state: the next tick reads it back through OldStatus.
 */
#include "app/automation/job_timer.h"

#include <optional>

#include "app/automation/calendar.h"
#include "app/automation/minutes_status.h"
#include "app/jobs/job_list_build.h"
#include "common/reg_values.h"

namespace mv {

void JobTimer::Tick() {
  // The tick time is read once, before messages are pumped, so every job is compared with the same
  // tick minute. The current time is still read per job.
  const double tickTime = d_.clock.Now();
  d_.host.PumpMessages();
  for (std::size_t i = 0; i < d_.list.Count(); ++i) {
    // Entries whose caption is not a job key name are passed over.
    if (const std::optional<JobName> job = JobName::FromKeyName(d_.list.Entries()[i].caption))
      TickJob(*job, tickTime);
  }
}

std::wstring JobTimer::MinutesText(const JobName& job) {
  const std::optional<JobStatus> status = MinutesStatus(d_.store.Read(job), d_.clock.Now(), false);
  return status ? StatusText(*status, d_.strings, d_.shortDatePattern) : std::wstring();
}

void JobTimer::TickJob(const JobName& job, double tickTime) {
  // The old text must be read before anything in this turn writes the entry, because PlanTick
  // decides from it.
  const TickFacts facts{OldStatus(job), tickTime, d_.clock.Now(), d_.host.IdleSeconds()};
  const TickPlan plan = PlanTick(d_.store.Read(job), facts, d_.strings);
  // Untouched and Skipped jobs keep both their stored values and their entry unchanged.
  if (plan.route == TickRoute::Untouched || plan.route == TickRoute::Skipped) return;
  if (plan.deleteInactiveDate) d_.store.DeleteInactiveDate(job);
  if (plan.status) SetStatus(job, *plan.status);
  // A reactivated job only gets its new status this tick: no start and no missed-start check.
  if (plan.route == TickRoute::Reactivated) return;

  // This stores the countdown as it was before this tick's decrement.
  if (plan.intervallRest) d_.store.SetIntervallRest(job, *plan.intervallRest);
  if (plan.due == DueBy::Countdown || plan.due == DueBy::ClockTime) d_.host.PumpMessages();
  if (plan.due != DueBy::None) {
    const StartAnswer answer =
        ConfirmedStart(RegValues(d_.store.Reg(), JobKeyPath(job)), job.Text(), d_.strings, d_.confirmDialog);
    Carry(job, DueStartOutcome(answer, tickTime));
  }

  // The job is read again because a run or answer above may have just rewritten "NextSync".
  const MissedStart missed = MissedStartAction(d_.store.Read(job), d_.clock.Now());
  if (missed != MissedStart::None) {
    std::optional<ConfirmReply> reply;
    // Only Ask shows the dialog. For RunNow and Skip the reply stays empty and is not used.
    if (missed == MissedStart::Ask)
      reply = d_.recoverDialog.ShowModal(d_.strings.Str(Msg::JobQuote) + job.Text() +
                                         d_.strings.Str(Msg::CouldNotBeRunAtLastTime));
    Carry(job, MissedStartOutcome(missed, reply, tickTime));
  }
  if (plan.refreshAtEnd) RefreshStatus(job);
}

void JobTimer::Carry(const JobName& job, const StartOutcome& outcome) {
  // The starting text is shown while the job runs and is replaced by its recomputed status
  // afterwards.
  if (outcome.runNow) {
    SetStatus(job, JobStatus::Of(StatusKind::Starting));
    d_.host.RunJob(job);
    RefreshStatus(job);
  }
  if (outcome.nextSync == NextSyncWrite::NextStart)
    d_.store.SetNextSync(job, GetJobDate(d_.store.Read(job), d_.clock.Now(), false));
  if (outcome.nextSync == NextSyncWrite::Postponed) d_.store.SetNextSync(job, outcome.nextSyncAt);
  if (outcome.countdown) SetStatus(job, JobStatus::Countdown(*outcome.countdown));
  if (outcome.storeRecover) d_.store.SetRecover(job, *outcome.storeRecover);
}

void JobTimer::SetStatus(const JobName& job, const JobStatus& status) {
  // A job with no entry in the list changes no text, and the list is not redrawn.
  const std::optional<std::size_t> entry = d_.list.Find(job.Text());
  if (!entry) return;
  JobListEntry& e = d_.list.Entry(*entry);
  RefreshLastRun(d_.store.Reg(), job, d_.strings, e);
  e.status = StatusText(status, d_.strings, d_.shortDatePattern);
  d_.host.ShowList();
}

void JobTimer::RefreshStatus(const JobName& job) {
  if (const std::optional<JobStatus> status = MinutesStatus(d_.store.Read(job), d_.clock.Now(), false))
    SetStatus(job, *status);
}

std::wstring JobTimer::OldStatus(const JobName& job) const {
  const std::optional<std::size_t> entry = d_.list.Find(job.Text());
  // With no entry the old text is empty, which PlanTick treats as neither inactive, manual nor a
  // countdown.
  return entry ? d_.list.Entries()[*entry].status : std::wstring();
}

}  // namespace mv

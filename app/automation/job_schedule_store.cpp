/*
 * Translates between a job's key and a JobSchedule. Read fills every field in one pass, and each
 * setter writes a single value. The setters write only when the job exists; DeleteInactiveDate
 * deletes without that check.
 */
#include "app/automation/job_schedule_store.h"

#include "app/jobs/job_store.h"
#include "app/jobs/job_values.h"
#include "common/reg_values.h"

namespace mv {
namespace {

// "OnSunday" ... "OnSaturday" in the stored order, which lists Monday first.
constexpr std::array<std::size_t, 7> kSundayFirst{6, 0, 1, 2, 3, 4, 5};

}  // namespace

JobSchedule JobScheduleStore::Read(const JobName& job) const {
  const RegValues v(reg_, JobKeyPath(job));
  JobSchedule s;
  // Optional fields keep absence visible, so inactiveDate stays empty when InactiveDate is
  // missing. BoolOr fields turn absence into their given default.
  s.inactiveDate = v.Date(jv::InactiveDate);
  s.timeEnabled = v.BoolOr(jv::TimeEnabled, false);
  s.time = v.TextOr(jv::Time);
  s.intEnabled = v.BoolOr(jv::IntEnabled, false);
  s.intervall = v.Int(jv::Intervall);
  s.intervallRest = v.Int(jv::IntervallRest);
  s.idleEnabled = v.BoolOr(jv::IdleEnabled, false);
  // syncDays index 0 is Sunday, while the value names list Monday first. kSundayFirst therefore
  // maps day 0 to name index 6 and day 1 to name index 0. An absent value takes
  // kWeekdayWhenAbsentForScheduler.
  for (std::size_t day = 0; day < 7; ++day)
    s.syncDays[day] = v.BoolOr(jv::kWeekdays[kSundayFirst[day]], jv::kWeekdayWhenAbsentForScheduler);
  // An absent DayRestriction reads as the stored code of Weekdays, so such a job goes by its
  // weekday flags.
  s.dayRestriction =
      CodeFromStored<DayRestriction>(v.IntOr(jv::DayRestriction, StoredCodeOf(DayRestriction::Weekdays)));
  s.monthDays = v.Text(jv::MonthDays);
  s.betweenEnabled = v.BoolOr(jv::BetweenEnabled, false);
  s.startTime = v.Text(jv::StartTime);
  s.endTime = v.Text(jv::EndTime);
  s.startEnabled = v.BoolOr(jv::StartEnabled, false);
  s.shutdownEnabled = v.BoolOr(jv::ShutdownEnabled, false);
  s.usbEnabled = v.BoolOr(jv::UsbEnabled, false);
  s.mappingEnabled = v.BoolOr(jv::MappingEnabled, false);
  s.dwCheckDir1 = v.BoolOr(jv::DwCheckDir1, false);
  s.dwCheckDir2 = v.BoolOr(jv::DwCheckDir2, false);
  s.dwCheckFired = v.BoolOr(jv::DwCheckFired, false);
  s.recover = v.Int(jv::Recover);
  s.nextSync = v.Date(jv::NextSync);
  return s;
}

void JobScheduleStore::SetIntervallRest(const JobName& job, std::int32_t minutes) {
  if (JobExists(reg_, job)) RegValues(reg_, JobKeyPath(job)).SetInt(jv::IntervallRest, minutes);
}

void JobScheduleStore::SetNextSync(const JobName& job, double date) {
  if (JobExists(reg_, job)) RegValues(reg_, JobKeyPath(job)).SetDate(jv::NextSync, date);
}

void JobScheduleStore::SetRecover(const JobName& job, std::int32_t recover) {
  if (JobExists(reg_, job)) RegValues(reg_, JobKeyPath(job)).SetInt(jv::Recover, recover);
}

void JobScheduleStore::DeleteInactiveDate(const JobName& job) {
  RegValues(reg_, JobKeyPath(job)).Delete(jv::InactiveDate);
}

}  // namespace mv

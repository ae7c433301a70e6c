/*
 * Fills a JobListModel from the stored jobs, putting each job into its group, selecting the
 * previous selection again by caption and converting legacy filters along the way. It then sorts
 * the list. RefreshLastRun is also used when a single entry's status is refreshed.
 */
#include "app/jobs/job_list_build.h"

#include "app/jobs/job_filters.h"
#include "app/jobs/job_groups.h"
#include "app/jobs/job_store.h"
#include "app/jobs/job_values.h"
#include "common/reg_values.h"

namespace mv {

namespace {

std::optional<RunOutcome> OutcomeOf(std::optional<std::int32_t> result) {
  // A missing Result, or a value outside 0..2, gives no outcome, so the entry has no icon or
  // outcome text.
  if (!result || *result < 0 || *result > 2) return std::nullopt;
  return static_cast<RunOutcome>(*result);
}

}  // namespace

std::wstring GroupOfJob(Registry& reg, const JobName& job, const LangStrings& strings) {
  const std::wstring group = RegValues(reg, JobKeyPath(job)).TextOr(jv::Group);
  return group.empty() ? strings.Str(Msg::General) : group;
}

void RefreshLastRun(Registry& reg, const JobName& job, const LangStrings& strings, JobListEntry& entry) {
  const RegValues values(reg, JobKeyPath(job));
  entry.lastRun = values.TextOr(jv::Execution, strings.Str(Msg::Unknown));
  entry.outcome = OutcomeOf(values.Int(jv::Result));
}

void BuildJobList(Registry& reg, const LangStrings& strings, const StatusTextSource& statusText, JobListModel& list) {
  const std::optional<std::size_t> selected = list.FirstSelected();
  // The caption is saved before Clear because the selection is matched again by caption. Only the
  // first selected entry survives a rebuild.
  const std::wstring selectedCaption = selected ? list.Entries()[*selected].caption : std::wstring();
  list.Clear();
  for (const JobName& job : ListJobs(reg)) {
    const std::wstring header = GroupOfJob(reg, job, strings);
    const std::size_t group = list.GroupNamed(header, IsGroupCollapsed(reg, header));
    JobListEntry& entry = list.Entry(list.Add(job.Text(), group));
    RefreshLastRun(reg, job, strings, entry);
    entry.status = statusText(job);
    // An entry in a collapsed group is not shown, so it is not selected either.
    entry.selected = selected.has_value() && job.Text() == selectedCaption && !list.Groups()[group].collapsed;
    MigrateLegacyFilters(reg, job);
  }
  list.Sort();
}

}  // namespace mv

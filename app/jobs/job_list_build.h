#pragma once
// Building the job list from the store, and the texts of an entry that come
// from the job's run history.

#include <functional>
#include <optional>
#include <string>

#include "app/jobs/job_list_model.h"
#include "app/jobs/job_name.h"
#include "common/language.h"
#include "common/registry.h"

namespace mv {

// The scheduler's status text of a job (its next start, "inactive", ...).
using StatusTextSource = std::function<std::wstring(const JobName&)>;

// The job's group: its "Group" value, or the default group (Str215) when the
// value is absent or empty.
std::wstring GroupOfJob(Registry& reg, const JobName& job, const LangStrings& strings);

// The last-run column ("Execution", or Str9 when absent) and the outcome
// ("Result"; nothing when absent or not one of the three outcomes).
void RefreshLastRun(Registry& reg, const JobName& job, const LangStrings& strings, JobListEntry& entry);

// Fills the list anew: one entry per job key in the registry's order, each in
// the first group of its name (created collapsed when the Groups key says
// so), the selected caption selected again, legacy filters converted; then
// sorts. Status texts come from `statusText`.
void BuildJobList(Registry& reg, const LangStrings& strings, const StatusTextSource& statusText, JobListModel& list);

}  // namespace mv

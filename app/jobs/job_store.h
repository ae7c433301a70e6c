#pragma once
// Saving, loading, listing and deleting whole jobs. Every other reader opens
// the job key for the one value it needs (RegValues on JobKeyPath).

#include <optional>
#include <string>
#include <vector>

#include "app/jobs/job_definition.h"
#include "app/jobs/job_name.h"
#include "app/jobs/job_store_hooks.h"
#include "common/registry.h"

namespace mv {

enum class JobSaveResult {
  Saved,
  InvalidName,     // empty or with a forbidden character
  NameTaken,       // another job has that name
  TooManyActions,  // more than kMaxActions
  WriteFailed,     // the registry refused a write; the key is left as far as it was written
};

struct JobSaveStamp {
  double now = 0;                 // written as "DwStartTime" and, formatted, as "Definition"
  std::wstring dateTimePattern;   // the language's date-time pattern for "Definition"
};

// Writes the job by deleting and rewriting its key. When `editing` names the
// job being edited, its watchers stop, its "Recover" survives, its state file
// goes when a folder changed, and its old key goes first. Everything else the
// old key held (run history, remembered answers, inactivity, hotkey id) is
// dropped.
JobSaveResult SaveJob(Registry& reg, JobStoreHooks& hooks, const JobDefinition& job,
                      const std::optional<JobName>& editing, const JobSaveStamp& stamp);

struct JobLoad {
  std::optional<JobDefinition> job;                // nothing when a required value is missing
  std::vector<std::wstring> missingRequired;       // names of the missing required values
};

// Reads a whole job as the editor shows it. Absent optional values take their
// defaults; "ShowReport" absent takes the program's report option.
JobLoad LoadJob(Registry& reg, const JobName& job, ReportDisplay programShowReport);

bool JobExists(Registry& reg, const JobName& job);
// The job key names in the registry's order.
std::vector<JobName> ListJobs(Registry& reg);
// Stops the job's watchers, deletes its key with everything below it and its
// state file. False when the key could not be deleted.
bool DeleteJob(Registry& reg, JobStoreHooks& hooks, const JobName& job);

// "MonthDays" as stored: 32 characters "0"/"1".
std::wstring EncodeMonthDays(const std::array<bool, 32>& days);
// A 31-character text fills days 1-31 and leaves the last-day flag off; any
// other text fills all 32 flags from its first 32 characters, a missing
// character counting as "0".
std::array<bool, 32> DecodeMonthDays(const std::wstring& text);

}  // namespace mv

#pragma once
// The fired handler of the folder watchers, on the main thread: a change in
// a watched folder is recorded in the job ("DwCheckFired") and in its status
// text, so that the job timer starts the job on its next tick.

#include <optional>
#include <string>

#include "app/jobs/job_name.h"
#include "common/language.h"
#include "common/registry.h"

namespace mv {

// The job list's status column as the fired handler sees it.
class JobStatusColumn {
 public:
  virtual ~JobStatusColumn() = default;
  // The status text of the first entry whose caption is `job`; nothing
  // when the list has no such entry.
  virtual std::optional<std::wstring> StatusText(const std::wstring& job) = 0;
  // Puts the scheduler's text of the job into that entry (SetMinutesText).
  virtual void ShowMinutesText(const std::wstring& job) = 0;
};

// Does nothing when the job's key no longer exists (the job was deleted while
// its watcher ran). Otherwise writes "DwCheckFired" = true and refreshes the
// job's status text, unless it shows the inactive text (Str63), which stays
// until the job is active again.
void RecordFolderChange(Registry& reg, const JobName& job, const LangStrings& strings, JobStatusColumn& column);

}  // namespace mv

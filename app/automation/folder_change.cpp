/*
 * Runs on the main thread when a watcher reports a change. It marks the change in the job's values
 * and refreshes its status text, unless the status shows the inactive text.
 */
#include "app/automation/folder_change.h"

#include "app/jobs/job_values.h"
#include "common/reg_values.h"

namespace mv {

void RecordFolderChange(Registry& reg, const JobName& job, const LangStrings& strings, JobStatusColumn& column) {
  const RegValues v(reg, JobKeyPath(job));
  if (!reg.KeyExists(v.Path())) return;
  v.SetBool(jv::DwCheckFired, true);
  const std::optional<std::wstring> status = column.StatusText(job.Text());
  if (status && *status != strings.Str(Msg::Inactive)) column.ShowMinutesText(job.Text());
}

}  // namespace mv

#pragma once
// The job list page's status column as the folder watchers' fired handler
// sees it.

#include "app/automation/folder_change.h"
#include "app/jobs/ui/job_list_page.h"

namespace mv {

class ProgramJobStatusColumn final : public JobStatusColumn {
 public:
  explicit ProgramJobStatusColumn(JobListPage& list) : list_(list) {}

  std::optional<std::wstring> StatusText(const std::wstring& job) override;
  void ShowMinutesText(const std::wstring& job) override { list_.SetMinutesText(job); }

 private:
  JobListPage& list_;
};

}  // namespace mv

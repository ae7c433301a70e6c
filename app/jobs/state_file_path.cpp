/*
 * Builds a job's state-file path in the logs folder from the job's file stem.
 */
#include "app/jobs/state_file_path.h"

#include "app/jobs/job_file_stem.h"

namespace mv {

std::wstring StateFilePath(const std::wstring& appDataDir, const JobName& job) {
  return appDataDir + L"logs\\" + JobFileStem(job.Text()) + L".log";
}

}  // namespace mv

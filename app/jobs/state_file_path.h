#pragma once
#include <string>

#include "app/jobs/job_name.h"

namespace mv {

// The two-way state file of a job: "logs\" + JobFileStem(job name) + ".log"
// in the application-data folder (`appDataDir` ends in a backslash), so that
// it stays in "logs\" whatever the job's key name holds.
std::wstring StateFilePath(const std::wstring& appDataDir, const JobName& job);

}  // namespace mv

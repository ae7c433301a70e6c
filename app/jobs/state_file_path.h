#pragma once
#include <string>

#include "app/jobs/job_name.h"

namespace mv {

// The two-way state file of a job: "logs\" + job name + ".log" in the
// application-data folder (`appDataDir` ends in a backslash).
std::wstring StateFilePath(const std::wstring& appDataDir, const JobName& job);

}  // namespace mv

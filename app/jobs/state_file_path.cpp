#include "app/jobs/state_file_path.h"

namespace mv {

std::wstring StateFilePath(const std::wstring& appDataDir, const JobName& job) {
  return appDataDir + L"logs\\" + job.Text() + L".log";
}

}  // namespace mv

#pragma once
#include <string>
#include <vector>

#include "app/jobs/job_store_hooks.h"

namespace mv::test {

// Records what a save or delete asks of the outside world, and answers the
// next time-of-day start with a fixed value.
class RecordingJobHooks final : public JobStoreHooks {
 public:
  void StopFolderWatchers(const JobName& job) override { stoppedWatchers.push_back(job.Text()); }
  void DeleteStateFileIfExists(const JobName& job) override { deletedStateFiles.push_back(job.Text()); }
  double NextTimeOfDayStart(const JobName& job) override {
    askedNextStart.push_back(job.Text());
    return nextStart;
  }

  double nextStart = 0;
  std::vector<std::wstring> stoppedWatchers;
  std::vector<std::wstring> deletedStateFiles;
  std::vector<std::wstring> askedNextStart;
};

}  // namespace mv::test

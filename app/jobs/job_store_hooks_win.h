#pragma once
#include <functional>
#include <string>

#include "app/jobs/job_store_hooks.h"

namespace mv {

// The program's hooks for saving and deleting jobs: the state file lies in the
// application-data folder; the folder watchers and the schedule calendar are
// reached through the functions their owner supplies.
class AppJobStoreHooks final : public JobStoreHooks {
 public:
  AppJobStoreHooks(std::wstring appDataDir, std::function<void(const JobName&)> stopFolderWatchers,
                   std::function<double(const JobName&)> nextTimeOfDayStart)
      : appDataDir_(std::move(appDataDir)),
        stopFolderWatchers_(std::move(stopFolderWatchers)),
        nextTimeOfDayStart_(std::move(nextTimeOfDayStart)) {}

  void StopFolderWatchers(const JobName& job) override { stopFolderWatchers_(job); }
  void DeleteStateFileIfExists(const JobName& job) override;
  double NextTimeOfDayStart(const JobName& job) override { return nextTimeOfDayStart_(job); }

 private:
  std::wstring appDataDir_;
  std::function<void(const JobName&)> stopFolderWatchers_;
  std::function<double(const JobName&)> nextTimeOfDayStart_;
};

}  // namespace mv

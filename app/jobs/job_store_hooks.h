#pragma once
// What saving and deleting a job needs from outside the registry: the folder
// watchers, the job's two-way state file, and the next time-of-day start.

#include "app/jobs/job_name.h"

namespace mv {

class JobStoreHooks {
 public:
  virtual ~JobStoreHooks() = default;
  virtual void StopFolderWatchers(const JobName& job) = 0;
  // Deletes the two-way state file named after the job, when there is one.
  virtual void DeleteStateFileIfExists(const JobName& job) = 0;
  // The next time-of-day start of the job as stored in the registry now, or 0
  // when the job has none. Called during a save, after the schedule is written.
  virtual double NextTimeOfDayStart(const JobName& job) = 0;
};

}  // namespace mv

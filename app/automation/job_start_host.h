#pragma once
// What the main program lends to a start of a job outside the job timer (a
// job named on the command line, a hotkey): its job timer, the status column
// of its job list and the run itself.

#include <string>

#include "app/jobs/job_name.h"

namespace mv {

class JobStartHost {
 public:
  virtual ~JobStartHost() = default;
  // The job timer stands still while such a start is dispatched, so that the
  // scheduler starts nothing in between.
  virtual void StopJobTimer() = 0;
  virtual void StartJobTimerIfStopped() = 0;
  // Puts `text` into the status column of the first job list entry whose
  // caption equals `jobName`; does nothing when there is no such entry.
  virtual void SetJobStatus(const std::wstring& jobName, const std::wstring& text) = 0;
  // Puts the job's next-start text into that status column.
  virtual void ShowNextStart(const std::wstring& jobName) = 0;
  // One run of the job with preview type 0; returns when the run, its report
  // and its actions are complete.
  virtual void ExecuteSynchronisation(const JobName& job) = 0;
};

}  // namespace mv

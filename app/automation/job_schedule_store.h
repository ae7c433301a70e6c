#pragma once
// Reads and writes the scheduling values of a job key for the job timer. Each
// call opens the key for its own values; a job whose key no longer exists
// reads as a job with every value absent and takes no writes, so that no stub
// key appears for a job deleted meanwhile.

#include <cstdint>

#include "app/automation/job_schedule.h"
#include "app/jobs/job_name.h"
#include "common/registry.h"

namespace mv {

class JobScheduleStore {
 public:
  explicit JobScheduleStore(Registry& reg) : reg_(reg) {}

  JobSchedule Read(const JobName& job) const;

  void SetIntervallRest(const JobName& job, std::int32_t minutes);
  void SetNextSync(const JobName& job, double date);
  void SetRecover(const JobName& job, std::int32_t recover);
  void DeleteInactiveDate(const JobName& job);

  Registry& Reg() const { return reg_; }

 private:
  Registry& reg_;
};

}  // namespace mv

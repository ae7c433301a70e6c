#pragma once
// The jobs that start with Windows ("/winstart" on the program's command line).

#include <vector>

#include "app/jobs/job_list_model.h"
#include "app/shell/param_link.h"

namespace mv {

// For each job list entry in list order (a copy: a run may rebuild the list) whose status is not the inactive text (Str63),
// whose "StartEnabled" is true and for which today is a job day: stops the
// job timer and asks the confirmed start; run now runs the job
// (RunConfirmedJob), any other answer writes "NextSync" = the next regular
// start. Starts the job timer again after the last entry.
void RunWinStartJobs(std::vector<JobListEntry> entries, const ParamLinkServices& services);

}  // namespace mv

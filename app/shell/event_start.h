#pragma once
// The walk over the job list that a system event starts jobs by (the start
// with Windows, a USB device, new drive letters): every job that waits for the
// event goes through the confirmed start, with the job timer standing still.

#include <functional>
#include <vector>

#include "app/automation/confirmed_start.h"
#include "app/jobs/job_list_model.h"
#include "app/shell/param_link.h"
#include "common/reg_values.h"

namespace mv {

// Whether a job (its key's values) waits for the event.
using WaitsForEvent = std::function<bool(const RegValues& job)>;
// What the event does with the confirmed start's answer for a job.
using EventAnswer = std::function<void(const JobName& job, const RegValues& values, const StartAnswer& answer)>;

// For each entry of `entries` in order (a copy: a run may rebuild the list)
// whose status is not the inactive text (Str63), whose job `waits` for the
// event and for which now is a job day: stops the job timer, asks the
// confirmed start and hands its answer to `answered`. True when a job was
// asked (the job timer then stands still).
bool AskWaitingJobs(std::vector<JobListEntry> entries, const WaitsForEvent& waits, const EventAnswer& answered,
                    const ParamLinkServices& services);

}  // namespace mv

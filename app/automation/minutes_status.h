#pragma once
// The scheduler's status of a job at a moment (SetMinutesText): whether and
// when the job starts by itself next, from its scheduling values alone.

#include <optional>

#include "app/automation/job_schedule.h"
#include "app/automation/job_status.h"

namespace mv {

// The effective interval: "IntervallRest" when 0 < "IntervallRest" <
// "Intervall", else "Intervall". Nothing when "Intervall" is missing.
std::optional<int> EffectiveInterval(const JobSchedule& job);

// The interval start is on and the required "Intervall" is missing: no
// status can be computed, and the job timer leaves the job alone.
bool LacksRequiredValue(const JobSchedule& job);

// The status of the job at `now`. With nowIsValid (the job timer's refresh at
// the start of its tick) the current minute counts as not yet passed. Nothing
// exactly when LacksRequiredValue.
std::optional<JobStatus> MinutesStatus(const JobSchedule& job, double now, bool nowIsValid);

}  // namespace mv

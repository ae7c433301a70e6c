#pragma once
// The action list of a job: one subkey of "Actions" per action, named by its
// 1-based position with at least two digits ("01" ... "99"), so that the
// registry's alphabetical enumeration yields the execution order.

#include <string>
#include <vector>

#include "app/jobs/job_definition.h"
#include "app/jobs/job_name.h"
#include "common/registry.h"

namespace mv {

// Positions above this would enumerate out of order ("100" before "11").
inline constexpr std::size_t kMaxActions = 99;

std::wstring ActionsKeyPath(const JobName& job);
// "01" for position 1, "10" for position 10.
std::wstring ActionSubkeyName(std::size_t position);

// The actions in the order the registry enumerates their subkeys. Absent
// "From" and "Additional" read as empty.
std::vector<JobAction> ReadActions(Registry& reg, const JobName& job);
// Replaces the action list; all before-actions are written ahead of all
// after-actions, each group in its given order. False when a write fails or
// the list is longer than kMaxActions (nothing is written then).
bool WriteActions(Registry& reg, const JobName& job, const std::vector<JobAction>& actions);

}  // namespace mv

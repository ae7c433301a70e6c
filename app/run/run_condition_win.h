#pragma once
// The job's run condition: a path that must or must not exist, be a folder or
// be in use for the run to go on.

#include <string>

#include "common/reg_values.h"

namespace mv {

// True when the path exists (PathExists) and cannot be opened for reading and
// writing without sharing; an open that succeeds is closed again at once.
bool IsFileInUse(const std::wstring& path);

enum class ConditionOutcome {
  Holds,         // no condition, or it holds
  EndsQuietly,   // it fails and "ConditionFails" is false: the run ends, not cancelled
  EndsCancelled, // it fails otherwise: the run ends cancelled with a message
};

// Checks the condition of the job key: only when "Condition" is true and both
// "ConditionType" and "ConditionPath" exist. Type 0 path exists, 1 does not,
// 2 is a folder, 3 is not, 4 is in use, 5 is not; any other type holds.
ConditionOutcome CheckRunCondition(const RegValues& job);

}  // namespace mv

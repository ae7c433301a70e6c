#pragma once
#include "common/program_options.h"
#include "common/registry.h"

namespace mv {

// Sets this process's priority class from the stored "Priority" when it
// holds 0..3; a missing or other value leaves the priority as it is.
// False only when setting the class fails.
bool ApplyStoredPriority(Registry& reg);
// Sets this process's priority class; false when that fails.
bool SetProcessPriority(ProcessPriority priority);

}  // namespace mv

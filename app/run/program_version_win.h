#pragma once
#include "app/run/program_version.h"

namespace mv {

// The file version of the running program from its own version resource;
// {0, 0} when it has none.
ProgramVersion RunningProgramVersion();

}  // namespace mv

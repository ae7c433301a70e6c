#pragma once
#include "app/run/program_version.h"

namespace mv {

// The file version of the running program from its own version resource;
// {0, 0} when it has none.
ProgramVersion RunningProgramVersion();
// All four numbers of that file version; zeros when it has none.
FileVersion RunningFileVersion();

}  // namespace mv

#pragma once
#include <string>

namespace mv {

// The folder of the running program file, with a trailing backslash.
std::wstring ProgramFolder();

}  // namespace mv

#pragma once
#include <string>

namespace mv {

// The full path of the running program file; empty when it cannot be read.
std::wstring ProgramFile();
// The folder of the running program file, with a trailing backslash.
std::wstring ProgramFolder();

}  // namespace mv

#pragma once
// Helpers for tests that run under Wine.

#include <string>

namespace mv::test {

// True when the process runs under Wine (ntdll exports wine_get_version).
// Tests adapt only an assertion that Wine cannot meet, and say why.
bool RunningUnderWine();

// The folder of the built programs and language files, with a trailing backslash.
std::wstring ProgramDir();

// A new empty folder for one test below the prefix's temp folder, with a trailing backslash.
std::wstring MakeTestFolder(const std::wstring& name);

}  // namespace mv::test

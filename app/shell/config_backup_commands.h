#pragma once
// The registry editor's command lines that back up and restore the whole
// configuration (options, jobs, groups, window values): an export of the
// program's key to a .reg file, and a silent import of such a file.

#include <string>
#include <string_view>

namespace mv {

// The program's key as the registry editor names it.
inline constexpr wchar_t kConfigKeyForRegistryEditor[] = L"HKEY_CURRENT_USER\\Software\\KORVEX\\Mirrovantica";
// The restore finds the registry editor through the search path.
inline constexpr wchar_t kRegistryEditorName[] = L"regedit.exe";

// The registry editor in the Windows folder (given with or without a
// trailing backslash); the backup starts this one.
std::wstring RegistryEditorIn(std::wstring_view windowsFolder);
// "/E" with the file and the program's key, each in quotation marks.
std::wstring ExportParameters(std::wstring_view file);
// "/S" with the file in quotation marks: an import without questions.
std::wstring ImportParameters(std::wstring_view file);

}  // namespace mv

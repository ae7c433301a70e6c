#pragma once
// The program key's value that names the folder the Explorer helper
// ("winnudge.exe") is to open: the run writes it, the helper reads it.

namespace mv {

inline constexpr wchar_t kExplorerHelperFolderValue[] = L"WINNUDGE";

}  // namespace mv

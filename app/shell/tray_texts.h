#pragma once
// Texts of the tray icon.

#include <string>

namespace mv {

// The hint during a run: the job's name, a blank and the total progress in
// whole percent in parentheses ("Backup (42%)"). A maximum of 0 or less
// counts as no progress.
std::wstring TrayRunHint(const std::wstring& job, int position, int maximum);

}  // namespace mv

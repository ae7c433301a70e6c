#pragma once
// Making sure both job folders are there before a run scans them. A folder
// that is missing may belong to a drive that appears once the Explorer helper
// ("winnudge.exe", directly and through the scheduled task "WINNUDGE") has
// opened it; after that a missing source stops the run and a missing target
// is created.

#include "app/run/active_run_win.h"
#include "common/explorer_helper_value.h"

namespace mv {

inline constexpr wchar_t kExplorerHelperFileName[] = L"winnudge.exe";
inline constexpr wchar_t kTaskToolFileName[] = L"schtasks.exe";
inline constexpr wchar_t kExplorerHelperTaskParams[] = L"/run /tn WINNUDGE";

// Folder 1, then Folder 2. False when the run is to end: it was cancelled
// while waiting, or a folder stays missing and is a source of the job (Str23
// + folder + Str24 recorded) or cannot be created (Str128 + folder + Str129).
bool EnsureJobFolders(ActiveRun& run);

}  // namespace mv

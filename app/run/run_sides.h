#pragma once
// The two sides of a job as the phases name them: the job folder of a side,
// the counters that describe a side as the target of copies and deletions,
// and the side's number (1 or 2), which tags preview entries.

#include <string>

#include "app/fs/sync_entries.h"
#include "app/run/folder_decision.h"
#include "app/report/report_facts.h"
#include "app/run/run_settings.h"

namespace mv {

inline FolderSide OtherSide(FolderSide side) { return side == FolderSide::One ? FolderSide::Two : FolderSide::One; }
inline int SideNumber(FolderSide side) { return side == FolderSide::One ? 1 : 2; }
inline FolderSide SideOfNumber(int number) { return number == 1 ? FolderSide::One : FolderSide::Two; }

// The job folder of the side, with its trailing backslash.
inline const std::wstring& JobFolder(const RunSettings& settings, FolderSide side) {
  return side == FolderSide::One ? settings.folder1 : settings.folder2;
}

// The presence flag of a scanned folder on one side.
inline bool& FolderFoundOn(TSyncDirEntry& entry, FolderSide side) {
  return side == FolderSide::One ? entry.Found1 : entry.Found2;
}

inline double& PlannedCopies(RunCounters& counters, FolderSide target) {
  return target == FolderSide::One ? counters.Dir1SyncFiles : counters.Dir2SyncFiles;
}
inline double& SucceededCopies(RunCounters& counters, FolderSide target) {
  return target == FolderSide::One ? counters.Dir1SucceededFiles : counters.Dir2SucceededFiles;
}
inline double& DeletedFiles(RunCounters& counters, FolderSide side) {
  return side == FolderSide::One ? counters.Dir1DelFiles : counters.Dir2DelFiles;
}

}  // namespace mv

#pragma once
// The operations that carry a run's decisions out, one item at a time:
// create a folder, copy a file, delete a file, remove a folder. With the
// preview on, each lists its item instead of acting (and counts it). A failed
// item is recorded in the run's report and summary lists and the run goes on;
// a successful copy or deletion gets its entry at the top of the report list.

#include <string>

#include "app/fs/copy_win.h"
#include "app/fs/removal_win.h"
#include "app/fs/sync_entries.h"
#include "app/run/decision.h"
#include "app/run/folder_decision.h"
#include "app/run/run_context_win.h"
#include "app/run/state_list.h"

namespace mv {

// What an operation left of the file it acted on, for the two-way state.
struct FileAfter {
  SideAfterFile after = SideAfterFile::NeverThere;
  double date = -1.0;  // the time stamp of an existing file
};

// The file as it stands now: Exists with its time stamp, else RemovedOrLost.
FileAfter ReReadFile(const std::wstring& path);
// The file as its turn found it: Exists with its time stamp, else NeverThere.
FileAfter AsFound(const FileSideFacts& facts);

// Whether folder attribute copies carry the security descriptor too.
inline RightsCopy FolderRightsCopy(const RunContext& run) {
  return run.settings.copyRights ? RightsCopy::Copy : RightsCopy::Skip;
}

// The file as a plan records it, and as it stands now.
inline PlannedFile PlannedFileOf(const FileSideFacts& facts) {
  return facts.found ? PlannedFile{true, facts.size, facts.date} : PlannedFile{};
}
PlannedFile ReadPlannedFile(const std::wstring& path);

// The time stamp as a run's texts print it (short date and "hh:mm").
std::wstring RunStampText(const RunContext& run, double date);

// Creates folder `target` for the source folder `source` (full paths ending
// with a backslash) with its missing parents, clears the source's archive bit
// when the job says so, carries the folder attributes across when the job
// says so, and marks the folder as present on the target side of `entry`
// (null: no scan entry). A failed creation is not recorded: the copies into
// the folder fail later and are recorded then.
void CreateFolderNow(RunContext& run, const std::wstring& source, const std::wstring& target, FolderSide targetSide,
                     TSyncDirEntry* entry);

// The creation of the folder phase: lists the folder when the preview is on,
// else creates it.
void CreateTargetFolder(RunContext& run, const std::wstring& source, const std::wstring& target, FolderSide targetSide,
                        TSyncDirEntry& entry);

// Counts a copy as started and as planned into the target side.
void CountPlannedCopy(RunContext& run, FolderSide targetSide);

enum class TransferOutcome {
  Listed,              // the preview lists it; nothing was touched
  Succeeded,           // copied, verified, counted and entered in the report
  VerificationFailed,  // copied, but the copy's contents differ (recorded)
  Failed,              // not copied (recorded)
  Cancelled,           // copied, but the run was cancelled before it was verified and counted
  NotCopied,           // the run was cancelled before the copy was done; the target is as it was
};

struct TransferEnd {
  TransferOutcome outcome = TransferOutcome::Failed;
  // The target afterwards: Exists with the source's time stamp after a copy;
  // after a failure as it now stands; when listed as it was found.
  FileAfter target;
};

// Shows the copy, copies `source` onto `target`, verifies the copy when the
// run verifies, and counts, enters or records the result. `targetExists`
// tells whether the run found the target; `previousStamp` is its time stamp
// text before the copy, or "-" when it did not exist.
TransferEnd TransferFile(RunContext& run, const std::wstring& source, const std::wstring& target,
                         FolderSide targetSide, bool targetExists, const std::wstring& previousStamp);

// TransferFile in its three steps, for copies that another thread carries
// out. StartTransfer shows the copy and returns its request; EndTransfer
// takes what SynchronizeFile returned (`copied`) and its result, verifies,
// counts, enters or records as TransferFile does.
FileCopyRequest StartTransfer(RunContext& run, const std::wstring& source, const std::wstring& target,
                              bool targetExists);
// SynchronizeFile on this thread, with the run's buffer, progress and shadow copies.
bool CopyOnThisThread(RunContext& run, const FileCopyRequest& request, FileCopyResult& result);
TransferEnd EndTransfer(RunContext& run, const FileCopyRequest& request, FolderSide targetSide,
                        const std::wstring& previousStamp, bool copied, const FileCopyResult& result);

struct FileCopyItem {
  std::wstring source;
  std::wstring target;
  FolderSide targetSide = FolderSide::Two;
  FileSideFacts sourceFacts;  // date and size as found at the file's turn
  FileSideFacts targetFacts;
};

// The previous time stamp text of a copy's target: its stamp, or "-" when it was not found.
std::wstring PreviousStampOf(const RunContext& run, const FileSideFacts& target);

// The copy of the file phase (action 1 or 2): counts it, then lists it when
// the preview is on (the target then stays as found), else transfers it.
TransferEnd CopyFileItem(RunContext& run, const FileCopyItem& item);

// Shows the deletion and deletes the file (clearing a read-only attribute
// first), into the recycle bin when the job says so. Success enters the
// deletion (with `stampText`) and counts it for `side`. A file that cannot be
// deleted and still exists is recorded; one that vanished meanwhile is not.
// Returns what is left of the file.
FileAfter DeleteFileNow(RunContext& run, const std::wstring& path, FolderSide side, const std::wstring& stampText);

// The deletion of the file phase (action 3 or 4): lists it when the preview
// is on (the file then stays as found), else deletes it.
FileAfter DeleteFileItem(RunContext& run, const std::wstring& path, FolderSide side, const FileSideFacts& facts);

// Removes the surplus folder `folder` (full path ending with a backslash) on
// `side`, into the recycle bin when the job says so, and marks it absent on
// that side of `entry` (null: no scan entry); a failure is recorded with the
// system's error.
void RemoveFolderNow(RunContext& run, const std::wstring& folder, FolderSide side, TSyncDirEntry* entry);

// The removal of the folder deletion phase: lists it when the preview is on,
// else removes it.
void RemoveFolderItem(RunContext& run, const std::wstring& folder, FolderSide side, TSyncDirEntry& entry);

}  // namespace mv

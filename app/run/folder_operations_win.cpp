/*
 * Carries out the folder phase's creations and the folder deletion phase's removals. The Item
 * functions list the folder when the preview is on and otherwise call the Now functions. These act
 * on the disk and keep the scan entry's presence flag for that side in step with the result. A
 * creation touches the source's archive bit and the target's attributes only after the folder
 * exists.
 */
#include "app/fs/folder_create_win.h"
#include "app/run/file_operations_win.h"

#include <windows.h>

#include "app/fs/copy_target_win.h"
#include "app/fs/removal_win.h"
#include "app/run/run_sides.h"

namespace mv {

void CreateFolderNow(RunContext& run, const std::wstring& source, const std::wstring& target, FolderSide targetSide,
                     TSyncDirEntry* entry) {
  // A folder that could not be created keeps its source's archive bit, so
  // that an archive-bit job tries it again next time.
  TSyncError err;
  if (!CreateFolderWithParents(target, err)) return;
  if (run.settings.deleteBit) {
    const DWORD attributes = GetFileAttributesW(source.c_str());
    // Only a readable attribute word with the archive bit set is rewritten, and only that bit is
    // cleared.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_ARCHIVE) != 0)
      SetFileAttributesW(source.c_str(), attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
  }
  if (run.settings.folderAttributes) {
    SyncDirAttributes(source, target, FolderRightsCopy(run), run.strings,
                      run.progress);
  }
  if (entry) FolderFoundOn(*entry, targetSide) = true;
}

void CreateTargetFolder(RunContext& run, const std::wstring& source, const std::wstring& target, FolderSide targetSide,
                        TSyncDirEntry& entry) {
  if (run.settings.preview) {
    // Nothing on disk or in the entry changes, so the entry still shows the folder missing on the
    // target side.
    run.preview.AddFolderToCreate(target, source, SideNumber(targetSide));
    return;
  }
  CreateFolderNow(run, source, target, targetSide, &entry);
}

void RemoveFolderNow(RunContext& run, const std::wstring& folder, FolderSide side, TSyncDirEntry* entry) {
  // Reset first so that the warning's error text belongs to this removal.
  run.lastError.Reset();
  const RecycleBinUse use = run.settings.recycle ? RecycleBinUse::RecycleBin : RecycleBinUse::Direct;
  if (RemoveSyncFolder(folder, use, run.lastError)) {
    if (entry) FolderFoundOn(*entry, side) = false;
    return;
  }
  const LangStrings& str = run.strings;
  // The warning reads: the error-quote text, the folder path, the could-not-be-deleted text, then
  // the system's error in parentheses.
  run.state.RecordWarning(str.Str(Msg::ErrorQuote) + folder + str.Str(Msg::CouldNotBeDeleted) + L" (" +
                          run.lastError.Format() + L")");
}

void RemoveFolderItem(RunContext& run, const std::wstring& folder, FolderSide side, TSyncDirEntry& entry) {
  if (run.settings.preview) {
    run.preview.AddFolderToRemove(folder, SideNumber(side));
    return;
  }
  RemoveFolderNow(run, folder, side, &entry);
}

}  // namespace mv

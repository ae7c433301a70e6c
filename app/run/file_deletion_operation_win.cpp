/*
 * Carries out the file phase's deletions. DeleteFileItem lists a deletion when the preview is on
 * and reports the file as its turn found it; otherwise DeleteFileNow shows the path and processes
 * messages, then deletes the file. A successful deletion is entered in the report and counted,
 * while a failed one rereads the file to tell a file that stays from one that vanished.
 */
#include "app/run/file_operations_win.h"

#include <windows.h>

#include "app/fs/removal_win.h"
#include "app/run/preview_detail.h"
#include "app/report/report_file.h"
#include "app/run/run_sides.h"

namespace mv {

namespace {

// Deletes one file, directly or into the recycle bin. A read-only attribute
// is cleared first and put back when the file stays.
bool DeleteOneFile(const std::wstring& path, bool recycle) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  // A file whose attributes cannot be read counts as not read-only, so nothing is cleared before
  // the deletion.
  const bool readOnly = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
  if (readOnly) SetFileAttributesW(path.c_str(), attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
  const bool deleted = recycle ? RecycleFile(path) : DeleteFileW(path.c_str()) != FALSE;
  // Writing back the whole saved attribute word restores the read-only bit only when the file is
  // still there.
  if (!deleted && readOnly) SetFileAttributesW(path.c_str(), attributes);
  return deleted;
}

}  // namespace

FileAfter DeleteFileNow(RunContext& run, const std::wstring& path, FolderSide side, const std::wstring& stampText) {
  const LangStrings& str = run.strings;
  run.view.SetActionPathText(path, 150, str.Str(Msg::IsBeingDeleted));
  run.progress.Pump();
  if (DeleteOneFile(path, run.settings.recycle)) {
    InsertDeletionEntry(run.state.ErrorFiles, path, stampText);
    DeletedFiles(run.counters, side) += 1;
    // -1.0 carries no time stamp, since nothing of the file remains.
    return {SideAfterFile::RemovedOrLost, -1.0};
  }
  const FileAfter left = ReReadFile(path);
  if (left.after == SideAfterFile::Exists)
    run.state.RecordWarning(str.Str(Msg::ErrorQuote) + path + str.Str(Msg::CouldNotBeDeleted));
  return left;
}

FileAfter DeleteFileItem(RunContext& run, const std::wstring& path, FolderSide side, const FileSideFacts& facts) {
  if (run.settings.preview) {
    run.preview.AddFileToDelete(
        path, SideNumber(side),
        PreviewStampAndSizeText(facts.date, facts.size, run.dateTimePattern, run.strings.Str(Msg::KilobytesUnit)),
        PlannedFiles{.source = {}, .target = PlannedFileOf(facts)});
    // Nothing on disk changes, so the two-way state gets the facts gathered at the file's turn.
    return AsFound(facts);
  }
  return DeleteFileNow(run, path, side, RunStampText(run, facts.date));
}

}  // namespace mv

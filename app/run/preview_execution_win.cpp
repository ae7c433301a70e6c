#include "app/run/run_phases_win.h"

#include "app/fs/path_system_win.h"
#include "app/run/file_operations_win.h"
#include "app/run/phase_progress_win.h"
#include "app/report/report_file.h"
#include "app/run/run_sides.h"

namespace mv {

namespace {

// The scan entry of a folder entry's path, when the scan listed it.
TSyncDirEntry* ScanEntryOf(RunContext& run, const std::wstring& folderPath, FolderSide side) {
  const std::wstring& root = JobFolder(run.settings, side);
  if (folderPath.size() < root.size()) return nullptr;
  return run.dirList.Find(std::wstring_view(folderPath).substr(root.size()));
}

void ResetCountersForExecution(RunContext& run) {
  RunCounters& c = run.counters;
  c.Dir1SyncFiles = c.Dir2SyncFiles = 0;
  c.Dir1SucceededFiles = c.Dir2SucceededFiles = 0;
  c.Dir1DelFiles = c.Dir2DelFiles = 0;
  run.copyCount = 0;
}

// The two-way state after a preview copy: the target holds the source's time
// stamp; after a failure it holds what it now has, or is gone.
void RecordCopiedTarget(RunContext& run, const std::wstring& target, const TransferEnd& end) {
  if (!run.twoWay) return;
  if (end.outcome != TransferOutcome::Failed) {
    run.twoWay->MarkPresent(target, end.target.date);
  } else if (end.target.after == SideAfterFile::Exists) {
    run.twoWay->SetRecorded(target, end.target.date);
  } else {
    run.twoWay->Forget(target);
  }
}

// A file entry whose files no longer are as the plan saw them (edited,
// replaced, deleted or made during the wait) is skipped with a warning line
// naming the file that changed: the user chose the plan, not what is there now.
bool StillAsPlanned(RunContext& run, const PreviewEntry& entry) {
  if (!entry.planned) return true;
  const bool copy = entry.kind == PreviewEntryKind::FileToCopy;
  if (copy && ReadPlannedFile(entry.source) != entry.planned->source) {
    run.state.RecordWarning(run.strings.Str(Msg::ErrorQuote) + entry.source + run.strings.Str(Msg::ChangedSincePreview));
    return false;
  }
  if (ReadPlannedFile(entry.text) != entry.planned->target) {
    run.state.RecordWarning(run.strings.Str(Msg::ErrorQuote) + entry.text + run.strings.Str(Msg::ChangedSincePreview));
    return false;
  }
  return true;
}

// The planning left a listed file's entries alone: a copy carried out
// records its source as the plan saw it (StillAsPlanned found it so), and
// its target as the copy left it (RecordCopiedTarget).
void RecordCopySource(RunContext& run, const PreviewEntry& entry) {
  if (run.twoWay && entry.planned) run.twoWay->MarkPresent(entry.source, entry.planned->source.date);
}

void ExecuteCopyEntry(RunContext& run, const PreviewEntry& entry) {
  const FolderSide side = SideOfNumber(entry.tag);
  if (IsFolderEntryText(entry.text)) {
    run.view.SetActionText(run.strings.Str(Msg::SyncingFolders));
    CreateFolderNow(run, entry.source, entry.text, side, ScanEntryOf(run, entry.text, side));
    return;
  }
  run.preview.FileEntryDone();
  if (!StillAsPlanned(run, entry)) return;
  RecordCopySource(run, entry);
  CountPlannedCopy(run, side);
  const FileAfter before = ReReadFile(entry.text);
  const bool targetExists = before.after == SideAfterFile::Exists;
  const std::wstring previousStamp = targetExists ? RunStampText(run, before.date) : std::wstring(kNoPreviousStamp);
  RecordCopiedTarget(run, entry.text, TransferFile(run, entry.source, entry.text, side, targetExists, previousStamp));
}

void ExecuteDeleteEntry(RunContext& run, const PreviewEntry& entry) {
  const FolderSide side = SideOfNumber(entry.tag);
  if (IsFolderEntryText(entry.text)) {
    run.view.SetActionText(run.strings.Str(Msg::RemovingSurplusFolders));
    if (DirExists(entry.text)) RemoveFolderNow(run, entry.text, side, ScanEntryOf(run, entry.text, side));
    return;
  }
  run.preview.FileEntryDone();
  if (!StillAsPlanned(run, entry)) return;
  const FileAfter before = ReReadFile(entry.text);
  const FileAfter after = DeleteFileNow(run, entry.text, side, RunStampText(run, before.date));
  if (run.twoWay && after.after == SideAfterFile::RemovedOrLost) run.twoWay->Forget(entry.text);
}

enum class WalkOrder { FirstToLast, LastToFirst };

class PreviewWalk {
 public:
  explicit PreviewWalk(RunContext& run) : run_(run), rows_(run.preview.RowCount()) {}

  // Carries out the checked entries of `list` in the given order. False when
  // the run was cancelled.
  template <class Execute>
  bool Walk(PreviewList list, WalkOrder order, const Execute& execute) {
    const std::vector<PreviewEntry>& entries = run_.preview.Entries(list);
    for (std::size_t done = 0; done < entries.size(); ++done) {
      run_.progress.WaitWhilePaused();
      if (run_.state.CancelSynchronisation) return false;
      const PreviewEntry& entry = entries[order == WalkOrder::LastToFirst ? entries.size() - 1 - done : done];
      if (entry.checked) execute(run_, entry);
      walked_ += entry.hasDetail ? 2 : 1;
      ShowTotalProgress(run_, walked_, rows_);
      run_.view.SetRemainingText(RemainingFilesText(run_, run_.preview.CheckedCount()));
      run_.progress.Pump();
    }
    return true;
  }

 private:
  RunContext& run_;
  std::size_t rows_;
  std::size_t walked_ = 0;
};

}  // namespace

void ExecutePreview(RunContext& run) {
  ResetCountersForExecution(run);
  run.view.SetTrayIcons(TrayIconSet::Normal);
  ShowTotalProgress(run, 0, run.preview.RowCount());
  run.view.SetActionText(run.strings.Str(Msg::SyncingFolders));
  run.view.SetRemainingText(RemainingFilesText(run, run.preview.CheckedCount()));
  run.view.ShowProgressInsteadOfPreview();
  run.view.SetPauseEnabled(true);

  PreviewWalk walk(run);
  if (!walk.Walk(PreviewList::New, WalkOrder::FirstToLast, ExecuteCopyEntry) ||
      !walk.Walk(PreviewList::Edit, WalkOrder::FirstToLast, ExecuteCopyEntry) ||
      !walk.Walk(PreviewList::Delete, WalkOrder::LastToFirst, ExecuteDeleteEntry)) {
    return;
  }
  if (run.preview.CheckedCount() == 0) run.view.SetRemainingText(L"");
}

}  // namespace mv

#include "app/run/run_phases_win.h"

#include <optional>

#include "app/fs/digest_win.h"
#include "app/fs/path_system_win.h"
#include "app/fs/scan_win.h"
#include "app/run/file_copy_queue_win.h"
#include "app/run/file_operations_win.h"
#include "app/run/phase_progress_win.h"
#include "app/run/run_sides.h"

namespace mv {

namespace {

// One file's full paths and the facts gathered at the start of its turn.
struct FileTurn {
  std::wstring path1;
  std::wstring path2;
  FileItemFacts facts;
};

FileSideFacts ReadSide(const RunContext& run, const TSyncFileEntry& entry, const std::wstring& path, FolderSide side) {
  FileSideFacts facts;
  if (run.settings.twoSidedScan) {
    const bool one = side == FolderSide::One;
    facts.found = one ? entry.Found1 : entry.Found2;
    facts.date = one ? entry.Date1 : entry.Date2;
    facts.size = one ? entry.Size1 : entry.Size2;
    facts.attributes = one ? entry.Attributes1 : entry.Attributes2;
  } else {
    facts.date = GetSyncFileInfo(path, facts.found, facts.size, facts.attributes);
  }
  if (run.twoWay) facts.recordedDate = run.twoWay->Recorded(path);
  return facts;
}

FileTurn GatherFacts(const RunContext& run, std::wstring_view key, const TSyncFileEntry& entry) {
  FileTurn turn{run.settings.folder1 + std::wstring(key), run.settings.folder2 + std::wstring(key), {}};
  turn.facts.one = ReadSide(run, entry, turn.path1, FolderSide::One);
  turn.facts.two = ReadSide(run, entry, turn.path2, FolderSide::Two);
  return turn;
}

// The job folder of a side where the file is absent and whose folder has
// gone (a drive unplugged, a share dropped); empty when both are there.
std::wstring LostJobFolder(const RunContext& run, const FileTurn& turn) {
  for (const FolderSide side : {FolderSide::One, FolderSide::Two}) {
    const bool found = side == FolderSide::One ? turn.facts.one.found : turn.facts.two.found;
    const std::wstring& folder = JobFolder(run.settings, side);
    if (!found && !DirExists(folder)) return folder;
  }
  return {};
}

ContentVerdict CompareContents(RunContext& run, const FileTurn& turn) {
  RunState& state = run.state;
  if (state.SyncFile1Hash.empty()) GetFileHash(run.settings.hashToUse, turn.path1, state.SyncFile1Hash, run.progress);
  if (state.CancelSynchronisation) return ContentVerdict::Cancelled;
  if (state.SyncFile2Hash.empty()) GetFileHash(run.settings.hashToUse, turn.path2, state.SyncFile2Hash, run.progress);
  if (state.CancelSynchronisation) return ContentVerdict::Cancelled;
  return state.SyncFile1Hash == state.SyncFile2Hash ? ContentVerdict::Equal : ContentVerdict::Different;
}

FileDecision Decide(RunContext& run, const DecisionSettings& settings, const FileTurn& turn) {
  // Only the age limit looks at the time of day; reading the clock for every file costs.
  const double now = settings.ageLimitDays > 0 ? run.clock.Now() : 0.0;
  FileDecision decision = DecideFile(turn.facts, settings, now, [&run, &turn] { return CompareContents(run, turn); });
  SettleQuestion(decision, turn.facts, settings.time, run.answers, [&run, &turn](ConflictKind kind) {
    const ConflictReply reply = run.view.AskConflict(ConflictQuestion{.kind = kind,
                                                                      .path1 = turn.path1,
                                                                      .path2 = turn.path2,
                                                                      .date1 = turn.facts.one.date,
                                                                      .date2 = turn.facts.two.date,
                                                                      .found1 = turn.facts.one.found,
                                                                      .found2 = turn.facts.two.found});
    // A run cancelled while its question was open carries no answer out.
    return run.state.CancelSynchronisation ? SkipReply(kind) : reply;
  });
  return decision;
}

struct TurnEnd {
  FileAfter one;
  FileAfter two;
};

// A deletion behind a link would remove what the link points to, which lies
// outside the job folder; the file stays.
bool DeletesBehindLink(const RunContext& run, std::wstring_view key, SyncAction action) {
  return (action == SyncAction::DeleteInOne && run.marks.one.BehindLink(key)) ||
         (action == SyncAction::DeleteInTwo && run.marks.two.BehindLink(key));
}

TurnEnd CarryOut(RunContext& run, std::wstring_view key, const FileTurn& turn, SyncAction action) {
  TurnEnd end{AsFound(turn.facts.one), AsFound(turn.facts.two)};
  if (DeletesBehindLink(run, key, action)) return end;
  switch (action) {
    case SyncAction::None: break;
    case SyncAction::CopyOneToTwo:
      end.two = CopyFileItem(run, {turn.path1, turn.path2, FolderSide::Two, turn.facts.one, turn.facts.two}).target;
      break;
    case SyncAction::CopyTwoToOne:
      end.one = CopyFileItem(run, {turn.path2, turn.path1, FolderSide::One, turn.facts.two, turn.facts.one}).target;
      break;
    case SyncAction::DeleteInOne: end.one = DeleteFileItem(run, turn.path1, FolderSide::One, turn.facts.one); break;
    case SyncAction::DeleteInTwo: end.two = DeleteFileItem(run, turn.path2, FolderSide::Two, turn.facts.two); break;
  }
  return end;
}

// In a preview, a file whose copy or deletion is listed is recorded when its
// entry is carried out: an entry left unchecked, skipped because its files
// changed during the wait, or cancelled with the preview keeps the entries
// the last run left, so the next run meets the same change again instead of
// taking the unsynchronised copies for a pair in step.
bool RecordedOnExecution(const RunContext& run, std::wstring_view key, SyncAction action) {
  return run.settings.preview && action != SyncAction::None && !DeletesBehindLink(run, key, action);
}

// The two-way state after a file's turn. A file the hidden, archive-bit or
// age rule leaves out keeps the entries the last run left: recording its
// copies as they are would mark a pair that nothing brought in step as in
// step, and a later change on one side would then overwrite the other
// without a question.
void RecordTurn(RunContext& run, std::wstring_view key, const FileTurn& turn, const FileDecision& decision,
                const TurnEnd& end) {
  if (run.twoWay && decision.record && decision.takesPart && !RecordedOnExecution(run, key, decision.action)) {
    run.twoWay->RecordSide(turn.path1, end.one.after, end.one.date);
    run.twoWay->RecordSide(turn.path2, end.two.after, end.two.date);
  }
}

bool IsCopy(SyncAction action) { return action == SyncAction::CopyOneToTwo || action == SyncAction::CopyTwoToOne; }

// Hands the file's copy to the queue; its end is recorded in plan order. A
// copy the cancel stopped leaves the file's entries as the last run left
// them, as for a file the run did not reach.
void QueueCopy(RunContext& run, FileCopyQueue& queue, std::wstring_view key, const FileTurn& turn,
               const FileDecision& decision) {
  const bool toTwo = decision.action == SyncAction::CopyOneToTwo;
  const FileCopyItem item = toTwo
                                ? FileCopyItem{turn.path1, turn.path2, FolderSide::Two, turn.facts.one, turn.facts.two}
                                : FileCopyItem{turn.path2, turn.path1, FolderSide::One, turn.facts.two, turn.facts.one};
  queue.AddCopy(item, [&run, key = std::wstring(key), turn, decision, toTwo](const TransferEnd& copy) {
    if (copy.outcome == TransferOutcome::NotCopied) return;
    TurnEnd end{AsFound(turn.facts.one), AsFound(turn.facts.two)};
    (toTwo ? end.two : end.one) = copy.target;
    RecordTurn(run, key, turn, decision, end);
  });
}

// Handles one file. False when the run is to end. A file in a folder that
// could not be listed on either side is left alone, its state entries too:
// its counterpart may exist unseen. With a queue, copies go to its workers,
// and what the file's turn leaves waits for the copies before it.
bool HandleFile(RunContext& run, const DecisionSettings& settings, std::wstring_view key, const TSyncFileEntry& entry,
                FileCopyQueue* queue) {
  if (run.marks.InUnknown(key)) return true;
  run.state.SyncFile1Hash.clear();
  run.state.SyncFile2Hash.clear();
  const FileTurn turn = GatherFacts(run, key, entry);
  if (const std::wstring lost = LostJobFolder(run, turn); !lost.empty()) {
    if (queue) queue->Drain();
    run.state.RecordWarning(run.strings.Str(Msg::TheFolder) + lost + run.strings.Str(Msg::CouldNotBeFound));
    run.state.CancelSynchronisation = true;
    return false;
  }
  const FileDecision decision = Decide(run, settings, turn);
  if (decision.cancelled) return false;
  const bool acts = decision.action != SyncAction::None && !DeletesBehindLink(run, key, decision.action);
  if (queue && acts && IsCopy(decision.action)) {
    QueueCopy(run, *queue, key, turn, decision);
  } else if (queue && acts) {
    queue->AddTurn([&run, key = std::wstring(key), turn, decision] {
      RecordTurn(run, key, turn, decision, CarryOut(run, key, turn, decision.action));
    });
  } else {
    RecordTurn(run, key, turn, decision, CarryOut(run, key, turn, decision.action));
  }
  return true;
}

}  // namespace

void RunFilePhase(RunContext& run) {
  const std::size_t count = run.fileList.Count();
  const std::size_t folders = run.dirList.Count();
  const DecisionSettings settings = DecisionSettingsFor(run.settings);
  // A preview lists its copies; only a run that copies needs workers.
  std::optional<FileCopyQueue> queue;
  if (run.options.CopyWorkers > 1 && !run.settings.preview) queue.emplace(run);
  for (std::size_t i = 0; i < count; ++i) {
    run.progress.WaitWhilePaused();
    if (run.state.CancelSynchronisation) break;
    run.view.SetActionText(run.strings.Str(Msg::ComparingFiles));
    run.view.SetRemainingText(RemainingFilesText(run, static_cast<double>(count - i)));
    run.progress.Pump();
    const auto& item = run.fileList.At(i);
    if (!HandleFile(run, settings, item.key, item.entry, queue ? &*queue : nullptr)) break;
    if (queue) queue->HandleEnded();
    ShowTotalProgress(run, folders + i + 1, folders + count);
    if (i + 1 == count) run.view.SetRemainingText(L"");
    if (run.state.CancelSynchronisation) break;
  }
  if (queue) queue->Drain();
}

}  // namespace mv

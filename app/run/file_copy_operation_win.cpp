/*
 * Carries out or lists one planned file copy and reports how it ended. CopyFileItem counts the
 * copy, then either adds it to the preview or runs StartTransfer, CopyOnThisThread and EndTransfer
 * in that order; StartTransfer and EndTransfer are also called by FileCopyQueue around copies made
 * on worker threads. EndTransfer turns a copy result into warnings, counters, the per-side digests
 * in RunState and a report entry, and verifies the copy by digest when the job asks for it. The
 * returned FileAfter tells the caller what the target looks like after the turn.
 */
#include "app/run/file_operations_win.h"

#include "app/fs/copy_win.h"
#include "app/fs/digest_win.h"
#include "app/fs/scan_win.h"
#include "app/run/preview_detail.h"
#include "app/report/report_file.h"
#include "app/run/run_sides.h"
#include "common/date_format.h"

namespace mv {

namespace {

// The run state holds one digest per side; an empty text means it is not yet computed.
std::wstring& HashOf(RunState& state, FolderSide side) {
  return side == FolderSide::One ? state.SyncFile1Hash : state.SyncFile2Hash;
}

// Computes the digest of `path` into `hash` unless it is known already.
// False when the run was cancelled meanwhile.
bool HashWhenMissing(RunContext& run, const std::wstring& path, std::wstring& hash) {
  // A known digest, e.g. one taken while copying, is reused so the file is not read again.
  if (!hash.empty()) return true;
  run.view.SetActionPathText(path, 150, run.strings.Str(Msg::IsBeingVerified));
  GetFileHash(run.settings.hashToUse, path, hash, run.progress);
  return !run.state.CancelSynchronisation;
}

enum class Verification { Same, Different, Cancelled };

// Compares the source's digest (taken while copying, or computed now) with
// the digest of the copy. Without verification every copy counts as same.
Verification VerifyCopy(RunContext& run, const std::wstring& source, const std::wstring& target,
                        FolderSide targetSide) {
  if (!run.settings.verification) return Verification::Same;
  RunState& state = run.state;
  // The source lies on the side opposite the target, so its digest goes in the other side's slot;
  // it is hashed first, and a cancel there skips the target.
  if (!HashWhenMissing(run, source, HashOf(state, OtherSide(targetSide))) ||
      !HashWhenMissing(run, target, HashOf(state, targetSide))) {
    return Verification::Cancelled;
  }
  return state.SyncFile1Hash == state.SyncFile2Hash ? Verification::Same : Verification::Different;
}

std::wstring DetailText(const RunContext& run, const FileSideFacts& facts) {
  return PreviewStampAndSizeText(facts.date, facts.size, run.dateTimePattern, run.strings.Str(Msg::KilobytesUnit));
}

}  // namespace

FileAfter ReReadFile(const std::wstring& path) {
  bool found = false;
  std::int64_t size = -1;
  std::uint32_t attributes = 0;
  const double date = GetSyncFileInfo(path, found, size, attributes);
  // A target missing after the attempt is reported as removed or lost, with date -1.0.
  if (!found) return {SideAfterFile::RemovedOrLost, -1.0};
  return {SideAfterFile::Exists, date};
}

PlannedFile ReadPlannedFile(const std::wstring& path) {
  PlannedFile file;
  std::uint32_t attributes = 0;
  file.date = GetSyncFileInfo(path, file.found, file.size, attributes);
  // A missing file yields the default PlannedFile, not the values GetSyncFileInfo left behind.
  return file.found ? file : PlannedFile{};
}

FileAfter AsFound(const FileSideFacts& facts) {
  if (!facts.found) return {};
  return {SideAfterFile::Exists, facts.date};
}

std::wstring RunStampText(const RunContext& run, double date) { return FormatDateTime(run.dateTimePattern, date); }

void CountPlannedCopy(RunContext& run, FolderSide targetSide) {
  // Counted before copying or listing, so the planned count includes copies that later fail or are
  // only previewed.
  run.copyCount += 1;
  PlannedCopies(run.counters, targetSide) += 1;
}

FileCopyRequest StartTransfer(RunContext& run, const std::wstring& source, const std::wstring& target,
                              bool targetExists) {
  run.view.SetActionPathText(source, 150, run.strings.Str(Msg::IsBeingCopied));
  // Pending messages, a cancel among them, are handled before the copy starts, and the error is
  // reset so that an earlier file's error is not reported for this one.
  run.progress.Pump();
  run.lastError.Reset();
  return FileCopyRequest{.Source = source,
                         .Destination = target,
                         .DeleteArchivBit = run.settings.deleteBit,
                         .CopyRights = run.settings.copyRights,
                         .CreateCRC = run.settings.verification,
                         .HashToUse = run.settings.hashToUse,
                         .DestinationExists = targetExists,
                         .ReadBackCopy = run.settings.verification};
}

bool CopyOnThisThread(RunContext& run, const FileCopyRequest& request, FileCopyResult& result) {
  FileCopyContext copy{.progress = run.progress,
                       .options = run.options,
                       .shadow = run.shadow,
                       .connector = run.connector,
                       .strings = run.strings,
                       .io = run.copyIo ? *run.copyIo : SystemCopyIo(),
                       .buffer = &run.copyBuffer,
                       .digester = &run.copyDigester};
  return SynchronizeFile(request, copy, result);
}

TransferEnd EndTransfer(RunContext& run, const FileCopyRequest& request, FolderSide targetSide,
                        const std::wstring& previousStamp, bool copied, const FileCopyResult& result) {
  RunState& state = run.state;
  const LangStrings& str = run.strings;
  const std::wstring& source = request.Source;
  const std::wstring& target = request.Destination;
  if (!copied) {
    run.lastError = result.LastError;
    state.RecordWarning(str.Str(Msg::ErrorQuote) + source + str.Str(Msg::CouldNotBeCopiedTo) + target +
                        str.Str(Msg::ClosingQuote) + L" (" + run.lastError.Format() + L")");
    // The target is read again because the failed attempt may have left it removed, unchanged or
    // partly written.
    return {TransferOutcome::Failed, ReReadFile(target)};
  }
  // Bytes are added before the cancel check, so a copy that finished just before a cancel still
  // counts toward the total.
  run.transferredBytes += static_cast<std::uint64_t>(result.TransferredData);
  const FileAfter copiedTarget{SideAfterFile::Exists, result.SourceFileDateTime};
  if (state.CancelSynchronisation) return {TransferOutcome::Cancelled, copiedTarget};

  // Digests produced during the copy fill both slots first, so VerifyCopy computes only the ones
  // the copy did not produce.
  HashOf(state, OtherSide(targetSide)) = result.SourceFileHash;
  HashOf(state, targetSide) = result.CopyFileHash;
  switch (VerifyCopy(run, source, target, targetSide)) {
    case Verification::Cancelled: return {TransferOutcome::Cancelled, copiedTarget};
    case Verification::Different:
      state.RecordWarning(str.Str(Msg::ErrorQuote) + source + str.Str(Msg::AndItsCopy) + target +
                          str.Str(Msg::DifferInContent));
      // A copy whose contents differ is not counted as succeeded and gets no report entry.
      return {TransferOutcome::VerificationFailed, copiedTarget};
    case Verification::Same: break;
  }
  SucceededCopies(run.counters, targetSide) += 1;
  // The entry pairs the target with its new stamp and the stamp it had before, or kNoPreviousStamp
  // for a new file.
  InsertCopyEntry(state.ErrorFiles, target, RunStampText(run, result.SourceFileDateTime), previousStamp);
  return {TransferOutcome::Succeeded, copiedTarget};
}

TransferEnd TransferFile(RunContext& run, const std::wstring& source, const std::wstring& target, FolderSide targetSide,
                         bool targetExists, const std::wstring& previousStamp) {
  const FileCopyRequest request = StartTransfer(run, source, target, targetExists);
  FileCopyResult result;
  const bool copied = CopyOnThisThread(run, request, result);
  return EndTransfer(run, request, targetSide, previousStamp, copied, result);
}

std::wstring PreviousStampOf(const RunContext& run, const FileSideFacts& target) {
  return target.found ? RunStampText(run, target.date) : std::wstring(kNoPreviousStamp);
}

TransferEnd CopyFileItem(RunContext& run, const FileCopyItem& item) {
  CountPlannedCopy(run, item.targetSide);
  const FileSideFacts& target = item.targetFacts;
  if (run.settings.preview) {
    // The preview lists the copy with the target's side number, the details of both copies and
    // their planned facts, and copies nothing; the target is reported as it was found.
    run.preview.AddFileToCopy(item.target, item.source, SideNumber(item.targetSide), target.found,
                              target.found ? DetailText(run, target) : std::wstring(),
                              DetailText(run, item.sourceFacts),
                              PlannedFiles{PlannedFileOf(item.sourceFacts), PlannedFileOf(target)});
    return {TransferOutcome::Listed, AsFound(target)};
  }
  return TransferFile(run, item.source, item.target, item.targetSide, target.found, PreviousStampOf(run, target));
}

}  // namespace mv

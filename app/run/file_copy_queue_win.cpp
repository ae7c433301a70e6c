#include "app/run/file_copy_queue_win.h"

#include <utility>

#include "app/fs/copy_io_win.h"
#include "app/fs/transfer_rate_win.h"

namespace mv {

namespace {

// Items a worker may be ahead of the oldest open one: enough to keep every
// worker busy while the run's thread waits on a bigger file, few enough that
// a cancel finds little queued.
constexpr std::size_t kSlotsPerWorker = 8;
// Ended items handled in one go before messages get their chance again.
constexpr int kEndsPerRound = 8;
// How long one wait for the first item lasts before messages are looked at.
constexpr std::uint32_t kWaitSliceMs = 10;

}  // namespace

FileCopyQueue::FileCopyQueue(RunContext& run)
    : run_(run), capacity_(kSlotsPerWorker * static_cast<std::size_t>(run.options.CopyWorkers)) {}

FileCopyQueue::~FileCopyQueue() {
  // The workers' destructor waits for their jobs, which the slots own.
  workers_.reset();
}

void FileCopyQueue::AddCopy(const FileCopyItem& item, CopyEnd then) {
  CountPlannedCopy(run_, item.targetSide);
  Slot slot;
  slot.job = std::make_unique<CopyJob>();
  slot.job->request = StartTransfer(run_, item.source, item.target, item.targetFacts.found);
  slot.targetSide = item.targetSide;
  slot.previousStamp = PreviousStampOf(run_, item.targetFacts);
  slot.then = std::move(then);
  if (!workers_) {
    workers_ = std::make_unique<CopyWorkers>(run_.options.CopyWorkers, run_.options, run_.strings,
                                             run_.copyIo ? *run_.copyIo : SystemCopyIo(), run_.state);
  }
  workers_->Submit(*slot.job);
  slots_.push_back(std::move(slot));
}

void FileCopyQueue::AddTurn(Turn turn) {
  if (slots_.empty()) {
    turn();
    return;
  }
  Slot slot;
  slot.turn = std::move(turn);
  slots_.push_back(std::move(slot));
}

void FileCopyQueue::HandleEnded() {
  for (int handled = 0; handled < kEndsPerRound && FirstHasEnded(); ++handled) HandleFirst();
  ShowRateWhenDue();
  while (slots_.size() >= capacity_) {
    WaitForFirst();
    if (FirstHasEnded()) HandleFirst();
  }
}

void FileCopyQueue::Drain() {
  while (!slots_.empty()) {
    for (int handled = 0; handled < kEndsPerRound && FirstHasEnded(); ++handled) HandleFirst();
    if (!slots_.empty()) WaitForFirst();
  }
}

bool FileCopyQueue::FirstHasEnded() const {
  if (slots_.empty()) return false;
  const Slot& first = slots_.front();
  return !first.job || first.job->Done();
}

void FileCopyQueue::WaitForFirst() {
  if (!FirstHasEnded()) workers_->WaitFor(*slots_.front().job, kWaitSliceMs);
  ShowRateWhenDue();
  run_.progress.Pump();
}

void FileCopyQueue::ShowRateWhenDue() {
  if (run_.progress.PumpDue() && run_.progress.ShowsProgress()) ShowTransferRate(run_.progress);
}

void FileCopyQueue::HandleFirst() {
  Slot slot = std::move(slots_.front());
  slots_.pop_front();
  if (!slot.job) {
    if (!run_.state.CancelSynchronisation) slot.turn();
    return;
  }
  const TransferEnd end = EndOf(slot);
  slot.then(end);
}

TransferEnd FileCopyQueue::EndOf(Slot& slot) {
  CopyJob& job = *slot.job;
  if (job.end == CopyJobEnd::Cancelled) return {TransferOutcome::NotCopied, {}};
  for (const std::wstring& line : job.warnings) run_.progress.RecordWarning(line);
  if (job.markedWarnings) run_.progress.MarkWarnings();
  // The workers read and write side by side: their summed time, shared out
  // among them, stands for the time the run spent.
  TransferMeter& meter = run_.progress.Meter();
  meter.TransferredTime += job.meter.TransferredTime / static_cast<std::uint64_t>(workers_->Count());
  meter.TransferredKB += job.meter.TransferredKB;
  bool copied = job.end == CopyJobEnd::Copied;
  // The shadow-copy conversation belongs to this thread: a file that a
  // snapshot might serve is copied here once more, as the single loop would.
  if (!copied && run_.options.VSSEnabled && ShadowCopyMightServe(job.result.LastError)) {
    job.result = {};
    copied = CopyOnThisThread(run_, job.request, job.result);
  }
  return EndTransfer(run_, job.request, slot.targetSide, slot.previousStamp, copied, job.result);
}

}  // namespace mv

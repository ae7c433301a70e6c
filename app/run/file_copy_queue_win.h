#pragma once
// The file phase's copies on worker threads. The run's thread goes on
// through its plan while up to the option CopyWorkers files are copied at
// once; what each item leaves in the run (report entries, warning lines,
// counters, the two-way state) is handled on the run's thread in plan order:
// an item's end waits until every item before it has ended, however the
// copies finish. Items that are not copies but come after an open copy wait
// their turn the same way. Messages are processed while the queue waits, and
// only a few ended items are handled between two chances to process them.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>

#include "app/fs/copy_workers_win.h"
#include "app/run/file_operations_win.h"
#include "app/run/run_context_win.h"

namespace mv {

class FileCopyQueue {
 public:
  // `then` gets the copy's end, on the run's thread in plan order. An end
  // NotCopied means the run was cancelled before the copy was done.
  using CopyEnd = std::function<void(const TransferEnd&)>;
  using Turn = std::function<void()>;

  explicit FileCopyQueue(RunContext& run);
  // Waits for the copies still running (a cancel ends them within a chunk).
  ~FileCopyQueue();
  FileCopyQueue(const FileCopyQueue&) = delete;
  FileCopyQueue& operator=(const FileCopyQueue&) = delete;

  // Counts and shows the copy of the file phase and hands it to a worker.
  void AddCopy(const FileCopyItem& item, CopyEnd then);
  // Work of an item that is not a copy: done at once when nothing is open
  // before it, else when its turn comes. Dropped when the run is cancelled
  // before its turn.
  void AddTurn(Turn turn);
  bool Empty() const { return slots_.empty(); }

  // Called after each item of the plan: handles a few ended items and, while
  // the queue is full, waits for its first item.
  void HandleEnded();
  // Handles every item still open, waiting for the copies.
  void Drain();

 private:
  struct Slot {
    std::unique_ptr<CopyJob> job;  // null for a turn
    FolderSide targetSide = FolderSide::Two;
    std::wstring previousStamp;
    CopyEnd then;
    Turn turn;
  };

  bool FirstHasEnded() const;
  void HandleFirst();
  TransferEnd EndOf(Slot& slot);
  // Waits a little for the first item, processing messages when due.
  void WaitForFirst();
  // The transfer rate of the copies so far, when messages are due.
  void ShowRateWhenDue();

  RunContext& run_;
  std::size_t capacity_;
  std::deque<Slot> slots_;
  std::unique_ptr<CopyWorkers> workers_;  // started with the first copy
};

}  // namespace mv

#pragma once
// Worker threads that copy files while the thread that owns the run goes on
// with its plan and its messages. A job carries one copy request; a worker
// runs SynchronizeFile for it with a buffer of its own and gathers what the
// copy would have told the run (warning lines, transferred kilobytes and
// time) in the job, for the owning thread to hand on in the plan's order.
//
// The workers read the run's cancel and pause and nothing else of it: they
// hold between chunks while the run is paused, and a cancel stops a copy
// after its current chunk, the target left as it was before. Shadow copies
// are not opened here: a copy that might need one reports so, and the owning
// thread, which holds the shadow-copy conversation, copies that file itself.

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/fs/copy_win.h"
#include "common/run_control.h"

namespace mv {

// How a job ended.
enum class CopyJobEnd {
  Copied,     // SynchronizeFile returned true
  Failed,     // SynchronizeFile returned false; result.LastError says why
  Cancelled,  // the run was cancelled before or during the copy; the target is as before
};

struct CopyJob {
  FileCopyRequest request;

  // Filled by the worker; read by the owner once Done().
  CopyJobEnd end = CopyJobEnd::Failed;
  FileCopyResult result;
  std::vector<std::wstring> warnings;  // in the order the copy recorded them
  bool markedWarnings = false;
  TransferMeter meter;  // this copy's share of the run's meter

  bool Done() const { return done_.load(std::memory_order_acquire); }

 private:
  friend class CopyWorkers;
  std::atomic<bool> done_{false};
};

// True when the failure is one that a shadow copy of the source could mend
// (the source could not be opened, or a read met a byte-range lock): with
// shadow copies enabled the owner copies such a file again itself.
bool ShadowCopyMightServe(const TSyncError& error);

class CopyWorkers {
 public:
  // Starts `count` threads (at least one). `options` are copied, with shadow
  // copies switched off; `strings`, `io` and `control` must outlive the
  // workers; `io` is called from several threads at once.
  CopyWorkers(int count, const TProgramOptions& options, const LangStrings& strings, CopyIo& io,
              const RunControl& control);
  // Lets the queued and running copies end (a cancel makes that quick) and
  // stops the threads.
  ~CopyWorkers();
  CopyWorkers(const CopyWorkers&) = delete;
  CopyWorkers& operator=(const CopyWorkers&) = delete;

  int Count() const { return static_cast<int>(threads_.size()); }

  // Queues the job; it must stay in place until it is Done. Jobs start in
  // the order they were queued.
  void Submit(CopyJob& job);
  // Waits until `job` is done or `timeoutMs` passed; true when it is done.
  bool WaitFor(const CopyJob& job, std::uint32_t timeoutMs);

 private:
  struct Worker;
  void Serve(Worker& worker);
  CopyJob* NextJob();
  void Finish(CopyJob& job);

  TProgramOptions options_;
  const LangStrings& strings_;
  CopyIo& io_;
  const RunControl& control_;

  SRWLOCK lock_ = SRWLOCK_INIT;
  CONDITION_VARIABLE jobQueued_ = CONDITION_VARIABLE_INIT;
  CONDITION_VARIABLE jobDone_ = CONDITION_VARIABLE_INIT;
  std::deque<CopyJob*> queued_;
  bool stopping_ = false;

  std::vector<std::unique_ptr<Worker>> workers_;
  std::vector<std::thread> threads_;
};

}  // namespace mv

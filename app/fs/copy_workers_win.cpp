/*
 * Runs copy jobs on a fixed pool of threads. Submit queues a job pointer under the lock and wakes
 * one worker. Each worker's Serve loop takes jobs in queue order through NextJob and runs
 * SynchronizeFile with its own progress seam, cancellable I/O, buffer and digester. Finish then
 * marks the job done and wakes every waiter. The destructor sets stopping_ and joins, but workers
 * first drain whatever is still queued, since NextJob returns null only once the queue is empty.
 */
#include "app/fs/copy_workers_win.h"

#include <algorithm>

#include "app/fs/chunk_digester_win.h"
#include "app/fs/copy_buffer.h"
#include "app/fs/file_work_progress.h"
#include "common/clock_win.h"

namespace mv {

namespace {

// How often a paused worker looks at the run's flags again.
constexpr DWORD kPausePollMs = 20;

// A worker's side of the progress seam: no window and no messages (those
// belong to the owning thread), the run's pause and cancel read from its
// shared flags, and what the copy records kept in the job.
class WorkerProgress final : public FileWorkProgress {
 public:
  explicit WorkerProgress(const RunControl& control) : control_(control) {}

  // Meter, RecordWarning and MarkWarnings dereference job_, so this must run before each copy, as
  // Serve does.
  void Start(CopyJob& job) { job_ = &job; }

  bool Pump() override { return false; }
  bool PumpDue() override { return false; }
  void PumpNow() override {}
  void PumpedSleep(std::uint32_t ms) override { Sleep(ms); }
  // A cancel also ends the wait, so a paused run that is cancelled does not leave the worker
  // sleeping.
  void WaitWhilePaused() override {
    while (control_.PauseSynchronisation && !control_.CancelSynchronisation) Sleep(kPausePollMs);
  }
  bool Cancelled() override { return control_.CancelSynchronisation; }
  Clock& Time() override { return clock_; }

  void SetActionText(const std::wstring&) override {}
  void SetActionPathText(const std::wstring&, int, const std::wstring&) override {}
  void SetPauseEnabled(bool) override {}
  bool ShowsProgress() override { return false; }
  void SetItemProgress(int, int) override {}
  void SetTransferRateText(const std::wstring&) override {}

  TransferMeter& Meter() override { return job_->meter; }
  CopyDigests& Digests() override { return digests_; }

  void RecordWarning(const std::wstring& line) override { job_->warnings.push_back(line); }
  void MarkWarnings() override { job_->markedWarnings = true; }

 private:
  const RunControl& control_;
  Win32Clock clock_;
  CopyDigests digests_;
  CopyJob* job_ = nullptr;
};

// The run's reads and writes, refused once the run is cancelled: the copy
// loop then ends as a failed read, and the copy discards its target.
class CancellableIo final : public CopyIo {
 public:
  CancellableIo(CopyIo& io, const RunControl& control) : io_(io), control_(control) {}

  // Reset for each job, so a Cancelled end reflects only a refusal within this copy.
  void Start() { refused_ = false; }
  bool Refused() const { return refused_; }

  bool Read(HANDLE file, void* buffer, DWORD length, DWORD& bytesRead) override {
    if (Refuse()) {
      bytesRead = 0;
      return false;
    }
    return io_.Read(file, buffer, length, bytesRead);
  }
  bool Write(HANDLE file, const void* data, DWORD length, DWORD& bytesWritten) override {
    if (Refuse()) {
      bytesWritten = 0;
      return false;
    }
    return io_.Write(file, data, length, bytesWritten);
  }

 private:
  bool Refuse() {
    if (!control_.CancelSynchronisation) return false;
    refused_ = true;
    // The refused read or write then fails with ERROR_OPERATION_ABORTED as the thread's last
    // error.
    SetLastError(ERROR_OPERATION_ABORTED);
    return true;
  }

  CopyIo& io_;
  const RunControl& control_;
  bool refused_ = false;
};

// Never asked: the workers copy with shadow copies switched off.
class NoConnection final : public ShadowCopyConnector {
 public:
  void ConnectVSS(const std::wstring&, ShadowCopyState&) override {}
};

}  // namespace

struct CopyWorkers::Worker {
  // Each worker owns its buffer and digester, so they are reused across that worker's jobs and
  // never shared by two copying threads.
  Worker(CopyIo& runIo, const RunControl& control) : progress(control), io(runIo, control) {}
  WorkerProgress progress;
  CancellableIo io;
  CopyBuffer buffer;
  ChunkDigester digester;
  ShadowCopyState shadow;
  NoConnection connector;
};

// CreateFileRead counts with any code; FileRead counts only for ERROR_LOCK_VIOLATION, so an
// ERROR_ACCESS_DENIED read failure returns false.
bool ShadowCopyMightServe(const TSyncError& error) {
  return error.Api == L"CreateFileRead" || (error.Api == L"FileRead" && error.Code == ERROR_LOCK_VIOLATION);
}

CopyWorkers::CopyWorkers(int count, const TProgramOptions& options, const LangStrings& strings, CopyIo& io,
                         const RunControl& control)
    : options_(options), strings_(strings), io_(io), control_(control) {
  // With shadow copies off, the copy never asks the connector, which is why NoConnection does
  // nothing.
  options_.VSSEnabled = false;
  // A count of 0 or below still starts one thread.
  const int threads = std::max(count, 1);
  for (int i = 0; i < threads; ++i) workers_.push_back(std::make_unique<Worker>(io_, control_));
  // Threads start only after every Worker exists, and workers_ is not changed afterwards, so the
  // raw pointers the lambdas capture stay valid.
  for (auto& worker : workers_) threads_.emplace_back([this, w = worker.get()] { Serve(*w); });
}

CopyWorkers::~CopyWorkers() {
  AcquireSRWLockExclusive(&lock_);
  stopping_ = true;
  ReleaseSRWLockExclusive(&lock_);
  // All idle workers must wake to see stopping_; join then waits until each has drained the queue
  // and left Serve.
  WakeAllConditionVariable(&jobQueued_);
  for (std::thread& thread : threads_) thread.join();
}

void CopyWorkers::Submit(CopyJob& job) {
  AcquireSRWLockExclusive(&lock_);
  queued_.push_back(&job);
  ReleaseSRWLockExclusive(&lock_);
  WakeConditionVariable(&jobQueued_);
}

bool CopyWorkers::WaitFor(const CopyJob& job, std::uint32_t timeoutMs) {
  // Lock-free fast path; the acquire load pairs with Finish's release store.
  if (job.Done()) return true;
  AcquireSRWLockExclusive(&lock_);
  // Sleeps once only, and jobDone_ is shared by all jobs, so this can return false before
  // timeoutMs when another job finishes.
  if (!job.Done()) SleepConditionVariableSRW(&jobDone_, &lock_, timeoutMs, 0);
  ReleaseSRWLockExclusive(&lock_);
  return job.Done();
}

// The next queued job; null once the queue is empty and the workers are to stop.
CopyJob* CopyWorkers::NextJob() {
  AcquireSRWLockExclusive(&lock_);
  while (queued_.empty() && !stopping_) SleepConditionVariableSRW(&jobQueued_, &lock_, INFINITE, 0);
  CopyJob* job = nullptr;
  if (!queued_.empty()) {
    job = queued_.front();
    queued_.pop_front();
  }
  ReleaseSRWLockExclusive(&lock_);
  return job;
}

void CopyWorkers::Serve(Worker& worker) {
  while (CopyJob* job = NextJob()) {
    // A cancel seen before the copy starts marks the job Cancelled without touching either file.
    if (control_.CancelSynchronisation) {
      job->end = CopyJobEnd::Cancelled;
    } else {
      worker.progress.Start(*job);
      worker.io.Start();
      FileCopyContext ctx{.progress = worker.progress,
                          .options = options_,
                          .shadow = worker.shadow,
                          .connector = worker.connector,
                          .strings = strings_,
                          .io = worker.io,
                          .buffer = &worker.buffer,
                          .digester = &worker.digester};
      const bool copied = SynchronizeFile(job->request, ctx, job->result);
      // A failed copy counts as Cancelled only when a read or write was actually refused. If the
      // copy failed for another reason before any I/O met the cancel, it stays Failed.
      job->end = copied ? CopyJobEnd::Copied : worker.io.Refused() ? CopyJobEnd::Cancelled : CopyJobEnd::Failed;
    }
    Finish(*job);
  }
}

void CopyWorkers::Finish(CopyJob& job) {
  AcquireSRWLockExclusive(&lock_);
  // Set under the lock WaitFor sleeps on, so a waiter cannot check Done and then miss this wake.
  // Once the flag is set the owner may free the job, so nothing after this touches it.
  job.done_.store(true, std::memory_order_release);
  ReleaseSRWLockExclusive(&lock_);
  WakeAllConditionVariable(&jobDone_);
}

}  // namespace mv

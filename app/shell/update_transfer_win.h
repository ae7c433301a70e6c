#pragma once
// One HTTPS transfer of the update check on a worker thread: the body goes
// into memory (the information file) or into a file (the setup program).
// The worker tells the window about progress and the end by posted
// messages, so their handling happens on the GUI thread while it goes on
// processing messages. A cancelled worker is let go rather than waited for:
// a request blocked in the network ends only at its time-out, and the
// window's thread must not wait for that.

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "app/shell/https_fetch_win.h"

namespace mv {

enum class TransferEvent : WPARAM { Progress = 1, Finished = 2 };

class UpdateTransfer {
 public:
  // Events arrive at `window` as `message` with the TransferEvent in wParam and
// the transfer's number in lParam; events of an earlier transfer are stale.
  UpdateTransfer(HWND window, UINT message) : window_(window), message_(message) {}
  // Cancels a running transfer and lets its worker go.
  ~UpdateTransfer() { Abandon(); }
  UpdateTransfer(const UpdateTransfer&) = delete;
  UpdateTransfer& operator=(const UpdateTransfer&) = delete;

  // Starts fetching into memory; a running transfer is cancelled first.
  void StartToMemory(HttpsRequest request);
  // Starts fetching into `targetPath`, created anew. False (nothing started)
  // when the file cannot be created.
  bool StartToFile(HttpsRequest request, const std::wstring& targetPath);
  // Asks a running transfer to stop; its end still arrives as Finished.
  void Cancel() { run_->cancel = true; }
  // Call on Finished: waits for the worker to return.
  void Join();
  bool Running() const { return worker_.joinable(); }
  // Whether an event's lParam belongs to the transfer started last.
  bool IsCurrent(LPARAM number) const { return number == static_cast<LPARAM>(number_); }

  // Bytes received so far; on Progress, after which the next Progress may be posted.
  std::uint64_t TakeProgress();
  // Valid after Finished.
  FetchOutcome Outcome() const { return run_->outcome; }
  const std::string& Body() const { return run_->body; }

 private:
  // What one transfer's worker shares with its owner; a worker that was let
  // go keeps its own until it ends.
  struct Run {
    std::atomic<bool> cancel{false};
    std::atomic<std::uint64_t> received{0};
    std::atomic<bool> progressPosted{false};
    FetchOutcome outcome = FetchOutcome::Failed;
    std::string body;
  };

  void Start(HttpsRequest request, HANDLE file);
  // Cancels the running transfer, if any, without waiting for its worker.
  void Abandon();

  HWND window_;
  UINT message_;
  std::thread worker_;
  unsigned number_ = 0;
  std::shared_ptr<Run> run_ = std::make_shared<Run>();
};

}  // namespace mv

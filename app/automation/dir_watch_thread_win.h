#pragma once
// One folder watcher (TcsDirWatchThread): a thread that waits for the first
// change in its folder (a file or folder created, deleted or renamed, a
// file's size changed or content written), reports it by posting a message
// to a window of the main thread and ends. It is created idle and started
// explicitly; it never frees itself.
//
// Stopping sets an event that every wait of the thread includes, so a stop
// takes effect at once, also during the start pause; a watcher stopped before
// it reported reports nothing. A folder that cannot be watched (missing, no
// access, drive absent) ends the thread without a report.

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "app/jobs/job_name.h"
#include "common/handles_win.h"

namespace mv {

// Where a watcher reports its change: `message` is posted to `window` with
// the watcher's serial number as wParam.
struct DirWatchReport {
  HWND window = nullptr;
  UINT message = 0;
};

struct DirWatchSettings {
  std::wstring folder;
  bool subDirs = false;
  JobName job;
  // Waited before the watching starts, measured from the moment the main
  // thread next handles messages (after a run, once the program is at rest).
  std::uint32_t pauseBeforeStartMs = 0;
};

class TcsDirWatchThread {
 public:
  // `serial` tells this watcher's report apart from those of earlier watchers.
  TcsDirWatchThread(DirWatchSettings settings, std::uint64_t serial, DirWatchReport report);
  TcsDirWatchThread(const TcsDirWatchThread&) = delete;
  TcsDirWatchThread& operator=(const TcsDirWatchThread&) = delete;
  // Stops the thread and waits for it to end, which takes at most one wait
  // of the main thread's message handling (100 ms).
  ~TcsDirWatchThread();

  // Starts the thread; false when it cannot be created.
  bool Start();
  // Tells the thread to stop without waiting for it, so that several
  // watchers can be told before their ends are awaited.
  void RequestStop();
  // Tells the thread to stop and waits for its end.
  void Stop();

  const JobName& Job() const { return settings_.job; }
  std::uint64_t Serial() const { return serial_; }
  // The thread has ended: it reported, was stopped, or could not watch.
  bool Finished() const { return finished_; }

 private:
  void Execute();
  // Waits until the main thread has handled a message sent to the report
  // window; false when told to stop meanwhile or when the window is gone.
  bool WaitForMainThread();
  bool StopRequested() const;

  DirWatchSettings settings_;
  std::uint64_t serial_;
  DirWatchReport report_;
  UniqueKernelHandle stop_;
  std::thread thread_;
  std::atomic<bool> finished_{false};
};

}  // namespace mv

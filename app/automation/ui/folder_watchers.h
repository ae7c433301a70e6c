#pragma once
// The folder watchers of all jobs (DirWatchThreads) and the operations that
// start and stop them. A watcher reports its change to a hidden message-only
// window of this object, so the fired handler runs on the thread that created
// it (the main thread), and only while its watcher is still held: a report of
// a watcher stopped meanwhile is dropped.
//
// Starting a watcher appends a slot; stopping a job's watchers frees them and
// empties their slots; stopping all frees every watcher and clears the list.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/automation/dir_watch_thread_win.h"
#include "app/jobs/job_name.h"
#include "common/registry.h"
#include "common/ui/window.h"

namespace mv {

class FolderWatchers : public Window {
 public:
  // `reg` must outlive this object.
  explicit FolderWatchers(Registry& reg) : reg_(reg) {}
  ~FolderWatchers() override;

  // Creates the window the watchers report to; false when it cannot be made.
  bool Create();

  // StartDwThread: the job's watchers (FolderWatchesOf), each waiting
  // `pauseBeforeStartMs` before it watches. Nothing before Create.
  void StartDwThread(const JobName& job, std::uint32_t pauseBeforeStartMs);
  // StartDwThreads: all watchers stop, then every job key in registry order
  // gets its watchers without a pause.
  void StartDwThreads();
  // TerminateDwThread: the job's watchers stop at once and are freed.
  void TerminateDwThread(const JobName& job);
  // TerminateDwThreads: every watcher stops and the list is cleared.
  void TerminateDwThreads();

  // Slots in the list, empty ones included.
  std::size_t SlotCount() const { return slots_.size(); }
  // Watchers held whose thread has not ended.
  std::size_t WatchingCount() const;

  // The fired handler: a watched folder of `job` changed.
  std::function<void(const JobName& job)> onFired;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void OnReport(std::uint64_t serial);

  Registry& reg_;
  std::vector<std::unique_ptr<TcsDirWatchThread>> slots_;
  std::uint64_t nextSerial_ = 1;
};

}  // namespace mv

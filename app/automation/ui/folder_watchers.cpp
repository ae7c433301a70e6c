/*
 * Owns one watcher thread per watched folder of each job, held in a vector of slots. Each watcher
 * posts kFolderChangedMessage with its serial to a message-only window. OnReport finds the slot
 * holding that serial and calls onFired on the window's thread. Serials only grow, so a report
 * from a watcher freed in the meantime matches no slot and is dropped. Create must succeed before
 * any start does anything.
 */
#include "app/automation/ui/folder_watchers.h"

#include "app/automation/folder_watch_plan.h"
#include "app/jobs/job_store.h"

namespace mv {
namespace {

constexpr wchar_t kFolderWatchersClass[] = L"MirrovanticaFolderWatchers";
// A message in the application's private range; wParam carries the reporting watcher's serial.
constexpr UINT kFolderChangedMessage = WM_APP + 1;

}  // namespace

// Every watcher is told to stop before the slots and the window go away.
FolderWatchers::~FolderWatchers() { TerminateDwThreads(); }

bool FolderWatchers::Create() {
  // A second call keeps the existing window.
  if (Handle()) return true;
  if (!RegisterClassOnce({.name = kFolderWatchersClass, .style = 0})) return false;
  // HWND_MESSAGE makes this a message-only window that is never shown.
  return CreateOwnClass(kFolderWatchersClass, 0, 0, L"", HWND_MESSAGE, nullptr);
}

void FolderWatchers::StartDwThread(const JobName& job, std::uint32_t pauseBeforeStartMs) {
  if (!Handle()) return;
  for (FolderWatch& watch : FolderWatchesOf(reg_, job)) {
    auto watcher = std::make_unique<TcsDirWatchThread>(
        DirWatchSettings{.folder = std::move(watch.folder),
                         .subDirs = watch.subtree,
                         .job = job,
                         .pauseBeforeStartMs = pauseBeforeStartMs},
        nextSerial_++, DirWatchReport{.window = Handle(), .message = kFolderChangedMessage});
    // A thread that cannot be created leaves its slot empty: the folder is not watched.
    slots_.push_back(watcher->Start() ? std::move(watcher) : nullptr);
  }
}

void FolderWatchers::StartDwThreads() {
  // Stopping first keeps a restart from leaving a second set of watchers for the same jobs.
  TerminateDwThreads();
  for (const JobName& job : ListJobs(reg_)) StartDwThread(job, 0);
}

void FolderWatchers::TerminateDwThread(const JobName& job) {
  const auto belongs = [&job](const std::unique_ptr<TcsDirWatchThread>& slot) {
    return slot && slot->Job().SameKeyAs(job);
  };
  // All are told first, so that their ends are awaited together.
  for (std::unique_ptr<TcsDirWatchThread>& slot : slots_) {
    if (belongs(slot)) slot->RequestStop();
  }
  for (std::unique_ptr<TcsDirWatchThread>& slot : slots_) {
    // Freed slots stay in the vector as empty entries; SlotCount still counts them.
    if (belongs(slot)) slot.reset();
  }
}

void FolderWatchers::TerminateDwThreads() {
  for (std::unique_ptr<TcsDirWatchThread>& slot : slots_) {
    if (slot) slot->RequestStop();
  }
  // The clear frees every watcher only after all of them have been told to stop.
  slots_.clear();
}

std::size_t FolderWatchers::WatchingCount() const {
  std::size_t watching = 0;
  for (const std::unique_ptr<TcsDirWatchThread>& slot : slots_) {
    // Empty slots and watchers whose thread has finished are not counted.
    if (slot && !slot->Finished()) ++watching;
  }
  return watching;
}

void FolderWatchers::OnReport(std::uint64_t serial) {
  for (const std::unique_ptr<TcsDirWatchThread>& slot : slots_) {
    if (!slot || slot->Serial() != serial) continue;
    // A copy: the handler may stop this very watcher.
    const JobName job = slot->Job();
    if (onFired) onFired(job);
    // Serials are unique, so the search ends at the first match.
    return;
  }
}

LRESULT FolderWatchers::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kFolderChangedMessage) {
    OnReport(static_cast<std::uint64_t>(wParam));
    return 0;
  }
  return Window::OnMessage(message, wParam, lParam);
}

}  // namespace mv

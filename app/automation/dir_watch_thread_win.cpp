/*
 * Runs one folder watch on its own thread. Start launches Execute, which waits for the main
 * thread, optionally pauses, then waits for the stop event or the first change in the folder.
 * Every phase waits on the manual-reset stop event or rechecks it, so RequestStop ends any phase,
 * and Stop and the destructor join. A change is posted to the report window with the serial as
 * wParam. finished_ is set however Execute ends.
 */
#include "app/automation/dir_watch_thread_win.h"

#include <array>
#include <system_error>

#include "common/scope_guard.h"

namespace mv {
namespace {

constexpr DWORD kWatchedChanges = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME |
                                  FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE;
// How long one attempt to reach the main thread waits before the stop
// request is looked at again.
constexpr UINT kMainThreadWaitMs = 100;

struct ChangeNotificationTraits {
  using Handle = HANDLE;
  static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
  static void Close(HANDLE h) { FindCloseChangeNotification(h); }
};
using UniqueChangeNotification = UniqueHandle<ChangeNotificationTraits>;

}  // namespace

TcsDirWatchThread::TcsDirWatchThread(DirWatchSettings settings, std::uint64_t serial, DirWatchReport report)
    : settings_(std::move(settings)),
      serial_(serial),
      report_(report),
      stop_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

TcsDirWatchThread::~TcsDirWatchThread() { Stop(); }

bool TcsDirWatchThread::Start() {
  // Returns false when the stop event could not be created, or when the thread was already started
  // and not yet joined.
  if (!stop_ || thread_.joinable()) return false;
  try {
    thread_ = std::thread([this] {
      // The guard sets finished_ on every way out of Execute.
      const ScopeGuard ended([this] { finished_ = true; });
      Execute();
    });
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

void TcsDirWatchThread::RequestStop() {
  if (stop_) SetEvent(stop_.Get());
}

void TcsDirWatchThread::Stop() {
  RequestStop();
  if (thread_.joinable()) thread_.join();
}

bool TcsDirWatchThread::StopRequested() const { return WaitForSingleObject(stop_.Get(), 0) == WAIT_OBJECT_0; }

bool TcsDirWatchThread::WaitForMainThread() {
  while (!StopRequested()) {
    if (!IsWindow(report_.window)) return false;
    DWORD_PTR result = 0;
    // Returns nonzero once the window's thread has handled WM_NULL within 100 ms. After a timeout
    // the loop checks for a stop again.
    if (SendMessageTimeoutW(report_.window, WM_NULL, 0, 0, SMTO_NORMAL, kMainThreadWaitMs, &result)) return true;
  }
  return false;
}

void TcsDirWatchThread::Execute() {
  if (!WaitForMainThread()) return;
  if (settings_.pauseBeforeStartMs > 0) {
    if (!WaitForMainThread()) return;
    // The stop event serves as the timer. Only WAIT_TIMEOUT means the pause ran out undisturbed; a
    // stop or a failure ends the thread.
    if (WaitForSingleObject(stop_.Get(), settings_.pauseBeforeStartMs) != WAIT_TIMEOUT) return;
  }
  const UniqueChangeNotification notification(
      FindFirstChangeNotificationW(settings_.folder.c_str(), settings_.subDirs ? TRUE : FALSE, kWatchedChanges));
  if (!notification) return;
  if (!WaitForMainThread()) return;
  const std::array<HANDLE, 2> waits{stop_.Get(), notification.Get()};
  // Index 1 is the notification. If both handles are signalled, the stop event at index 0 is
  // returned, so a stop wins.
  if (WaitForMultipleObjects(static_cast<DWORD>(waits.size()), waits.data(), FALSE, INFINITE) != WAIT_OBJECT_0 + 1)
    return;
  // Rechecked so that a stop set after the change fired still suppresses the report.
  if (!StopRequested()) PostMessageW(report_.window, report_.message, static_cast<WPARAM>(serial_), 0);
}

}  // namespace mv

/*
 * Finds the helper's own Explorer window by comparing window lists taken before and after the
 * start. The registry, desktop and clock are passed in, so this logic makes no system calls of its
 * own.
 */
#include "winnudge/explorer_nudge.h"

#include <algorithm>

namespace mv {

ExplorerSnapshot TakeExplorerSnapshot(const std::vector<WindowId>& openNow) {
  ExplorerSnapshot snapshot;
  // A list overflows only when it is longer than the room: exactly 100 windows still fit.
  snapshot.overflowed = openNow.size() > kExplorerSnapshotRoom;
  const std::size_t kept = std::min(openNow.size(), kExplorerSnapshotRoom);
  snapshot.windows.assign(openNow.begin(), openNow.begin() + static_cast<std::ptrdiff_t>(kept));
  return snapshot;
}

std::optional<WindowId> FirstNewWindow(const ExplorerSnapshot& before, const std::vector<WindowId>& openNow) {
  if (before.overflowed) return std::nullopt;
  for (const WindowId window : openNow) {
    if (std::find(before.windows.begin(), before.windows.end(), window) == before.windows.end()) return window;
  }
  return std::nullopt;
}

NudgeOutcome NudgeExplorer(Registry& registry, ExplorerDesktop& desktop, Clock& clock) {
  const std::optional<std::wstring> folder = registry.ReadText(kProgramKey, kExplorerHelperFolderValue);
  if (!folder) return NudgeOutcome::NoFolderValue;
  const ExplorerSnapshot before = TakeExplorerSnapshot(desktop.ExplorerWindows());
  // The snapshot is taken before the start, so the window Explorer opens cannot be in it.
  if (!desktop.StartExplorer(*folder)) return NudgeOutcome::ExplorerNotStarted;
  // Beyond the room a window that was open before could pass for the new one.
  if (before.overflowed) return NudgeOutcome::SnapshotOverflowed;
  const std::uint64_t startedMs = clock.TickMs();
  do {
    if (const std::optional<WindowId> window = FirstNewWindow(before, desktop.ExplorerWindows())) {
      // The grace wait comes before the close, so the folder has time to connect first.
      clock.SleepMs(kNewWindowGraceMs);
      desktop.CloseWindow(*window);
      return NudgeOutcome::ClosedNewWindow;
    }
    clock.SleepMs(kWindowLookEveryMs);
  } while (clock.TickMs() - startedMs <= kNewWindowWaitMs);
  return NudgeOutcome::NoNewWindow;
}

}  // namespace mv

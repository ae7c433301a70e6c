#pragma once
// The Explorer helper's work: open the folder named by the program key's value
// "WINNUDGE" in a new Explorer window and close that window again a moment
// later, so that a network folder gets connected without leaving a window for
// the user. A window that was open before the helper started is never closed.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/clock.h"
#include "common/explorer_helper_value.h"
#include "common/registry.h"

namespace mv {

// A top-level window as the desktop names it (its handle's value).
using WindowId = std::uintptr_t;

// How many Explorer windows the helper remembers before it starts Explorer.
inline constexpr std::size_t kExplorerSnapshotRoom = 100;
// A new window is left this long to connect its folder before it is closed.
inline constexpr std::uint32_t kNewWindowGraceMs = 1500;
inline constexpr std::uint32_t kWindowLookEveryMs = 200;
// Looking for the new window stops once more than this has passed.
inline constexpr std::uint64_t kNewWindowWaitMs = 3000;

// The Explorer windows that were open before Explorer was started. When there
// were more than the room holds, `overflowed` is set and the windows beyond it
// are unknown, so no window can be told apart as new.
struct ExplorerSnapshot {
  std::vector<WindowId> windows;
  bool overflowed = false;
};

// The snapshot of the windows open now (in the order the desktop lists them).
ExplorerSnapshot TakeExplorerSnapshot(const std::vector<WindowId>& openNow);

// The first window of `openNow` that is not in the snapshot; nothing when
// every one is, and always nothing when the snapshot overflowed.
std::optional<WindowId> FirstNewWindow(const ExplorerSnapshot& before, const std::vector<WindowId>& openNow);

// What the helper does on the desktop.
class ExplorerDesktop {
 public:
  virtual ~ExplorerDesktop() = default;
  // The top-level Explorer windows (class "CabinetWClass") open now.
  virtual std::vector<WindowId> ExplorerWindows() = 0;
  // Starts Explorer with these parameters, hidden; false when the start failed.
  virtual bool StartExplorer(const std::wstring& params) = 0;
  // Asks the window to close.
  virtual void CloseWindow(WindowId window) = 0;
};

enum class NudgeOutcome {
  NoFolderValue,       // the key or the value is missing: nothing was done
  ExplorerNotStarted,  // the start failed: nothing else was done
  SnapshotOverflowed,  // Explorer was started, but no window is closed
  NoNewWindow,         // Explorer was started and no new window came in time
  ClosedNewWindow,     // the new window was closed
};

// Reads the folder, notes the open Explorer windows, starts Explorer on the
// folder and closes the first window that appears within the wait.
NudgeOutcome NudgeExplorer(Registry& registry, ExplorerDesktop& desktop, Clock& clock);

}  // namespace mv

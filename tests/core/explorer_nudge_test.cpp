/*
 * Tests NudgeExplorer against an in-memory registry, a manual test clock and a scripted desktop.
 * The helper reads a folder text from the program key and lists the open Explorer windows once as
 * a snapshot. It then starts Explorer with that folder and looks again over the test clock's time
 * for a window the snapshot does not hold. The first new window it finds is closed after a 1500 ms
 * grace. The cases pin the timing: a window seen at the look at 3000 is still closed, and a run
 * that finds none ends at 3200. A snapshot too full to trust, a missing folder value or a failed
 * start each end the run without closing anything.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/memory_registry.h"
#include "tests/support/test_clock.h"
#include "winnudge/explorer_nudge.h"

namespace mv::test {
namespace {

// A window that Explorer opens `opensAtMs` after the clock's start.
struct Arrival {
  WindowId window;
  std::uint64_t opensAtMs;
};

// A desktop whose Explorer windows follow a script on the test clock. Windows
// that were open before are listed after the ones Explorer opens, as a new
// window lies on top of the older ones.
class ScriptedDesktop final : public ExplorerDesktop {
 public:
  // Scripted windows only exist once StartExplorer has been called and the clock has reached their
  // time, so a window can never show up in the snapshot taken before the start.
  ScriptedDesktop(TestClock& clock, std::vector<WindowId> before, std::vector<Arrival> arrivals, bool startSucceeds)
      : clock_(clock), before_(std::move(before)), arrivals_(std::move(arrivals)), startSucceeds_(startSucceeds) {}

  // Each call reads the clock, so which windows are listed depends on when NudgeExplorer looks.
  // New windows are listed ahead of the older ones, and goneBeforeWindow is left out from goneAtMs
  // on.
  std::vector<WindowId> ExplorerWindows() override {
    ++walks;
    std::vector<WindowId> open;
    const std::uint64_t now = clock_.TickMs();
    for (const Arrival& arrival : arrivals_) {
      if (startedParams && now >= arrival.opensAtMs) open.push_back(arrival.window);
    }
    for (const WindowId window : before_) {
      if (!(goneBeforeWindow == window && now >= goneAtMs)) open.push_back(window);
    }
    return open;
  }
  // Storing the walk count at this moment lets the tests check that exactly one listing, the
  // snapshot, happened before Explorer was started.
  bool StartExplorer(const std::wstring& params) override {
    startedParams = params;
    walksBeforeStart = walks;
    return startSucceeds_;
  }
  // The clock time is stored with the window so tests can check when the grace ended.
  void CloseWindow(WindowId window) override { closed.push_back({window, clock_.TickMs()}); }

  struct Close {
    WindowId window;
    std::uint64_t atMs;
  };
  std::optional<std::wstring> startedParams;
  int walks = 0;
  int walksBeforeStart = 0;
  std::vector<Close> closed;
  // A window that was open before and is closed by the user during the wait.
  std::optional<WindowId> goneBeforeWindow;
  std::uint64_t goneAtMs = 0;

 private:
  TestClock& clock_;
  std::vector<WindowId> before_;
  std::vector<Arrival> arrivals_;
  bool startSucceeds_;
};

// Gives count consecutive ids starting at first, for example Windows(1, 3) gives 1, 2, 3.
std::vector<WindowId> Windows(WindowId first, std::size_t count) {
  std::vector<WindowId> windows(count);
  std::iota(windows.begin(), windows.end(), first);
  return windows;
}

struct Rig {
  explicit Rig(std::vector<WindowId> before, std::vector<Arrival> arrivals = {}, bool startSucceeds = true)
      : desktop(clock, std::move(before), std::move(arrivals), startSucceeds) {
    // Every rig starts with a folder value in place, so tests that need no value or another one
    // must change the registry before Run.
    registry.WriteText(kProgramKey, kExplorerHelperFolderValue, L"\\\\server\\share\\");
  }
  NudgeOutcome Run() { return NudgeExplorer(registry, desktop, clock); }

  MemoryRegistry registry;
  TestClock clock;
  ScriptedDesktop desktop;
};

TEST(ExplorerNudge, TheNewWindowIsClosedAfterItsGraceAndOnlyWithinTheWait) {
  struct Case {
    const char* name;
    std::vector<Arrival> arrivals;
    NudgeOutcome outcome;
    std::optional<WindowId> closed;
    std::uint64_t endMs;  // the clock when the helper ends
  };
  // A window opening at 300 is first seen at 400 and closed 1500 ms later, at 1900. A window
  // opening at 3001 is never seen, and the helper gives up at 3200. Of two windows appearing
  // together, the first one in the listing is closed.
  const Case cases[] = {
      {"there at the first look", {{7, 0}}, NudgeOutcome::ClosedNewWindow, 7, 1500},
      {"seen at the next look after it opened", {{7, 300}}, NudgeOutcome::ClosedNewWindow, 7, 400 + 1500},
      {"opened at the last look", {{7, 3000}}, NudgeOutcome::ClosedNewWindow, 7, 3000 + 1500},
      {"opened after the last look", {{7, 3001}}, NudgeOutcome::NoNewWindow, std::nullopt, 3200},
      {"never opened", {}, NudgeOutcome::NoNewWindow, std::nullopt, 3200},
      {"two new ones: the first listed", {{8, 400}, {9, 400}}, NudgeOutcome::ClosedNewWindow, 8, 400 + 1500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig({}, c.arrivals);
    EXPECT_EQ(rig.Run(), c.outcome);
    EXPECT_EQ(rig.desktop.startedParams, L"\\\\server\\share\\");
    EXPECT_EQ(rig.clock.TickMs(), c.endMs);
    if (c.closed) {
      ASSERT_EQ(rig.desktop.closed.size(), 1u);
      EXPECT_EQ(rig.desktop.closed[0].window, *c.closed);
      EXPECT_EQ(rig.desktop.closed[0].atMs, c.endMs);
    } else {
      EXPECT_TRUE(rig.desktop.closed.empty());
    }
  }
}

TEST(ExplorerNudge, AWindowOpenBeforeTheStartIsNeverClosed) {
  struct Case {
    const char* name;
    std::vector<WindowId> before;
    std::vector<Arrival> arrivals;
    NudgeOutcome outcome;
    std::optional<WindowId> closed;
  };
  const Case cases[] = {
      {"two open before, one new", {1, 2}, {{3, 200}}, NudgeOutcome::ClosedNewWindow, 3},
      {"two open before, none new", {1, 2}, {}, NudgeOutcome::NoNewWindow, std::nullopt},
      {"as many open before as the room holds", Windows(1, kExplorerSnapshotRoom), {{500, 200}},
       NudgeOutcome::ClosedNewWindow, 500},
      // The windows beyond the room are unknown: any of them could pass for new.
      {"one more open before than the room holds", Windows(1, kExplorerSnapshotRoom + 1), {{500, 200}},
       NudgeOutcome::SnapshotOverflowed, std::nullopt},
      {"far more open before than the room holds", Windows(1, 250), {{500, 0}}, NudgeOutcome::SnapshotOverflowed,
       std::nullopt},
  };
  // With exactly kExplorerSnapshotRoom old windows the snapshot is still complete. With one more,
  // the new window cannot be told apart from an unrecorded old one, so nothing is closed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig(c.before, c.arrivals);
    EXPECT_EQ(rig.Run(), c.outcome);
    // Explorer opens the folder in every case: that is what connects it.
    EXPECT_EQ(rig.desktop.startedParams, L"\\\\server\\share\\");
    EXPECT_EQ(rig.desktop.walksBeforeStart, 1);
    if (c.closed) {
      ASSERT_EQ(rig.desktop.closed.size(), 1u);
      EXPECT_EQ(rig.desktop.closed[0].window, *c.closed);
    } else {
      EXPECT_TRUE(rig.desktop.closed.empty());
    }
  }
}

TEST(ExplorerNudge, AnOverflowedSnapshotKnowsNoWindowAsNew) {
  const std::vector<WindowId> open = Windows(1, kExplorerSnapshotRoom + 1);
  // The snapshot keeps at most kExplorerSnapshotRoom windows and marks that more were offered.
  // Once it has overflowed, FirstNewWindow reports no window at all, even for an id far outside
  // the range.
  const ExplorerSnapshot snapshot = TakeExplorerSnapshot(open);
  EXPECT_TRUE(snapshot.overflowed);
  EXPECT_EQ(snapshot.windows.size(), kExplorerSnapshotRoom);
  EXPECT_EQ(FirstNewWindow(snapshot, open), std::nullopt);
  EXPECT_EQ(FirstNewWindow(snapshot, {999}), std::nullopt);

  const ExplorerSnapshot full = TakeExplorerSnapshot(Windows(1, kExplorerSnapshotRoom));
  EXPECT_FALSE(full.overflowed);
  EXPECT_EQ(FirstNewWindow(full, Windows(1, kExplorerSnapshotRoom)), std::nullopt);
  // In a complete snapshot the first listed window that is not in it is the new one: 5 is known,
  // so 999 is returned before 1000.
  EXPECT_EQ(FirstNewWindow(full, {5, 999, 1000}), WindowId{999});
}

TEST(ExplorerNudge, AnOldWindowClosedByTheUserDuringTheWaitChangesNothing) {
  // Window 1 disappears at 200, before window 3 opens at 600. A window leaving the listing must
  // not be taken as a change, so only window 3 is closed.
  Rig rig({1, 2}, {{3, 600}});
  rig.desktop.goneBeforeWindow = 1;
  rig.desktop.goneAtMs = 200;
  EXPECT_EQ(rig.Run(), NudgeOutcome::ClosedNewWindow);
  ASSERT_EQ(rig.desktop.closed.size(), 1u);
  EXPECT_EQ(rig.desktop.closed[0].window, WindowId{3});
}

TEST(ExplorerNudge, TheFolderValueDecidesWhetherAndWithWhatExplorerStarts) {
  struct Case {
    const char* name;
    void (*prepare)(Registry&);
    NudgeOutcome outcome;
    std::optional<std::wstring> params;
  };
  // A missing key, a missing value or a number each stop the run before any listing or start. An
  // empty text is still a folder value, so Explorer starts with empty params.
  const Case cases[] = {
      {"no key", [](Registry& r) { r.DeleteTree(kProgramKey); }, NudgeOutcome::NoFolderValue, std::nullopt},
      {"no value", [](Registry& r) { r.DeleteValue(kProgramKey, kExplorerHelperFolderValue); }, NudgeOutcome::NoFolderValue,
       std::nullopt},
      {"a number instead of a text", [](Registry& r) { r.WriteDword(kProgramKey, kExplorerHelperFolderValue, 1); },
       NudgeOutcome::NoFolderValue, std::nullopt},
      {"an empty text", [](Registry& r) { r.WriteText(kProgramKey, kExplorerHelperFolderValue, L""); },
       NudgeOutcome::ClosedNewWindow, L""},
      {"a folder with blanks",
       [](Registry& r) { r.WriteText(kProgramKey, kExplorerHelperFolderValue, L"D:\\Meine Dateien\\"); },
       NudgeOutcome::ClosedNewWindow, L"D:\\Meine Dateien\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig({1}, {{2, 0}});
    c.prepare(rig.registry);
    const bool keyWasThere = rig.registry.KeyExists(kProgramKey);
    EXPECT_EQ(rig.Run(), c.outcome);
    EXPECT_EQ(rig.desktop.startedParams, c.params);
    // The run reads the program key but neither creates it nor removes it.
    EXPECT_EQ(rig.registry.KeyExists(kProgramKey), keyWasThere);
    if (!c.params) {
      EXPECT_EQ(rig.desktop.walks, 0);
      EXPECT_TRUE(rig.desktop.closed.empty());
    }
  }
}

TEST(ExplorerNudge, AFailedStartLooksForNoWindow) {
  // The snapshot is the only listing, and the clock never moves, so a failed start means no
  // waiting at all.
  Rig rig({}, {{7, 0}}, /*startSucceeds=*/false);
  EXPECT_EQ(rig.Run(), NudgeOutcome::ExplorerNotStarted);
  EXPECT_EQ(rig.desktop.walks, 1);
  EXPECT_TRUE(rig.desktop.closed.empty());
  EXPECT_EQ(rig.clock.TickMs(), 0u);
}

}  // namespace
}  // namespace mv::test

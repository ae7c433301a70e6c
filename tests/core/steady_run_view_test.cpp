// The steady refresh of the run's progress display: what a run sets per item
// reaches the screen at most once per pump interval, the latest value wins,
// unchanged values are not written again, and everything that shows or asks
// something else finds the last state on the screen first.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/run/preview_lists.h"
#include "app/run/steady_run_view.h"
#include "tests/support/test_clock.h"

namespace mv::test {
namespace {

// The screen: logs every write with the tick it happened at.
class LoggingScreen final : public RunView {
 public:
  // Shares the clock the SteadyRunView uses, so every log entry carries the tick at which the
  // write reached the screen.
  explicit LoggingScreen(Clock& clock) : clock_(clock) {}

  // Only counted, never logged: a message round is not a write.
  void ProcessMessages() override { ++messageRounds; }
  bool IsMainWindowVisible() override { return true; }
  void SetActionText(const std::wstring& text) override { Log(L"action " + text); }
  // Shortening a path measures it on the screen: logged as a write of its own.
  void SetActionPathText(const std::wstring& path, int reserveWidthPx, const std::wstring& suffix) override {
    Log(L"path " + path + L" less " + std::to_wstring(reserveWidthPx) + L" then" + suffix);
  }
  void SetItemProgress(int position, int maximum) override { Log(L"item " + Bar(position, maximum)); }
  void SetTotalProgress(int position, int maximum) override { Log(L"total " + Bar(position, maximum)); }
  void SetRemainingText(const std::wstring& text) override { Log(L"remaining " + text); }
  void SetTransferRateText(const std::wstring& text) override { Log(L"rate " + text); }
  // Leaves no entry of its own, so only the writes SteadyRunView makes for a flush appear in the
  // log.
  void FlushProgress() override {}
  void SetPauseEnabled(bool enabled) override { Log(enabled ? L"pause on" : L"pause off"); }
  void ShowProgressPanel(const ProgressPanelSetup&) override { Log(L"panel"); }
  ConflictReply AskConflict(const ConflictQuestion&) override {
    Log(L"question");
    return {};
  }
  void ShowPreview(PreviewLists&) override { Log(L"preview"); }
  void ShowProgressInsteadOfPreview() override { Log(L"progress page"); }
  // Tray calls are not logged, so they never appear among the expected writes.
  void SetTrayIcons(TrayIconSet) override {}
  void StartTrayAnimation() override {}
  void SetTrayHint(const std::wstring&) override {}
  void ShowIdle() override { Log(L"idle"); }
  void ShowWarning(const std::wstring& text) override { Log(L"warning " + text); }

  std::vector<std::wstring> writes;
  int messageRounds = 0;

 private:
  static std::wstring Bar(int position, int maximum) {
    return std::to_wstring(position) + L"/" + std::to_wstring(maximum);
  }
  // Each entry is the tick in ms, a colon and the write, such as "80: total 9/100". The long-run
  // test reads the tick back with stoull, which stops at the colon.
  void Log(const std::wstring& what) { writes.push_back(std::to_wstring(clock_.TickMs()) + L": " + what); }

  Clock& clock_;
};

// A script of a run's calls; `at(ms)` sets the clock.
struct Calls {
  SteadyRunView& view;
  TestClock& clock;
  // Moves the clock to the absolute tick ms. Because the difference is unsigned, ms must not lie
  // before the current tick.
  void at(std::uint64_t ms) { clock.AdvanceTick(ms - clock.TickMs()); }
};

struct SteadyCase {
  const char* name;
  std::function<void(Calls&)> script;
  std::vector<std::wstring> writes;
};

// The cases show a 75 ms interval. A value set 75 ms or more after the last refresh is written at
// once. One set earlier is held until ProcessMessages runs after the interval, or until a flush or
// one of the page calls writes it.
const SteadyCase kCases[] = {
    {"the first value shows at once", [](Calls& c) { c.view.SetActionText(L"A"); }, {L"0: action A"}},
    {"values within an interval coalesce; the pump writes the latest once the interval passed",
     [](Calls& c) {
       c.view.SetActionText(L"A");
       for (int i = 1; i <= 9; ++i) {
         // Ticks 8 to 72 all lie inside the interval that began at 0, so the ProcessMessages calls
         // there write nothing.
         c.at(i * 8);
         c.view.SetRemainingText(std::to_wstring(100 - i));
         c.view.SetTotalProgress(i, 100);
         c.view.ProcessMessages();
       }
       // At 80 the interval has passed. Only the latest total and remaining are written, total
       // first although remaining was set first each round, and the unchanged action A is not
       // repeated.
       c.at(80);
       c.view.ProcessMessages();
     },
     {L"0: action A", L"80: total 9/100", L"80: remaining 91"}},
    {"a set after a quiet interval shows at once, one inside the interval waits",
     [](Calls& c) {
       c.view.SetActionText(L"A");
       // B at 74 is still inside the interval and is replaced by C before it is written. C at 150
       // follows a quiet spell and shows at once; D at 160 waits until 225, 75 ms after C.
       c.at(74);
       c.view.SetActionText(L"B");
       c.at(150);
       c.view.SetActionText(L"C");
       c.at(160);
       c.view.SetActionText(L"D");
       c.at(225);
       c.view.ProcessMessages();
     },
     {L"0: action A", L"150: action C", L"225: action D"}},
    {"a value equal to the one shown is not written again",
     [](Calls& c) {
       c.view.SetActionText(L"Vergleiche");
       c.view.SetItemProgress(5, 5);
       // The flush writes the held item bar at once, at tick 0. At 100 both values equal what is
       // shown, so neither the pump nor the flush writes them.
       c.view.FlushProgress();
       c.at(100);
       c.view.SetActionText(L"Vergleiche");
       c.view.SetItemProgress(5, 5);
       c.view.ProcessMessages();
       c.view.FlushProgress();
     },
     {L"0: action Vergleiche", L"0: item 5/5"}},
    {"a path is shortened only for the text that is written, and a plain text replaces it",
     [](Calls& c) {
       c.view.SetActionPathText(L"C:\\a\\", 150, L" scanned");
       // All fifty paths fall inside the interval, so only the last is measured and written, at
       // 80.
       for (int i = 1; i <= 50; ++i) {
         c.at(i);
         c.view.SetActionPathText(L"C:\\b" + std::to_wstring(i) + L"\\", 150, L" scanned");
       }
       c.at(80);
       c.view.ProcessMessages();
       // The same path, width and suffix at the same tick write nothing. A new reserve width at
       // 160 counts as a change, and at 240 the same string as plain action text is written as
       // well.
       c.view.SetActionPathText(L"C:\\b50\\", 150, L" scanned");
       c.at(160);
       c.view.SetActionPathText(L"C:\\b50\\", 100, L" scanned");
       c.at(240);
       c.view.SetActionText(L"C:\\b50\\");
     },
     {L"0: path C:\\a\\ less 150 then scanned", L"80: path C:\\b50\\ less 150 then scanned",
      L"160: path C:\\b50\\ less 100 then scanned", L"240: action C:\\b50\\"}},
    {"a value changed and changed back within the interval writes nothing",
     [](Calls& c) {
       c.view.SetTransferRateText(L"1 MB/s");
       c.at(10);
       // The held value returns to the shown one before the pump runs, so at 100 nothing differs
       // and nothing is written.
       c.view.SetTransferRateText(L"2 MB/s");
       c.view.SetTransferRateText(L"1 MB/s");
       c.at(100);
       c.view.ProcessMessages();
     },
     {L"0: rate 1 MB/s"}},
    {"a bar's maximum alone is a change",
     [](Calls& c) {
       c.view.SetItemProgress(0, 10);
       c.at(100);
       // Same position with a new maximum is written at once, since 100 ms have passed.
       c.view.SetItemProgress(0, 20);
     },
     {L"0: item 0/10", L"100: item 0/20"}},
    {"a phase end writes the held values at once, then the interval starts again",
     [](Calls& c) {
       c.view.SetTotalProgress(1, 3);
       c.at(10);
       c.view.SetTotalProgress(3, 3);
       c.view.SetRemainingText(L"");
       // The flush writes total and remaining at 10, and the interval then runs from that refresh.
       // At 84, 74 ms later, Ordner is still held; at 85 it is written.
       c.view.FlushProgress();
       c.at(20);
       c.view.SetActionText(L"Ordner");
       c.at(84);
       c.view.ProcessMessages();
       c.at(85);
       c.view.ProcessMessages();
     },
     {L"0: total 1/3", L"10: total 3/3", L"10: remaining ", L"85: action Ordner"}},
    {"a question, the preview, a warning, the progress page and the idle page come after the last state",
     [](Calls& c) {
       PreviewLists lists;
       c.view.SetActionText(L"A");
       c.view.SetActionText(L"B");
       // Every value set before one of these calls is on the screen before that call's own entry;
       // the held B, for instance, precedes the question. The value set after each call also
       // appears at tick 0, ahead of the next call's entry.
       c.view.AskConflict({});
       c.view.SetActionText(L"C");
       c.view.ShowPreview(lists);
       c.view.SetActionText(L"D");
       c.view.ShowProgressInsteadOfPreview();
       c.view.SetActionText(L"E");
       c.view.ShowWarning(L"w");
       c.view.SetRemainingText(L"");
       c.view.ShowIdle();
     },
     {L"0: action A", L"0: action B", L"0: question", L"0: action C", L"0: preview", L"0: action D",
      L"0: progress page", L"0: action E", L"0: warning w", L"0: remaining ", L"0: idle"}},
    {"the pause button passes at once and writes nothing held",
     [](Calls& c) {
       c.view.SetActionText(L"A");
       c.view.SetActionText(L"B");
       // The pause button is written at once. The held B is neither written before it nor at any
       // later point in the script.
       c.view.SetPauseEnabled(true);
     },
     {L"0: action A", L"0: pause on"}},
    {"a new progress panel starts from its own values: the same text is written again",
     [](Calls& c) {
       c.view.SetActionText(L"A");
       c.view.SetTotalProgress(0, 0);
       c.at(10);
       c.view.SetActionText(L"B");
       // The panel call writes the held B and total first, then its own entry. After it, the shown
       // values no longer count, so B and total 0/0 at 100 are written again although they are
       // equal.
       c.view.ShowProgressPanel({});
       c.at(100);
       c.view.SetActionText(L"B");
       c.view.SetTotalProgress(0, 0);
       c.view.FlushProgress();
     },
     {L"0: action A", L"10: action B", L"10: total 0/0", L"10: panel", L"100: action B", L"100: total 0/0"}},
};

class SteadyRunViewCases : public ::testing::TestWithParam<SteadyCase> {};

// Each table case gets a fresh clock at 0, a fresh screen and a fresh view, runs its script and
// compares the full log.
TEST_P(SteadyRunViewCases, WritesWhatTheRunShowsAtASteadyRate) {
  TestClock clock;
  LoggingScreen screen(clock);
  SteadyRunView view(screen, clock);
  Calls calls{view, clock};
  GetParam().script(calls);
  EXPECT_EQ(screen.writes, GetParam().writes) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Table, SteadyRunViewCases, ::testing::ValuesIn(kCases));

// ProcessMessages reaches the screen on every call. The first, at 0, writes nothing because B is
// held; the second, at exactly 75 ms, writes it, so one full interval is enough.
TEST(SteadyRunView, ProcessesEveryRoundOfMessagesWhetherItWritesOrNot) {
  TestClock clock;
  LoggingScreen screen(clock);
  SteadyRunView view(screen, clock);
  view.SetActionText(L"A");
  view.SetActionText(L"B");
  view.ProcessMessages();
  clock.AdvanceTick(75);
  view.ProcessMessages();
  EXPECT_EQ(screen.messageRounds, 2);
  EXPECT_EQ(screen.writes, (std::vector<std::wstring>{L"0: action A", L"75: action B"}));
}

TEST(SteadyRunView, ALongRunOfItemsWritesAboutOncePerInterval) {
  // 10,000 items, one every millisecond, each setting all five values: the
  // screen sees one refresh per 75 ms, not one per item.
  TestClock clock;
  LoggingScreen screen(clock);
  SteadyRunView view(screen, clock);
  // The clock moves before each item, so the first item runs at tick 1 and the last at 10000.
  for (int i = 0; i < 10000; ++i) {
    clock.AdvanceTick(1);
    view.SetActionText(L"Vergleiche");
    view.SetRemainingText(std::to_wstring(10000 - i));
    view.SetItemProgress(i % 7, 7);
    view.SetTotalProgress(i + 1, 10000);
    view.SetTransferRateText(std::to_wstring(i / 1000) + L" MB/s");
    view.ProcessMessages();
  }
  std::uint64_t previous = 0;
  int refreshes = 0;
  // Writes at one tick form one refresh and are counted once. Each new refresh must come at least
  // kPumpIntervalMs after the one before it.
  for (const std::wstring& write : screen.writes) {
    const std::uint64_t tick = std::stoull(write);
    if (refreshes > 0 && tick == previous) continue;
    if (refreshes > 0) {
      EXPECT_GE(tick - previous, kPumpIntervalMs) << "refreshed again too soon: " << write;
    }
    previous = tick;
    ++refreshes;
  }
  // 10,000 / 75 gives room for about 133 refreshes; requiring 120 checks that writes happen
  // throughout the run.
  EXPECT_GE(refreshes, 120) << "the screen follows the run at a steady rate, not only at its end";

  // The last total set was held; the flush writes it at tick 10000, after the loop.
  view.FlushProgress();
  std::vector<std::wstring> totals;
  for (const std::wstring& write : screen.writes) {
    if (write.find(L": total ") != std::wstring::npos) totals.push_back(write);
  }
  EXPECT_EQ(totals.back(), L"10000: total 10000/10000") << "the phase's end shows its last state";
}

}  // namespace
}  // namespace mv::test

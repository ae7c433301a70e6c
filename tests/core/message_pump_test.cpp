/*
 * Tests the message pump's throttling, sleeping and pausing. It uses a scripted view that counts
 * message rounds and a test clock that moves only when advanced or when the pump sleeps. Two small
 * run helpers are also covered: error text formatting and warning recording.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "app/report/run_record.h"
#include "common/message_pump.h"
#include "common/run_control.h"
#include "common/sync_error.h"
#include "tests/support/scripted_run_view.h"
#include "tests/support/test_clock.h"

namespace mv::test {
namespace {

class Pump : public ::testing::Test {
 protected:
  ScriptedRunView view_;
  // The tick starts at 1000 ms, so the tests set LastTick and expected ticks relative to it.
  TestClock clock_{{.tickMs = 1000}};
  RunControl state_;
  MessagePump pump_{view_, clock_, state_};
};

TEST_F(Pump, ProcessesMessagesAtMostEverySeventyFiveMilliseconds) {
  state_.LastTick = 1000;
  EXPECT_FALSE(pump_.Pump());
  clock_.AdvanceTick(75);
  EXPECT_FALSE(pump_.Pump());
  // After 76 ms the gap exceeds 75, so messages run and LastTick moves to the current tick, 1000 +
  // 76 = 1076.
  clock_.AdvanceTick(1);
  EXPECT_TRUE(pump_.Pump());
  EXPECT_EQ(state_.LastTick, 1076u);
  EXPECT_FALSE(pump_.Pump());
  EXPECT_EQ(view_.messageRounds, 1);
}

TEST_F(Pump, PumpedSleepWaitsWholeRoundsOfOneHundredMilliseconds) {
  // 1050 ms is handled as 10 rounds of 100 ms and the leftover 50 ms is not slept, so the clock
  // ends at 1000 + 1000 = 2000.
  pump_.PumpedSleep(1050);
  EXPECT_EQ(view_.messageRounds, 10);
  EXPECT_EQ(clock_.TickMs(), 2000u);
}

TEST_F(Pump, APauseHoldsUntilResumedOrCancelled) {
  state_.PauseSynchronisation = true;
  view_.onMessages = [&] {
    if (view_.messageRounds == 3) state_.PauseSynchronisation = false;
  };
  pump_.WaitWhilePaused();
  EXPECT_EQ(view_.messageRounds, 3);

  state_.PauseSynchronisation = true;
  view_.onMessages = [&] { state_.CancelSynchronisation = true; };
  pump_.WaitWhilePaused();
  EXPECT_EQ(view_.messageRounds, 4) << "cancelling ends a pause";
  EXPECT_TRUE(state_.PauseSynchronisation);
}

TEST(SyncError, FormatsApiMessageAndSignedCode) {
  EXPECT_EQ((TSyncError{L"CreateFileW", 5, L"Zugriff verweigert"}.Format()), L"CreateFileW: Zugriff verweigert [Code 5]");
  // The code is printed as a signed 32-bit value: 0x80070005 shows as -2147024891.
  EXPECT_EQ((TSyncError{L"ReadFile", 0x80070005u, L"x"}.Format()), L"ReadFile: x [Code -2147024891]");
}

TEST(RunRecordWarnings, GoIntoBothListsAndMarkTheRun) {
  RunRecord state;
  state.RecordWarning(L"Fehler: \"a.txt\"");
  EXPECT_EQ(state.ErrorFiles, std::deque<std::wstring>{L"Fehler: \"a.txt\""});
  EXPECT_EQ(state.MailReport, std::vector<std::wstring>(state.ErrorFiles.begin(), state.ErrorFiles.end()));
  EXPECT_TRUE(state.WarningsEx);
}

}  // namespace
}  // namespace mv::test

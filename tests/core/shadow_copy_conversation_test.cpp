/*
 * Tests the talk with a shadow-copy helper process, which runs entirely through values under one
 * registry key. ConnectVSS writes a request, starts the helper and waits in message rounds for its
 * answer. CloseLeftOverShadowCopy and ReleaseShadowCopy tell an earlier request to finish and then
 * clear its values. The fixture wires an in-memory registry, a scripted view, a test clock and a
 * RunProgress pump into the conversation. A per-round script hook lets each test change the
 * helper's registry answers or cancel at a chosen round, and a guard in the same hook cancels a
 * wait that runs on too long.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/fs/shadow_copy_conversation.h"
#include "app/run/run_progress.h"
#include "common/shadow_handshake.h"
#include "tests/support/memory_registry.h"
#include "tests/support/scripted_run_view.h"
#include "tests/support/test_clock.h"

namespace mv::test {
namespace {

// A helper process whose presence the test switches; its registry answers
// are scripted through the view's message rounds.
class ScriptedHelper final : public ShadowHelperProcess {
 public:
  // Counts the call and takes the presence chosen beforehand. It then runs onStart, so a test sees
  // the registry exactly as the helper would find it at start.
  void Start() override {
    ++starts;
    running = runsAfterStart;
    if (onStart) onStart();
  }
  bool IsRunning() override { return running; }

  // False models a helper that never shows up after Start, which is the "Missing" and
  // "SeenOnlyAfterTheWait" cases.
  bool runsAfterStart = true;
  bool running = false;
  int starts = 0;
  std::function<void()> onStart;
};

// The number of message rounds after which the fixture fails the test and cancels, so a wait that
// never ends cannot hang the suite.
constexpr int kGiveUpRounds = 1000;

class ShadowConversation : public ::testing::Test {
 protected:
  ShadowConversation() {
    registry_.CreateKey(kProgramKey);
    // The action texts the tests compare against: 267 while the snapshot is requested (see
    // WritesTheWholeRequest…), and 266 while a left-over helper is awaited.
    strings_.Set(266, L"Warten auf das Ende");
    strings_.Set(267, L"Schattenkopie wird erstellt");
    // Runs once per message round. The script runs first, so a cancel or answer it sets is seen in
    // the same round, and the guard checks the round count after it.
    view_.onMessages = [this] {
      if (script_) script_(view_.messageRounds);
      if (view_.messageRounds > kGiveUpRounds) {
        ADD_FAILURE() << "the wait did not end";
        // Ends the runaway wait through the code under test's own cancel path instead of aborting
        // the test process.
        run_.CancelSynchronisation = true;
      }
    };
  }

  std::optional<std::uint32_t> Dword(const wchar_t* name) { return registry_.ReadDword(kProgramKey, name); }
  std::optional<std::wstring> Text(const wchar_t* name) { return registry_.ReadText(kProgramKey, name); }
  void SetDword(const wchar_t* name, std::uint32_t value) { registry_.WriteDword(kProgramKey, name, value); }
  void SetText(const wchar_t* name, const std::wstring& value) { registry_.WriteText(kProgramKey, name, value); }
  void Answer(ShadowResponse response) { SetDword(kVssResponseValue, static_cast<std::uint32_t>(response)); }

  // The message round in which the helper is first asked about after its start.
  int RoundsBeforeWait() const { return 1 + 5; }

  MemoryRegistry registry_;
  ScriptedRunView view_;
  TestClock clock_{{.tickMs = 10'000}};
  RunState run_;
  // pump_ takes view_, clock_ and run_, and conversation_ takes pump_, strings_ and helper_.
  // Members are initialised in declaration order, so this order must be kept.
  RunProgress pump_{view_, clock_, run_};
  LangStrings strings_;
  ScriptedHelper helper_;
  ShadowCopyConversation conversation_{registry_, pump_, strings_, helper_, L"C:\\Users\\u\\AppData"};
  ShadowCopyState shadow_;
  std::function<void(int round)> script_;
};

// Leaves a stale finished flag and snapshot root behind to prove that both are reset before Start.
TEST_F(ShadowConversation, WritesTheWholeRequestBeforeTheHelperStarts) {
  SetText(kVssSnapshotDirValue, L"stale\\");
  SetDword(kVssSyncFinishedValue, 1);
  // Every value of the request must already be in place when the helper starts: finished 0,
  // running 1, response 0, drive and log path written, and the root emptied. Pause must be off and
  // exactly one action text shown.
  helper_.onStart = [this] {
    EXPECT_EQ(Dword(kVssSyncFinishedValue), 0u);
    EXPECT_EQ(Dword(kVssRunningValue), 1u);
    EXPECT_EQ(Dword(kVssResponseValue), 0u);
    EXPECT_EQ(Text(kVssLogValue), L"C:\\Users\\u\\AppData\\vssclient.log");
    EXPECT_EQ(Text(kVssDriveValue), L"D:\\");
    EXPECT_EQ(Text(kVssSnapshotDirValue), L"");
    EXPECT_FALSE(view_.pauseEnabled) << "Pause is disabled before the helper starts";
    EXPECT_EQ(view_.actionTexts, std::vector<std::wstring>{L"Schattenkopie wird erstellt"});
    // The helper vanishes at once, so ConnectVSS returns after Start without a long wait.
    helper_.running = false;
  };
  conversation_.ConnectVSS(L"D:\\", shadow_);
  EXPECT_EQ(helper_.starts, 1);
}

TEST_F(ShadowConversation, UsesTheSnapshotOnceTheHelperAnswersReady) {
  std::vector<bool> pauseDuringWait;
  script_ = [&](int round) {
    pauseDuringWait.push_back(view_.pauseEnabled);
    // The helper answers in the third round of the wait. The root is written before Ready, as a
    // real helper would do.
    if (round == RoundsBeforeWait() + 3) {
      SetText(kVssSnapshotDirValue, L"\\\\?\\GLOBALROOT\\Device\\HarddiskVolumeShadowCopy7");
      Answer(ShadowResponse::Ready);
    }
  };
  const std::uint64_t startTick = clock_.TickMs();
  conversation_.ConnectVSS(L"D:\\", shadow_);

  EXPECT_TRUE(shadow_.VSSRunning);
  EXPECT_EQ(shadow_.VSSDrive, L"D:\\");
  EXPECT_EQ(shadow_.VSSSnapshotDir, L"\\\\?\\GLOBALROOT\\Device\\HarddiskVolumeShadowCopy7\\")
      << "the root gets the backslash the source path is appended to";
  // Pause stays disabled in every round of the wait and is enabled before
  // the messages after it are processed.
  std::vector<bool> expectedPause(pauseDuringWait.size(), false);
  // Only the last recorded round comes after the wait, and it is the only one with pause enabled.
  expectedPause.back() = true;
  EXPECT_EQ(pauseDuringWait, expectedPause);
  EXPECT_EQ(clock_.TickMs() - startTick, 500u + 3 * 100u) << "500 ms grace, then 100 ms rounds";
  EXPECT_EQ(Dword(kVssSyncFinishedValue), 0u) << "the snapshot stays wanted";
  EXPECT_EQ(helper_.starts, 1);
}

// The ways a helper can make the wait end without a snapshot. A CorruptsRunning helper writes text
// where a DWORD is read, and an AppearsLate helper becomes present with a root written but without
// answering Ready.
enum class HelperAct { Nothing, Ends, ClearsRunning, CorruptsRunning, AnswersReadyWithoutDir, AppearsLate };

struct HelperBehaviour {
  const char* name;
  bool runsAfterStart;
  // For example, round 2 means message round RoundsBeforeWait() + 2 = 8.
  int round;  // the round of the wait, counted from its first, in which the helper acts
  HelperAct act;
};

class ShadowConversationRefusal : public ShadowConversation,
                                  public ::testing::WithParamInterface<HelperBehaviour> {
 protected:
  void Act(HelperAct act) {
    switch (act) {
      case HelperAct::Nothing: break;
      case HelperAct::Ends: helper_.running = false; break;
      case HelperAct::ClearsRunning: SetDword(kVssRunningValue, 0); break;
      case HelperAct::CorruptsRunning: SetText(kVssRunningValue, L"1"); break;
      case HelperAct::AnswersReadyWithoutDir: Answer(ShadowResponse::Ready); break;
      case HelperAct::AppearsLate:
        // Seen only now, having written its root but not yet answered Ready.
        helper_.running = true;
        SetText(kVssSnapshotDirValue, L"S:\\snap\\");
        break;
    }
  }
};

// Every case must leave the shadow state empty with pause enabled, and stop no later than one
// round after the helper acts.
TEST_P(ShadowConversationRefusal, EndsTheWaitWithoutASnapshot) {
  const HelperBehaviour& behaviour = GetParam();
  helper_.runsAfterStart = behaviour.runsAfterStart;
  script_ = [&](int round) {
    if (round == RoundsBeforeWait() + behaviour.round) Act(behaviour.act);
  };
  conversation_.ConnectVSS(L"E:\\", shadow_);

  EXPECT_FALSE(shadow_.VSSRunning);
  EXPECT_EQ(shadow_.VSSDrive, L"");
  EXPECT_EQ(shadow_.VSSSnapshotDir, L"");
  EXPECT_TRUE(view_.pauseEnabled);
  // For example, for "Ends" at round 2 the bound is 6 + 2 + 1 = 9 rounds.
  EXPECT_LE(view_.messageRounds, RoundsBeforeWait() + behaviour.round + 1) << "the wait ended at once";
}

// A helper seen only when the wait had already ended runs without having
// answered Ready, and a "VSSRunning" that is not a Boolean reads as cleared.
INSTANTIATE_TEST_SUITE_P(Helpers, ShadowConversationRefusal,
                         ::testing::Values(HelperBehaviour{"Missing", false, 0, HelperAct::Nothing},
                                           HelperBehaviour{"Ends", true, 2, HelperAct::Ends},
                                           HelperBehaviour{"ClearsRunning", true, 2, HelperAct::ClearsRunning},
                                           HelperBehaviour{"CorruptsRunning", true, 1, HelperAct::CorruptsRunning},
                                           HelperBehaviour{"ReadyWithoutDir", true, 2, HelperAct::AnswersReadyWithoutDir},
                                           HelperBehaviour{"SeenOnlyAfterTheWait", false, 1, HelperAct::AppearsLate}),
                         [](const ::testing::TestParamInfo<HelperBehaviour>& param) {
                           // Uses the case name as the test suffix, for example
                           // Helpers/ShadowConversationRefusal.EndsTheWaitWithoutASnapshot/Ends.
                           return std::string(param.param.name);
                         });

// A cancel in the fourth round of the wait must end it right there (6 + 4 + 1 = 11 rounds) and set
// the finished flag, so the helper can let go of the snapshot.
TEST_F(ShadowConversation, CancelDuringTheWaitTellsTheHelperToFinish) {
  script_ = [&](int round) {
    if (round == RoundsBeforeWait() + 4) run_.CancelSynchronisation = true;
  };
  conversation_.ConnectVSS(L"D:\\", shadow_);

  EXPECT_FALSE(shadow_.VSSRunning);
  EXPECT_EQ(Dword(kVssSyncFinishedValue), 1u);
  EXPECT_TRUE(view_.pauseEnabled);
  EXPECT_EQ(view_.messageRounds, RoundsBeforeWait() + 4 + 1) << "no further round after the cancel";
}

// Ready and a cancel arrive in the same round, and the cancel takes precedence.
TEST_F(ShadowConversation, ACancelArrivingWithTheAnswerUsesNoSnapshot) {
  script_ = [&](int round) {
    if (round != RoundsBeforeWait() + 1) return;
    SetText(kVssSnapshotDirValue, L"S:\\snap\\");
    Answer(ShadowResponse::Ready);
    run_.CancelSynchronisation = true;
  };
  conversation_.ConnectVSS(L"D:\\", shadow_);
  EXPECT_FALSE(shadow_.VSSRunning);
}

// Two refusals before Start: a missing key, which ConnectVSS must not recreate, and a request
// whose writes begin to fail after the third.
TEST_F(ShadowConversation, WithoutTheProgramKeyOrWhenTheRequestCannotBeWrittenTheHelperIsNotStarted) {
  registry_.DeleteTree(kProgramKey);
  conversation_.ConnectVSS(L"D:\\", shadow_);
  EXPECT_EQ(helper_.starts, 0);
  EXPECT_FALSE(registry_.KeyExists(kProgramKey)) << "the key is not created";
  EXPECT_FALSE(shadow_.VSSRunning);

  registry_.CreateKey(kProgramKey);
  registry_.FailWritesAfter(3);
  conversation_.ConnectVSS(L"D:\\", shadow_);
  EXPECT_EQ(helper_.starts, 0);
  EXPECT_FALSE(shadow_.VSSRunning);
}

// Sets up a request as an earlier run would leave it, so the cleanup at start can be tested.
class LeftOverShadowCopy : public ShadowConversation {
 protected:
  // Writes all six request values. Only `running` decides whether a helper counts as still at
  // work.
  void LeaveRequest(bool running) {
    SetDword(kVssRunningValue, running ? 1 : 0);
    SetDword(kVssSyncFinishedValue, 0);
    SetDword(kVssResponseValue, 4);
    SetText(kVssDriveValue, L"C:\\");
    SetText(kVssSnapshotDirValue, L"S:\\snap\\");
    SetText(kVssLogValue, L"C:\\log\\vssclient.log");
  }
  // After cleanup, Running reads 0 and the other four values are gone. SyncFinished is left to
  // each test, because it differs between them.
  void ExpectRequestCleared() {
    EXPECT_EQ(Dword(kVssRunningValue), 0u);
    for (const wchar_t* name : {kVssDriveValue, kVssSnapshotDirValue, kVssResponseValue, kVssLogValue}) {
      EXPECT_FALSE(registry_.ValueExists(kProgramKey, name)) << name;
    }
  }
};

// The finished flag must already be 1 in the first round. The wait lasts until the helper's
// process ends in round 3, with the waiting text shown each round.
TEST_F(LeftOverShadowCopy, IsToldToFinishAndAwaitedWhileItsProcessRuns) {
  LeaveRequest(true);
  helper_.running = true;
  script_ = [&](int round) {
    EXPECT_EQ(Dword(kVssSyncFinishedValue), 1u) << "signalled before the wait";
    if (round == 3) helper_.running = false;
  };
  conversation_.CloseLeftOverShadowCopy();

  EXPECT_EQ(view_.messageRounds, 3);
  EXPECT_EQ(view_.actionTexts, std::vector<std::wstring>(3, L"Warten auf das Ende"));
  EXPECT_EQ(Dword(kVssSyncFinishedValue), 1u);
  ExpectRequestCleared();
}

// A cancel in round 2 cuts the wait short, but the request values are still cleared.
TEST_F(LeftOverShadowCopy, CancelStopsTheWaitButStillClearsTheRequest) {
  LeaveRequest(true);
  helper_.running = true;
  script_ = [&](int round) {
    if (round == 2) run_.CancelSynchronisation = true;
  };
  conversation_.CloseLeftOverShadowCopy();
  EXPECT_EQ(view_.messageRounds, 2);
  ExpectRequestCleared();
}

// With Running at 0 there is no signal and no wait, yet the values are still cleared. Without the
// key, the cleanup creates it and writes only Running.
TEST_F(LeftOverShadowCopy, NothingLeftOverMeansNoSignalAndNoWait) {
  LeaveRequest(false);
  helper_.running = true;
  conversation_.CloseLeftOverShadowCopy();
  EXPECT_EQ(view_.messageRounds, 0);
  EXPECT_EQ(Dword(kVssSyncFinishedValue), 0u);
  ExpectRequestCleared();

  registry_.DeleteTree(kProgramKey);
  conversation_.CloseLeftOverShadowCopy();
  EXPECT_EQ(view_.messageRounds, 0);
  EXPECT_FALSE(registry_.ValueExists(kProgramKey, kVssSyncFinishedValue));
  EXPECT_EQ(Dword(kVssRunningValue), 0u) << "the key is created and the value written";
}

// Release only signals the helper and returns without waiting. It deletes drive, root and
// response, but keeps the log path and the Running flag.
TEST_F(ShadowConversation, ReleaseSignalsTheHelperAndKeepsOnlyTheLogPath) {
  SetDword(kVssRunningValue, 1);
  SetDword(kVssSyncFinishedValue, 0);
  SetDword(kVssResponseValue, 4);
  SetText(kVssDriveValue, L"C:\\");
  SetText(kVssSnapshotDirValue, L"S:\\snap\\");
  SetText(kVssLogValue, L"C:\\log\\vssclient.log");
  shadow_ = {true, true, L"C:\\", L"S:\\snap\\"};
  helper_.running = true;

  conversation_.ReleaseShadowCopy(shadow_);

  EXPECT_FALSE(shadow_.VSSRunning);
  EXPECT_EQ(view_.messageRounds, 0) << "the release does not wait for the helper";
  EXPECT_EQ(Dword(kVssSyncFinishedValue), 1u);
  EXPECT_EQ(Dword(kVssRunningValue), 1u) << "the helper clears it when it ends";
  EXPECT_EQ(Text(kVssLogValue), L"C:\\log\\vssclient.log");
  for (const wchar_t* name : {kVssDriveValue, kVssSnapshotDirValue, kVssResponseValue}) {
    EXPECT_FALSE(registry_.ValueExists(kProgramKey, name)) << name;
  }

  registry_.DeleteTree(kProgramKey);
  conversation_.ReleaseShadowCopy(shadow_);
  EXPECT_EQ(Dword(kVssSyncFinishedValue), 1u) << "a missing key is created";
}

}  // namespace
}  // namespace mv::test

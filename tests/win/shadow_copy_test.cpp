/*
 * Drives the registry conversation between ShadowCopyConversation and the shadow-copy helper
 * process. Most tests run the helper in a test mode that serves a prepared folder as its snapshot.
 * Each test starts with the conversation values deleted and no helper running, and TearDown sets
 * the sync-finished value so that any remaining helper ends, then waits for it to exit. ConnectVSS
 * starts the helper and waits through RunProgress until it answers, filling ShadowCopyState;
 * ReleaseShadowCopy and CloseLeftOverShadowCopy tell it to finish. The checks cover the registry
 * values left behind, the helper's log file and whether the process is still running.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/fs/shadow_copy_conversation.h"
#include "app/fs/shadow_copy_win.h"
#include "app/run/run_progress.h"
#include "common/clock_win.h"
#include "common/path_text.h"
#include "common/reg_values.h"
#include "common/registry_win.h"
#include "common/shadow_handshake.h"
#include "tests/support/file_bytes_win.h"
#include "tests/support/scripted_run_view.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

constexpr wchar_t kSnapshotFile[] = L"Data\\a.txt";
constexpr char kSnapshotContent[] = "snapshot content";

// Checks the condition every 50 ms. It returns true as soon as the condition holds, or false once
// timeoutMs has passed; 10'000 allows about 200 checks.
bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
  const ULONGLONG end = GetTickCount64() + timeoutMs;
  while (!condition()) {
    if (GetTickCount64() > end) return false;
    Sleep(50);
  }
  return true;
}

// The conversation with the built shadowhost64.exe in its test mode, on the
// prefix's real registry: a prepared folder stands in as the snapshot.
class ShadowHost : public ::testing::Test {
 protected:
  void SetUp() override {
    // Values left by a crashed earlier test are deleted so they cannot steer this one.
    ClearConversationValues();
    // These texts are for string numbers 266 and 267. The connect test expects the 267 text as the
    // first action text shown.
    strings_.Set(266, L"Warten auf das Ende der Schattenkopie");
    strings_.Set(267, L"Schattenkopie wird erstellt");
    snapshotDir_ = MakeTestFolder(L"shadow-snapshot");
    appDataDir_ = MakeTestFolder(L"shadow-appdata");
    CreateDirectoryW((snapshotDir_ + L"Data").c_str(), nullptr);
    // The file the tests later read back through the snapshot folder.
    std::ofstream(std::filesystem::path(snapshotDir_ + kSnapshotFile), std::ios::binary) << kSnapshotContent;
    // A leftover helper would answer in place of the one this test starts.
    ASSERT_FALSE(IsVssHelperRunning()) << "a helper of an earlier test still runs";
  }

  void TearDown() override {
    // A helper that is still there is told to finish; it must end by itself.
    values_.SetBool(kVssSyncFinishedValue, true);
    EXPECT_TRUE(WaitUntil([] { return !IsVssHelperRunning(); }, 10'000)) << "the helper did not end";
    ClearConversationValues();
  }

  void ClearConversationValues() {
    // The key is created first so the deletions work even on a registry that lacks it.
    registry_.CreateKey(kProgramKey);
    for (const wchar_t* name : {kVssRunningValue, kVssSyncFinishedValue, kVssResponseValue, kVssDriveValue,
                                kVssSnapshotDirValue, kVssLogValue}) {
      registry_.DeleteValue(kProgramKey, name);
    }
  }

  // The helper in test mode, serving `folder` after `delayMs`.
  ShadowHostProcess TestHelper(const std::wstring& folder, std::uint32_t delayMs = 0) {
    // The folder is passed without its closing backslash, which would otherwise stand directly
    // before the closing quote in the command line.
    return ShadowHostProcess(ProgramDir(), L"/testsnapshot \"" + WithoutTrailingBackslash(folder) +
                                               L"\" /testdelay " + std::to_wstring(delayMs));
  }

  ShadowCopyConversation Conversation(ShadowHelperProcess& helper) {
    // Each call builds a new conversation on the same registry, pump and helper. Connect and
    // release need not share one object, since the state travels in shadow_ and the registry.
    return ShadowCopyConversation(registry_, pump_, strings_, helper, appDataDir_);
  }

  // The helper writes its log into appDataDir_.
  std::string HelperLog() { return ReadFileBytes(appDataDir_ + kVssLogFileName); }

  Win32Registry registry_;
  RegValues values_{registry_, kProgramKey};
  ScriptedRunView view_;
  Win32Clock clock_;
  RunState run_;
  RunProgress pump_{view_, clock_, run_};
  LangStrings strings_;
  ShadowCopyState shadow_;
  std::wstring snapshotDir_;
  std::wstring appDataDir_;
};

TEST_F(ShadowHost, ServesTheSnapshotUntilReleasedAndThenEnds) {
  ShadowHostProcess helper = TestHelper(snapshotDir_);
  Conversation(helper).ConnectVSS(L"C:\\", shadow_);

  ASSERT_TRUE(shadow_.VSSRunning);
  EXPECT_EQ(shadow_.VSSDrive, L"C:\\");
  EXPECT_EQ(shadow_.VSSSnapshotDir, snapshotDir_);
  // The snapshot folder is the prepared folder, so the prepared file reads back unchanged.
  EXPECT_EQ(ReadFileBytes(shadow_.VSSSnapshotDir + kSnapshotFile), kSnapshotContent);
  EXPECT_EQ(values_.Int(kVssResponseValue), 4);
  EXPECT_EQ(values_.Bool(kVssRunningValue), true);
  EXPECT_EQ(view_.actionTexts.front(), L"Schattenkopie wird erstellt");
  EXPECT_TRUE(view_.pauseEnabled);

  // The helper holds the snapshot while the run goes on.
  Sleep(300);
  EXPECT_TRUE(IsVssHelperRunning());

  // The release goes through a new conversation object and relies only on shadow_ and the
  // registry.
  Conversation(helper).ReleaseShadowCopy(shadow_);
  EXPECT_FALSE(shadow_.VSSRunning);
  ASSERT_TRUE(WaitUntil([] { return !IsVssHelperRunning(); }, 10'000)) << "the helper did not end after the release";
  // When the helper ends, it removes the drive, snapshot-folder and response values itself.
  EXPECT_EQ(values_.Bool(kVssRunningValue), false) << "the helper clears it when it ends";
  EXPECT_EQ(values_.Bool(kVssSyncFinishedValue), true);
  for (const wchar_t* name : {kVssDriveValue, kVssSnapshotDirValue, kVssResponseValue}) {
    EXPECT_FALSE(values_.Exists(name)) << "left behind: " << std::string(name, name + wcslen(name));
  }
  // The log value holds the full path of the helper's log in the app-data folder.
  EXPECT_EQ(values_.Text(kVssLogValue), appDataDir_ + L"vssclient.log");
  const std::string log = HelperLog();
  EXPECT_NE(log.find("Snapshot ready"), std::string::npos) << log;
  EXPECT_NE(log.find("Snapshot released"), std::string::npos) << log;
}

TEST_F(ShadowHost, CancelDuringTheWaitEndsItAndTheHelperFinishes) {
  // A 30-second delay keeps the helper waiting, so the cancel falls inside the wait.
  ShadowHostProcess helper = TestHelper(snapshotDir_, 30'000);
  int waitRounds = 0;
  view_.onMessages = [&] {
    // Rounds count only while the helper process exists, so the cancel comes on the third such
    // round.
    if (IsVssHelperRunning() && ++waitRounds == 3) run_.CancelSynchronisation = true;
  };
  const ULONGLONG start = GetTickCount64();
  Conversation(helper).ConnectVSS(L"C:\\", shadow_);

  EXPECT_FALSE(shadow_.VSSRunning);
  EXPECT_EQ(values_.Bool(kVssSyncFinishedValue), true);
  EXPECT_TRUE(WaitUntil([] { return !IsVssHelperRunning(); }, 10'000)) << "the helper ignored the cancel";
  // Ending well under 20 seconds shows the helper stopped long before its 30-second delay ran out.
  EXPECT_LT(GetTickCount64() - start, 20'000u) << "the helper waited out its delay";
  EXPECT_EQ(values_.Bool(kVssRunningValue), false);
  // The snapshot-folder value may exist, but then it must be empty.
  EXPECT_FALSE(values_.Exists(kVssSnapshotDirValue) && !values_.TextOr(kVssSnapshotDirValue).empty())
      << "no snapshot was published";
}

// One refusal case: the drive passed to ConnectVSS, whether the served folder exists, and a phrase
// that must appear in the helper's log.
struct Refusal {
  const char* name;
  const wchar_t* drive;
  bool snapshotFolderExists;
  const char* logged;
};

class ShadowHostRefusal : public ShadowHost, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ShadowHostRefusal, EndsTheWaitWithoutASnapshot) {
  const Refusal& refusal = GetParam();
  const std::wstring folder = refusal.snapshotFolderExists ? snapshotDir_ : snapshotDir_ + L"missing\\";
  ShadowHostProcess helper = TestHelper(folder);
  Conversation(helper).ConnectVSS(refusal.drive, shadow_);

  EXPECT_FALSE(shadow_.VSSRunning);
  EXPECT_EQ(shadow_.VSSSnapshotDir, L"");
  EXPECT_EQ(values_.Int(kVssResponseValue), static_cast<int>(ShadowResponse::Refused));
  EXPECT_TRUE(WaitUntil([] { return !IsVssHelperRunning(); }, 10'000));
  EXPECT_EQ(values_.Bool(kVssRunningValue), false);
  const std::string log = HelperLog();
  EXPECT_NE(log.find(refusal.logged), std::string::npos) << log;
}

// The third argument names each case after Refusal::name, such as NetworkRoot.
INSTANTIATE_TEST_SUITE_P(Helper, ShadowHostRefusal,
                         ::testing::Values(Refusal{"MissingSnapshot", L"C:\\", false, "No snapshot: the folder"},
                                           Refusal{"NetworkRoot", L"\\\\srv\\share\\", true, "is not the root of a drive"},
                                           Refusal{"DriveWithoutBackslash", L"C:", true, "is not the root of a drive"}),
                         [](const ::testing::TestParamInfo<Refusal>& param) { return std::string(param.param.name); });

TEST_F(ShadowHost, AMissingHelperProgramEndsTheWaitAtOnce) {
  // The folder holds no helper program, so starting it fails at once.
  ShadowHostProcess helper(MakeTestFolder(L"shadow-no-helper"));
  const ULONGLONG start = GetTickCount64();
  Conversation(helper).ConnectVSS(L"C:\\", shadow_);
  EXPECT_FALSE(shadow_.VSSRunning);
  EXPECT_LT(GetTickCount64() - start, 5'000u);
  EXPECT_EQ(values_.Bool(kVssRunningValue), true) << "left for the run's clean-up";
}

TEST_F(ShadowHost, TheRealHelperServesAReadableSnapshotOrRefuses) {
  // The helper from the program folder, started without test switches.
  ShadowHostProcess helper(ProgramDir());
  Conversation(helper).ConnectVSS(L"C:\\", shadow_);

  if (shadow_.VSSRunning) {
    EXPECT_TRUE(PathExists(shadow_.VSSSnapshotDir + L"Windows")) << "the snapshot shows the drive's folders";
    EXPECT_EQ(values_.Int(kVssResponseValue), static_cast<int>(ShadowResponse::Ready));
  } else {
    EXPECT_EQ(values_.Int(kVssResponseValue), static_cast<int>(ShadowResponse::Refused));
  }
  // Wine's vssapi.dll lacks the backup-components entry point, so under Wine
  // the helper can only refuse; on Windows without administrator rights too.
  if (RunningUnderWine()) {
    EXPECT_FALSE(shadow_.VSSRunning);
    EXPECT_NE(HelperLog().find("No snapshot: "), std::string::npos) << HelperLog();
  }
  Conversation(helper).ReleaseShadowCopy(shadow_);
  // Waits longer here than for the test-mode helper.
  EXPECT_TRUE(WaitUntil([] { return !IsVssHelperRunning(); }, 30'000));
}

TEST_F(ShadowHost, AHelperLeftOverFromAnEarlierRunIsClosedBeforeProcessing) {
  ShadowHostProcess helper = TestHelper(snapshotDir_);
  Conversation(helper).ConnectVSS(L"C:\\", shadow_);
  ASSERT_TRUE(shadow_.VSSRunning);
  ASSERT_TRUE(IsVssHelperRunning());

  // The next run finds "VSSRunning" set, as after a crash of the earlier one.
  RunState nextRun;
  RunProgress nextPump(view_, clock_, nextRun);
  ShadowCopyConversation(registry_, nextPump, strings_, helper, appDataDir_).CloseLeftOverShadowCopy();

  EXPECT_FALSE(IsVssHelperRunning()) << "the clean-up returns only after the helper ended";
  EXPECT_EQ(values_.Bool(kVssSyncFinishedValue), true);
  EXPECT_EQ(values_.Bool(kVssRunningValue), false);
  for (const wchar_t* name : {kVssDriveValue, kVssSnapshotDirValue, kVssResponseValue, kVssLogValue}) {
    EXPECT_FALSE(values_.Exists(name));
  }
}

}  // namespace
}  // namespace mv::test

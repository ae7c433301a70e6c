// The update check of the running program against an HTTPS server on
// loopback (a Python script started through Wine), whose certificate is
// signed by a test authority trusted in the test prefix only: the panel's
// request and answer, the download into the updates folder, the refusal of a
// setup file that is too small or whose digest differs, the cancel, and the
// automatic check at most once a day.

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/ui/main_program_win.h"
#include "app/shell/ui/program_update.h"
#include "app/shell/update_server.h"
#include "common/language_files_win.h"
#include "common/reg_values.h"
#include "tests/support/file_bytes_win.h"
#include "tests/support/file_write_win.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_shell_opener.h"
#include "tests/support/test_authority_win.h"
#include "tests/support/test_clock.h"
#include "tests/support/test_main_program_win.h"
#include "tests/support/ui_test_win.h"
#include "tests/support/unix_command_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

// The script listens on this port, and the server value points the program to it as
// "localhost:18443".
constexpr int kPort = 18443;
// The test clock is set to this date in SetUp, and LastUpdateCheck is expected to hold it after a
// check. The timer test moves the clock 0.9 and 1.1 past it.
constexpr double kToday = 46000.5;

// Each prompt is recorded instead of shown. AskYesNo stores "title|text" and answers answerYes, so
// a test chooses whether the setup file is opened. Tests wait for warnings or questions to fill as
// the sign that a download has ended.
class ScriptedUpdatePrompts final : public UpdatePrompts {
 public:
  void RetryCancel(const std::wstring& text) override { retries.push_back(text); }
  void Warning(const std::wstring& text) override { warnings.push_back(text); }
  bool AskYesNo(const std::wstring& text, const std::wstring& title) override {
    questions.push_back(title + L"|" + text);
    return answerYes;
  }
  bool answerYes = false;
  std::vector<std::wstring> retries;
  std::vector<std::wstring> warnings;
  std::vector<std::wstring> questions;
};

class MainProgramUpdateTest : public UiTest {
 protected:
  // The authority is made once for the whole suite and trusted only under Wine. trusted_ stays
  // false otherwise, and SetUp skips before it checks trusted_.
  static void SetUpTestSuite() {
    if (RunningUnderWine()) trusted_ = authority_.MakeAndTrust(L"update-certificates", MV_MAIL_TEST_SCRIPTS);
  }
  static void TearDownTestSuite() { authority_.Untrust(); }

  // The folder is named after the test, so the served files, the ready marker, requests.log and
  // server.pid of one test never meet another's. Saving updates into updates_ is what gives the
  // downloaded file its place.
  void SetUp() override {
    UiTest::SetUp();
    if (IsSkipped()) return;
    if (!RunningUnderWine()) GTEST_SKIP() << "the loopback web server is a Unix program started through Wine";
    ASSERT_TRUE(trusted_) << "the test authority could not be made trusted";
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    folder_ = MakeTestFolder(L"main_program_update_" + std::wstring(test.begin(), test.end()));
    served_ = folder_ + L"served\\";
    updates_ = folder_ + L"updates\\";
    CreateDirectoryW(served_.c_str(), nullptr);
    RegValues values(registry_, kProgramKey);
    values.SetBool(L"Minimized", true);
    values.SetBool(L"SaveUpdates", true);
    values.SetText(L"UpdatesDir", updates_);
    values.SetText(kUpdateServerValue, L"localhost:" + std::to_wstring(kPort));
    clock_.SetDate(kToday);
  }

  // update_ goes before program_ because ProgramUpdate was built on *program_. The server is ended
  // through the pid file that StartServer wrote, and only if it was started.
  void TearDown() override {
    update_.reset();
    program_.reset();
    if (serverStarted_) RunUnixCommand("kill $(cat " + ShellQuoted(Unix(folder_) + "server.pid") + ")");
  }

  // The optional is dereferenced, so the path must have a Unix name. The trailing "/" lets callers
  // append file names directly.
  static std::string Unix(const std::wstring& path) { return *UnixNameOf(path) + "/"; }

  // The server runs in the background, with its output in server.log and its pid in server.pid. It
  // is given folder_ as --out and is expected to create "ready" there. The wait is at most 500 ×
  // 20 ms = 10 s, and a failure prints the server log. delayMs slows the answers and neverAnswer
  // leaves requests hanging.
  void StartServer(int delayMs = 0, bool neverAnswer = false) {
    const std::string out = Unix(folder_);
    RunUnixCommand("/usr/bin/python3 " + ShellQuoted(std::string(MV_MAIL_TEST_SCRIPTS) + "update_https_server.py") +
                   " --port " + std::to_string(kPort) + " --root " + ShellQuoted(Unix(served_)) + " --out " +
                   ShellQuoted(out) + " --cert " + ShellQuoted(authority_.UnixFolder() + "localhost.pem") +
                   " --key " + ShellQuoted(authority_.UnixFolder() + "localhost.key") + " --delay-ms " +
                   std::to_string(delayMs) + (neverAnswer ? " --never-answer" : "") + " > " + ShellQuoted(out + "server.log") + " 2>&1 & echo $! > " +
                   ShellQuoted(out + "server.pid"));
    // This flag is set before the wait, so TearDown ends the process even if "ready" never
    // appears.
    serverStarted_ = true;
    for (int wait = 0; wait < 500 && !PathExists(folder_ + L"ready"); ++wait) Sleep(20);
    ASSERT_TRUE(PathExists(folder_ + L"ready")) << ReadFileBytes(folder_ + L"server.log");
  }

  // A setup file of `sizeBytes` bytes on the server; returns its SHA-256 digest as sha256sum gives it.
  std::string ServeSetupFile(std::size_t sizeBytes) {
    WriteFileBytes(served_ + L"mirrovan.exe", std::string(sizeBytes, 'M'));
    RunUnixCommand("sha256sum " + ShellQuoted(Unix(served_) + "mirrovan.exe") + " | cut -c1-64 | tr -d '\\n' > " +
                   ShellQuoted(Unix(folder_) + "digest"));
    return ReadFileBytes(folder_ + L"digest");
  }

  // A foreign section with Version=9.999 comes first, so only the program's own section must be
  // read. Size is always "5 KB", whatever the served size, and the German news is HTML that the
  // first test expects as plain text.
  void ServeInformation(const std::string& version, const std::string& digest) {
    WriteFileBytes(served_ + L"update.ini", "[Other]\r\nVersion=9.999\r\n[Mirrovantica5]\r\nVersion=" + version +
                                                 "\r\nSize=5 KB\r\nSHA256=" + digest +
                                                 "\r\nNewsDE_Txt=<b>Neuigkeiten</b> &amp; mehr<br>Zeile\r\nNewsEN_Txt=News\r\n");
  }

  // ProgramUpdate is created after the program's Create and before CompleteStartup, with "5.300"
  // as the running version that the panel shows as thisVersion.
  void Start() {
    program_ = std::make_unique<MainProgram>(registry_, clock_, files_, shell_, TestProgramSetup(folder_));
    ASSERT_TRUE(program_->Create());
    update_ = std::make_unique<ProgramUpdate>(
        *program_, ProgramUpdateServices{registry_, clock_, shell_, prompts_, L"5.300", folder_});
    ASSERT_TRUE(update_->Create());
    ASSERT_TRUE(program_->CompleteStartup());
    PumpMessages();
  }

  // Processes messages until `done` holds or 20 s passed; returns `done`.
  static bool PumpUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < end) {
      PumpMessages();
      Sleep(10);
    }
    return done();
  }
  // This runs ms / 10 rounds of pumping and a 10 ms sleep, so 1500 gives 150 rounds, at least 1.5
  // s.
  static void PumpFor(int ms) {
    for (int i = 0; i < ms / 10; ++i) {
      PumpMessages();
      Sleep(10);
    }
  }

  // Each line the server appended becomes one element. A trailing newline ends the loop without an
  // empty element, because start reaches log.size(), and a missing or empty log gives no lines.
  std::vector<std::string> Requests() {
    std::vector<std::string> lines;
    const std::string log = ReadFileBytes(folder_ + L"requests.log");
    for (std::size_t start = 0; start < log.size();) {
      const std::size_t end = log.find('\n', start);
      lines.push_back(log.substr(start, end - start));
      start = end == std::string::npos ? log.size() : end + 1;
    }
    return lines;
  }

  // Shown in its page, whether or not the main window is on the screen.
  static bool Shown(const Window& window) {
    return (GetWindowLongPtrW(window.Handle(), GWL_STYLE) & WS_VISIBLE) != 0;
  }
  // State Shown means the information has arrived and the panel displays it.
  bool PanelAnswered() { return update_->State() == UpdateState::Shown; }
  std::wstring Str(Msg msg) { return program_->Strings().Str(msg); }

  static inline TestAuthority authority_;
  static inline bool trusted_ = false;
  std::wstring folder_;
  std::wstring served_;
  std::wstring updates_;
  MemoryRegistry registry_;
  TestClock clock_;
  // These are the program's real language files, so Str() gives exactly the texts the program
  // shows.
  ProfileLanguageFiles files_{ProgramDir()};
  RecordingShellOpener shell_;
  ScriptedUpdatePrompts prompts_;
  std::unique_ptr<MainProgram> program_;
  std::unique_ptr<ProgramUpdate> update_;
  bool serverStarted_ = false;
};

// 5.301 is greater than 5.300, so the download button shows. The label gap scales with DPI:
// MulDiv(5, 192, 96) = 10 at 192 DPI. The target name drops the dot: "5.301" gives
// "mirrovan5301.exe". Answering yes opens the target with the silent switches and requests the
// end.
TEST_F(MainProgramUpdateTest, NewerVersionIsShownDownloadedVerifiedAndInstalled) {
  ServeInformation("5.301", ServeSetupFile(5000));
  StartServer();
  Start();
  update_->ShowUpdatePanel();
  EXPECT_EQ(program_->Window().CurrentPage(), PageId::Update);
  EXPECT_TRUE(Shown(update_->Panel())) << "the panel fills its page";
  ASSERT_TRUE(PumpUntil([&] { return PanelAnswered(); }));
  UpdatePanel& panel = update_->Panel();
  EXPECT_EQ(panel.thisVersion.Text(), L"5.300");
  EXPECT_EQ(panel.netVersion.Text(), L"5.301");
  EXPECT_EQ(panel.status1.Text(), Str(Msg::VersionInfoReceived));
  EXPECT_EQ(panel.status2.Text(), Str(Msg::NewVersionAvailableSize) + L"5 KB" + Str(Msg::NewVersionSizeEnd));
  EXPECT_TRUE(Shown(panel.download));
  EXPECT_EQ(panel.news.Text(), L"Neuigkeiten & mehr\r\nZeile") << "the language button reads DE; HTML as text";
  const MainWindow& window = program_->Window();
  ASSERT_TRUE(Shown(window.labelUpdate));
  RECT version{};
  RECT label{};
  GetWindowRect(window.labelVersion.Handle(), &version);
  GetWindowRect(window.labelUpdate.Handle(), &label);
  EXPECT_EQ(label.left - version.right, MulDiv(5, static_cast<int>(GetDpiForWindow(window.Handle())), 96))
      << "the Update label 5 pixels right of the version label";
  EXPECT_EQ(RegValues(registry_, kProgramKey).Date(L"LastUpdateCheck"), kToday);
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Requests()[0], "/update.ini|KORVEX UpdInfo|Mirrovantica - Auto Update Wizard|*/*");

  prompts_.answerYes = true;
  update_->Download();
  ASSERT_TRUE(PumpUntil([&] { return !prompts_.questions.empty() || !prompts_.warnings.empty(); }));
  EXPECT_TRUE(prompts_.warnings.empty());
  const std::wstring target = updates_ + L"mirrovan5301.exe";
  EXPECT_EQ(update_->Target(), target);
  EXPECT_EQ(ReadFileBytes(target), std::string(5000, 'M'));
  ASSERT_EQ(prompts_.questions.size(), 1u);
  EXPECT_EQ(prompts_.questions[0], Str(Msg::InstallUpdate) + L"|" + Str(Msg::DownloadFinished) + L"\r" +
                                       Str(Msg::NewVersionCanBeInstalled) + L"\r\r" + Str(Msg::SetupFileSavedAs) +
                                       L"\r" + target + L"\r\r" + Str(Msg::ClosesForInstallation) + L"\r" +
                                       Str(Msg::StartInstallationNow));
  ASSERT_EQ(shell_.opened.size(), 1u);
  EXPECT_EQ(shell_.opened[0], std::make_pair(target, std::wstring(L"/SP- /silent /noicons")));
  EXPECT_TRUE(program_->EndRequested());
  ASSERT_EQ(Requests().size(), 2u);
  EXPECT_EQ(Requests()[1], "/mirrovan.exe|KORVEX UpdInfo|Mirrovantica - Update Wizard|*/*");
}

// The offered "5.3" against the running "5.300" is expected to count as not newer: no download
// button, no news, no Update label.
TEST_F(MainProgramUpdateTest, OfferedVersionThatIsNotGreaterShowsNoUpdate) {
  ServeInformation("5.3", ServeSetupFile(5000));
  StartServer();
  Start();
  update_->ShowUpdatePanel();
  ASSERT_TRUE(PumpUntil([&] { return PanelAnswered(); }));
  EXPECT_EQ(update_->Panel().netVersion.Text(), L"5.3");
  EXPECT_EQ(update_->Panel().status2.Text(), Str(Msg::LatestVersionInUse));
  EXPECT_FALSE(Shown(update_->Panel().download));
  EXPECT_EQ(update_->Panel().news.Text(), L"");
  EXPECT_FALSE(Shown(program_->Window().labelUpdate));
}

// Loading another language while the answer is shown takes the panel back to Idle and the job list
// page. The status is reset to the searching text in the newly loaded language.
TEST_F(MainProgramUpdateTest, SwitchingTheLanguageCancelsThePanel) {
  ServeInformation("5.301", ServeSetupFile(5000));
  StartServer();
  Start();
  update_->ShowUpdatePanel();
  ASSERT_TRUE(PumpUntil([&] { return PanelAnswered(); }));
  ASSERT_TRUE(Shown(update_->Panel().download));
  ASSERT_TRUE(program_->Language().Load(L"english"));
  EXPECT_EQ(update_->State(), UpdateState::Idle);
  EXPECT_EQ(program_->Window().CurrentPage(), PageId::JobList);
  EXPECT_FALSE(Shown(update_->Panel().download));
  EXPECT_EQ(update_->Panel().news.Text(), L"");
  EXPECT_EQ(update_->Panel().status1.Text(), Str(Msg::LookingForNewVersion)) << "in the new language";
}

// The server takes the request and never answers. Cancelling, asking again, cancelling again and
// destroying update_ must together take under 10 s, so none of them waits for the hanging request.
TEST_F(MainProgramUpdateTest, CancelDoesNotWaitForAServerThatStoppedAnswering) {
  StartServer(0, true);
  Start();
  update_->ShowUpdatePanel();
  ASSERT_TRUE(PumpUntil([&] { return Requests().size() == 1u; }));
  ASSERT_EQ(update_->State(), UpdateState::Requesting);
  const auto before = std::chrono::steady_clock::now();
  update_->Panel().cancel.Click();
  update_->ShowUpdatePanel();
  update_->Panel().cancel.Click();
  update_.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(10))
      << "neither a new request nor the end waits for the one that hangs";
  EXPECT_EQ(program_->Window().CurrentPage(), PageId::JobList);
}

// Two cases share one server. The first serves 2200 bytes whose digest matches. The second
// rewrites the 5000 bytes as 'X' after the digest was taken. Both must end with the DownloadFailed
// warning, no question, nothing opened and the target deleted.
TEST_F(MainProgramUpdateTest, SetupFilesThatAreTooSmallOrTamperedAreRefusedAndDeleted) {
  struct Case {
    const char* what;
    std::size_t servedBytes;
    bool tamper;  // the served file differs from the one the digest was made of
  };
  const Case cases[] = {{"2200 bytes, an error page", 2200, false}, {"a tampered file", 5000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ServeInformation("5.301", ServeSetupFile(c.servedBytes));
    if (c.tamper) WriteFileBytes(served_ + L"mirrovan.exe", std::string(c.servedBytes, 'X'));
    if (!serverStarted_) StartServer();
    // The recordings are cleared and the program is rebuilt each round, because the objects of the
    // previous round were reset at its end.
    prompts_ = {};
    prompts_.answerYes = true;
    Start();
    update_->ShowUpdatePanel();
    ASSERT_TRUE(PumpUntil([&] { return PanelAnswered(); }));
    update_->Download();
    ASSERT_TRUE(PumpUntil([&] { return !prompts_.warnings.empty() || !prompts_.questions.empty(); }));
    EXPECT_EQ(prompts_.warnings, std::vector<std::wstring>{Str(Msg::DownloadFailed)});
    EXPECT_TRUE(prompts_.questions.empty());
    EXPECT_TRUE(shell_.opened.empty());
    EXPECT_FALSE(PathExists(update_->Target())) << "nothing unverified is kept";
    update_.reset();
    program_.reset();
  }
}

// 400 KB served with a 50 ms delay arrive slowly enough to see progress and cancel before the end.
// The 1.5 s pump afterwards gives a late completion or error time to show a prompt.
TEST_F(MainProgramUpdateTest, CancelledDownloadShowsNoError) {
  ServeInformation("5.301", ServeSetupFile(400 * 1024));
  StartServer(50);
  Start();
  update_->ShowUpdatePanel();
  ASSERT_TRUE(PumpUntil([&] { return PanelAnswered(); }));
  update_->Download();
  ASSERT_TRUE(PumpUntil([&] { return update_->Panel().received.Text() != L"0" + Str(Msg::KilobytesReceived); }))
      << "progress is shown while the file arrives";
  update_->Panel().cancel.Click();
  EXPECT_EQ(program_->Window().CurrentPage(), PageId::JobList);
  EXPECT_EQ(update_->Panel().status1.Text(), Str(Msg::LookingForNewVersion));
  PumpFor(1500);
  EXPECT_TRUE(prompts_.warnings.empty());
  EXPECT_TRUE(prompts_.questions.empty());
}

// The first tick requests the information. The last check is 46000.5, and at 46001.4 (0.9 later)
// no request is expected, though the whole number changed, so the test expects the elapsed time to
// decide. At 46001.6 (1.1 later) the second request must come.
TEST_F(MainProgramUpdateTest, TimerTicksRequestTheInformationOnceADay) {
  ServeInformation("5.301", ServeSetupFile(5000));
  StartServer();
  Start();
  update_->OnTimerTick();
  ASSERT_TRUE(PumpUntil([&] { return update_->Info().NetVersion == L"5.301"; }));
  clock_.SetDate(kToday + 0.9);
  update_->OnTimerTick();
  PumpFor(1000);
  EXPECT_EQ(Requests().size(), 1u) << "the same day";
  clock_.SetDate(kToday + 1.1);
  update_->OnTimerTick();
  EXPECT_TRUE(PumpUntil([&] { return Requests().size() == 2u; })) << "a day later";
}

// With UpdNotify off and today's date as the last check, a tick must send nothing within 1 s.
TEST_F(MainProgramUpdateTest, NoRequestWhileTheOptionIsOff) {
  RegValues(registry_, kProgramKey).SetBool(L"UpdNotify", false);
  RegValues(registry_, kProgramKey).SetDate(L"LastUpdateCheck", kToday);
  ServeInformation("5.301", ServeSetupFile(5000));
  StartServer();
  Start();
  update_->OnTimerTick();
  PumpFor(1000);
  EXPECT_TRUE(Requests().empty());
}

}  // namespace
}  // namespace mv::test

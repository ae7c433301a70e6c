/*
 * Drives the real main program in a message loop with an in-memory registry, a test clock and
 * language files, and swaps the job runner for a recorder so runs can be counted by job text. Each
 * test first writes the job "Fotos" into the registry, then calls Start, which creates the
 * program, completes start-up and pumps messages so the hotkeys and folder watchers come up. The
 * tests cover three things: hotkeys measured against the open wizard and the job timer query,
 * folder changes flagged in the job, and a device broadcast that ends the wizard's USB wait.
 * Thread timers feed that modal wait from inside its own loop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/jobs/job_values.h"
#include "app/shell/ui/main_program_win.h"
#include "app/shell/ui/program_device_triggers.h"
#include "common/reg_values.h"
#include "tests/support/file_write_win.h"
#include "tests/support/memory_language_files.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_shell_opener.h"
#include "tests/support/test_clock.h"
#include "tests/support/usb_broadcast_win.h"
#include "tests/support/ui_test_win.h"
#include "tests/support/wine_win.h"
#include "tests/support/wizard_walk_win.h"
#include "tests/support/test_main_program_win.h"

namespace mv::test {
namespace {

// A USB device that is no storage device arrives: the system's enumeration
// knows no texts of it. The program's watcher window gets the broadcast.
void CALLBACK ArriveUnknownDevice(HWND, UINT, UINT_PTR id, DWORD) {
  // Thread timers repeat until killed, so the timer is killed first and the arrival happens only
  // once, even though the SendMessageW below runs more code inside the waiting loop.
  KillTimer(nullptr, id);
  // UsbBroadcast builds the bytes that the lParam of WM_DEVICECHANGE points at. The vector is a
  // local, so it lives until the synchronous SendMessageW below has returned.
  std::vector<std::byte> broadcast =
      UsbBroadcast(L"\\\\?\\USB#VID_0000&PID_0000#MV-UNBEKANNT#{a5dcbf10-6530-11d2-901f-00c04fb951ed}");
  // The watcher is found by its class name among message-only windows. The broadcast is sent
  // rather than posted, so the watcher handles the arrival before this callback returns, while the
  // wizard is still waiting.
  SendMessageW(FindWindowExW(HWND_MESSAGE, nullptr, L"MirrovanticaUsbWatcher", nullptr), WM_DEVICECHANGE,
               DBT_DEVICEARRIVAL, reinterpret_cast<LPARAM>(broadcast.data()));
}

// Gives up waiting when no arrival came through: the dialog's OK.
WizardAutomationPage* g_waitingPage = nullptr;
// This only matters if the arrival has not ended the wait within ten seconds. Clicking OK then
// closes the dialog, and the test tells the two endings apart by the label text.
void CALLBACK GiveUpWaiting(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  g_waitingPage->UsbDialog().buttonOk.Click();
}

// The main program with one job, recording the jobs it runs instead of
// running them.
class MainProgramAutomationTest : public UiTest {
 protected:
  void SetUp() override {
    // The test returns early when the base class skips it, so nothing is set up on a skipped run.
    UiTest::SetUp();
    if (IsSkipped()) return;
    // Str63 and Str65 are the only language entries the program gets.
    files_.files[L"deutsch"] = {{L"FormMain|Str63", L"Inaktiv"}, {L"FormMain|Str65", L"L\u00E4uft"}};
    // Creating the job's key makes "Fotos" a job that the program finds at start.
    registry_.CreateKey(job_.Path());
  }

  void Start() {
    // The program's data folder lies inside this test's own folder.
    program_ = std::make_unique<MainProgram>(registry_, clock_, files_, shell_, TestProgramSetup(folder_ + L"Daten\\"));
    // The runner records the text of each requested job instead of running it, so runs_ shows how
    // many runs a hotkey caused.
    program_->SetJobRunner([this](const JobRunRequest& run) { runs_.push_back(run.job.Text()); });
    // An ASSERT inside this void helper only returns from Start. The calling test keeps running
    // after a failure here.
    ASSERT_TRUE(program_->Create());
    ASSERT_TRUE(program_->CompleteStartup());
    // Pumping lets the messages posted during start-up run before the test inspects the program.
    PumpMessages();
  }
  // The hotkey id travels as the WPARAM of WM_HOTKEY. The result is whatever the main window
  // procedure answered.
  LRESULT PressHotkey(std::int32_t id) { return SendMessageW(program_->Window().Handle(), WM_HOTKEY, id, 0); }
  // Reads the id stored in the job's registry values. An empty result is what the tests treat as
  // no registered hotkey.
  std::optional<std::int32_t> HotkeyId() const { return job_.Int(jv::HotkeyID); }

  std::wstring folder_ = MakeTestFolder(L"main_program_automation");
  MemoryRegistry registry_;
  // The job's values are bound to the key path of the job named "Fotos". Make's result is
  // dereferenced directly, so the name must be one that Make accepts.
  RegValues job_{registry_, JobKeyPath(*JobName::Make(L"Fotos"))};
  TestClock clock_;
  MemoryLanguageFiles files_;
  RecordingShellOpener shell_;
  std::vector<std::wstring> runs_;
  std::unique_ptr<MainProgram> program_;
};

TEST_F(MainProgramAutomationTest, AHotkeyRunsItsJobUnlessTheWizardIsOpenOrTheJobTimerStandsStill) {
  // This job has its hotkey switched on and a combination text, so Start registers it.
  job_.SetBool(jv::Hotkey, true);
  job_.SetText(jv::HotkeyCombi, L"Strg+Alt+F8");
  Start();
  const std::optional<std::int32_t> id = HotkeyId();
  ASSERT_TRUE(id.has_value()) << "the hotkeys are registered at start";
  // The window procedure answers 0 and the runner records one run of "Fotos".
  EXPECT_EQ(PressHotkey(*id), 0);
  EXPECT_EQ(runs_, std::vector<std::wstring>{L"Fotos"});

  // The press below is sent straight to the window, so the program itself, not the missing
  // registration, must ignore it while the wizard is open.
  program_->Wizard().OpenForNew();
  EXPECT_EQ(HotkeyId(), std::nullopt) << "the open wizard holds no hotkeys";
  PressHotkey(*id);
  program_->Wizard().Wizard().Close();
  ASSERT_TRUE(HotkeyId().has_value()) << "closing the wizard registers them again";

  // From here on the job timer query answers false, so a press after the wizard has closed is
  // ignored too, and the total stays at one run.
  program_->SetJobTimerQuery([] { return false; });
  PressHotkey(*HotkeyId());
  EXPECT_EQ(runs_.size(), 1u) << "no run while the wizard was open or the timer stood still";

  // Shutdown removes the stored hotkey id.
  program_->Shutdown();
  EXPECT_EQ(HotkeyId(), std::nullopt) << "the end of the program unregisters them";
}

TEST_F(MainProgramAutomationTest, AChangeInAWatchedFolderIsRecordedInTheJobUntilTheProgramEnds) {
  const std::wstring watched = folder_ + L"Ordner1";
  ASSERT_TRUE(CreateDirectoryW(watched.c_str(), nullptr));
  job_.SetText(jv::Dir1, watched);
  // The test watches one folder without subfolders, with only the first folder's check on, so
  // exactly one watcher slot is expected.
  job_.SetBool(jv::SubDirs, false);
  job_.SetBool(jv::DwCheckDir1, true);
  job_.SetBool(jv::DwCheckDir2, false);
  Start();
  ASSERT_EQ(program_->Watchers().SlotCount(), 1u) << "loading the language starts the watchers";
  // About 300 ms of pumping gives the watcher time to start before the file is written, so the
  // change is not missed.
  for (int i = 0; i < 30; ++i) {
    PumpMessages();
    Sleep(10);
  }
  WriteFileBytes(watched + L"\\neu.txt", "x");
  // Polls for up to about three seconds until the watcher records the change in the job's
  // DwCheckFired value.
  for (int i = 0; i < 300 && !job_.Bool(jv::DwCheckFired).value_or(false); ++i) {
    PumpMessages();
    Sleep(10);
  }
  EXPECT_EQ(job_.Bool(jv::DwCheckFired), true);

  program_->Shutdown();
  // Shutdown stops every watcher, leaving no slots.
  EXPECT_EQ(program_->Watchers().SlotCount(), 0u);
}

TEST_F(MainProgramAutomationTest, AJobSavedInTheWizardIsWatchedAtOnce) {
  const std::wstring source = folder_ + L"Quelle";
  const std::wstring target = folder_ + L"Ziel";
  ASSERT_TRUE(CreateDirectoryW(source.c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryW(target.c_str(), nullptr));
  Start();
  // With no job at start there are no watchers.
  EXPECT_EQ(program_->Watchers().SlotCount(), 0u);

  program_->Wizard().OpenForNew();
  WizardPageSet& pages = program_->Wizard().Pages();
  pages.folders.editFolder1.SetText(source);
  pages.folders.editFolder2.SetText(target);
  // BM_CLICK goes through the button's own click handling, so the direction page sees the change
  // as if a user had clicked.
  SendMessageW(pages.direction.checkDown.Handle(), BM_CLICK, 0, 0);
  // Watching the second folder is what gives the saved job a watcher.
  pages.automation.checkDir2.SetChecked(true);
  pages.finalSettings.editName.SetText(L"Belege");
  // FinishWithNext steps through the pages. A wizard still open afterwards means saving failed.
  FinishWithNext(program_->Wizard().Wizard());
  ASSERT_FALSE(program_->Wizard().Wizard().IsOpen()) << "the job was not saved";
  // The save starts the watcher at once, without a restart.
  EXPECT_EQ(program_->Watchers().SlotCount(), 1u);
  EXPECT_EQ(program_->Watchers().WatchingCount(), 1u);
}

TEST_F(MainProgramAutomationTest, ADeviceThatArrivesWhileTheWizardWaitsForOneEndsTheWait) {
  // This is the text the label shows when the arrived device has no name.
  files_.files[L"deutsch"][L"FormMain|Str9"] = L"Unbekannt";
  Start();
  // Starting the triggers creates the watcher window that the broadcast is sent to.
  ProgramDeviceTriggers triggers(*program_);
  triggers.Start();
  program_->Wizard().OpenForNew();
  program_->SetJobTimerQuery([] { return false; });  // the open wizard holds the job timer
  WizardAutomationPage& page = program_->Wizard().Pages().automation;
  page.OpenPanel(AutomationPanel::System);
  g_waitingPage = &page;
  // Both timers are thread timers with no window. Their callbacks run from the modal loop that
  // OnCommand enters below.
  SetTimer(nullptr, 0, 300, ArriveUnknownDevice);
  const UINT_PTR giveUp = SetTimer(nullptr, 0, 10000, GiveUpWaiting);
  page.checkUsb.SetChecked(true);
  page.checkUsb.OnCommand(BN_CLICKED);  // waits in FormUsb until the dialog closes
  // If the arrival ended the wait first, this kills the give-up timer before it fires.
  KillTimer(nullptr, giveUp);

  EXPECT_FALSE(page.UsbDialog().IsModalRunning());
  EXPECT_FALSE(page.checkUsb.IsChecked()) << "a device without a name unticks the box";
  EXPECT_EQ(page.labelUsb.Text(), L"Unbekannt") << "the arrival, not OK, ended the wait";
  // Stopping the triggers destroys the watcher window.
  triggers.Stop();
  EXPECT_EQ(FindWindowExW(HWND_MESSAGE, nullptr, L"MirrovanticaUsbWatcher", nullptr), nullptr)
      << "the end of the program frees the watcher";
}

}  // namespace
}  // namespace mv::test

// The options page in a window: the controls show the stored options, apply
// stores them in its order (registrar, priority, header, save, home), cancel
// brings back the stored ones, a time difference that is no number stores
// nothing, and the browse, log, report and hooked buttons.

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "app/shell/ui/options_page.h"
#include "common/reg_values.h"
#include "tests/support/file_write_win.h"
#include "tests/support/memory_registry.h"
#include "tests/support/page_host_form_win.h"
#include "tests/support/recording_run_hooks.h"
#include "tests/support/recording_shell_opener.h"
#include "tests/support/scripted_options_prompts.h"
#include "tests/support/test_clock.h"
#include "tests/support/ui_test_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

constexpr wchar_t kProgramFolder[] = L"C:\\Programme\\Mirrovantica\\";

// Fixture that builds a host form and the options page wired to an in-memory registry, scripted
// prompts and a recording shell opener and program starter. The page's priority, header,
// mail-server and home callbacks push into the vectors and counters below, so each test can check
// which side effects apply or cancel caused, and how often.
class ProgramOptionsPageTest : public UiTest {
 protected:
  // Tests skipped by the UI fixture return here, so no window is made. Prompts and starter are
  // attached before the page is created. The host is created first because the page is made as its
  // child. Both are shown and messages are pumped so the controls have windows whose visibility
  // the tests can read.
  void SetUp() override {
    UiTest::SetUp();
    if (IsSkipped()) return;
    options_ = DefaultProgramOptions(appData_);
    page_.UsePrompts(prompts_);
    page_.UseStarter(starter_);
    ASSERT_TRUE(host_.Create(L"Host"));
    ASSERT_TRUE(page_.Create(host_.Handle()));
    page_.Show();
    host_.Show();
    PumpMessages();
  }

  // Stores the options as a previous apply did and opens the page.
  void OpenWith(const TProgramOptions& stored) {
    ASSERT_TRUE(SaveProgOptions(registry_, stored));
    options_ = stored;
    page_.OnOpened();
  }

  // Reads the options back from the in-memory registry with the fixture's clock and app-data
  // folder, so a test sees what apply wrote independent of options_.
  TProgramOptions Stored() { return LoadProgOptions(registry_, clock_, appData_); }

  std::wstring folder_ = MakeTestFolder(L"options_page");
  // Nothing creates this folder up front; tests that need it on disk create it, and the log test
  // relies on it being absent at first.
  std::wstring appData_ = folder_ + L"Daten\\";
  MemoryRegistry registry_;
  // A fixed date source, so loading options gives the same result on every run.
  TestClock clock_{{.dateSource = [] { return At(2026, 12, 14, 10, 0); }}};
  RecordingShellOpener shell_;
  RecordingProgramStarter starter_;
  ScriptedOptionsPrompts prompts_;
  TProgramOptions options_;
  // These record each callback the page makes; an empty vector or zero count means the page never
  // asked for that side effect.
  std::vector<ProcessPriority> prioritiesSet_;
  std::vector<bool> headerHidden_;
  int homeShown_ = 0;
  int mailServerShown_ = 0;
  PageHostForm host_{{1008, 704}};
  // Declared last so every member it refers to is already constructed; members are destroyed in
  // reverse order, so the page also goes first.
  OptionsPage page_{OptionsPageServices{
      .registry = registry_,
      .clock = clock_,
      .options = options_,
      .shell = shell_,
      .programFolder = kProgramFolder,
      .appDataDir = appData_,
      .setPriority = [this](ProcessPriority priority) { prioritiesSet_.push_back(priority); },
      .applyHideHeader = [this](bool hidden) { headerHidden_.push_back(hidden); },
      .showMailServer = [this] { ++mailServerShown_; },
      .showHome = [this] { ++homeShown_; }}};
};

// Selecting a later tab before opening shows that OnOpened returns to the first tab; autostart is
// visible and VSS is not, so they sit on different tabs.
TEST_F(ProgramOptionsPageTest, OpeningShowsTheOptionsOnTheFirstTab) {
  TProgramOptions stored = DefaultProgramOptions(appData_);
  stored.VerificationMethod = VerificationMethod::Sha512;
  stored.Buffersize = 65536;
  stored.ReportsCount = 50;
  stored.TimeDifference = 3500;
  stored.StartMinimized = true;
  page_.ShowTab(4);
  OpenWith(stored);
  EXPECT_EQ(page_.tabsOptions.SelectedTab(), 0);
  EXPECT_TRUE(IsWindowVisible(page_.checkAutostart.Handle()));
  EXPECT_FALSE(IsWindowVisible(page_.checkVss.Handle()));
  // SHA512 is stored as 1 and is the last item of the list.
  EXPECT_EQ(page_.comboVerificationMethod.SelectedIndex(), 3);
  EXPECT_EQ(page_.comboVerificationMethod.ItemText(3), L"SHA512");
  // Item 11 is 65536 and, as the apply test shows, item 0 is 32.
  EXPECT_EQ(page_.comboBufferSize.SelectedIndex(), 11);
  EXPECT_EQ(page_.comboBufferSize.ItemText(11), L"65536 KB");
  EXPECT_EQ(page_.comboReportsCount.ItemText(page_.comboReportsCount.SelectedIndex()), L"50 Reports");
  EXPECT_EQ(page_.editTimeDifference.Value(), L"3500");
  EXPECT_TRUE(page_.checkMinimized.IsChecked());
  // Compares every control with what the stored options should show, beyond the spot checks above.
  EXPECT_EQ(page_.Controls(), ControlsShowing(stored, page_.Controls()));
}

TEST_F(ProgramOptionsPageTest, ApplyStoresEveryControlAndGoesHome) {
  OpenWith(DefaultProgramOptions(appData_));
  page_.checkMinimized.SetChecked(true);
  page_.checkHideHeader.SetChecked(true);
  page_.comboBufferSize.Select(0);
  // "0" is a valid number, unlike the empty field in the failure test.
  page_.editTimeDifference.SetValue(L"0");
  page_.checkSummerWinter.SetChecked(false);
  page_.comboVerificationMethod.Select(2);
  page_.checkSaveReports.SetChecked(true);
  page_.editReportsDir.SetText(L"D:\\Reports\\");
  // Item 9 of the reports list stands for 5000 reports, as the expected options below show.
  page_.comboReportsCount.Select(9);
  // Given without a trailing backslash; apply adds one, while the reports folder above already
  // ends in one and gets no second.
  page_.editUpdatesDir.SetText(L"D:\\Setups");
  page_.checkVss.SetChecked(true);
  page_.buttonApply.Click();

  TProgramOptions expected = DefaultProgramOptions(appData_);
  expected.StartMinimized = true;
  expected.HideHeader = true;
  expected.Buffersize = 32;
  expected.TimeDifference = 0;
  expected.IgnoreSummerWinter = false;
  expected.VerificationMethod = VerificationMethod::Sha256;
  expected.SaveReports = true;
  expected.ReportsDir = L"D:\\Reports\\";
  expected.ReportsCount = 5000;
  expected.UpdatesDir = L"D:\\Setups\\";
  expected.VSSEnabled = true;
  // Apply updates both the options in memory and the registry.
  EXPECT_EQ(options_, expected);
  EXPECT_EQ(Stored(), expected);
  // The header callback runs once, with the new value.
  EXPECT_EQ(headerHidden_, std::vector<bool>{true});
  EXPECT_EQ(homeShown_, 1);
  // Neither autostart nor priority changed.
  EXPECT_TRUE(starter_.started.empty());
  EXPECT_TRUE(prioritiesSet_.empty());
}

// Every control is moved away from the stored options, and memory is corrupted too, so only a
// reload from the registry can restore them.
TEST_F(ProgramOptionsPageTest, CancelBringsBackTheStoredOptions) {
  TProgramOptions stored = DefaultProgramOptions(appData_);
  stored.Logfile = false;
  stored.ReportsDir = L"E:\\Alt\\";
  OpenWith(stored);
  page_.checkLogfile.SetChecked(true);
  page_.editReportsDir.SetText(L"F:\\Neu\\");
  // Priority and autostart are changed but then cancelled, so neither callback nor starter may
  // run.
  page_.comboPriority.Select(0);
  page_.checkAutostart.SetChecked(false);
  page_.editTimeDifference.SetValue(L"");
  options_.Logfile = true;  // as a failed apply leaves it in memory
  page_.buttonCancel.Click();
  EXPECT_EQ(options_, stored);
  EXPECT_EQ(page_.Controls(), ControlsShowing(stored, page_.Controls()));
  // Cancel still hands the stored header value to its callback and goes home once.
  EXPECT_EQ(headerHidden_, std::vector<bool>{false});
  EXPECT_EQ(homeShown_, 1);
  EXPECT_TRUE(starter_.started.empty());
  EXPECT_TRUE(prioritiesSet_.empty());
}

// Apply calls the priority callback and starts the registrar only for values that differ from the
// stored ones.
TEST_F(ProgramOptionsPageTest, OnlyAChangedPriorityIsSetAndOnlyAChangedAutostartStartsTheRegistrar) {
  OpenWith(DefaultProgramOptions(appData_));
  // Item 3 of the priority list is Idle.
  page_.comboPriority.Select(3);
  page_.buttonApply.Click();
  EXPECT_EQ(prioritiesSet_, std::vector<ProcessPriority>{ProcessPriority::Idle});
  EXPECT_TRUE(starter_.started.empty());

  std::optional<bool> autostartWhenStarted;
  // The hook reads the registry at the moment the registrar starts, so the test can see whether
  // autostart was saved before the start.
  starter_.onStart = [this, &autostartWhenStarted](const std::wstring&) {
    autostartWhenStarted = RegValues(registry_, kProgramKey).Bool(L"Autostart");
  };
  // The page is reopened before each change. The priority stays as just applied, so the count
  // checked below stays at one.
  page_.OnOpened();
  page_.checkAutostart.SetChecked(false);
  page_.buttonApply.Click();
  ASSERT_EQ(starter_.started.size(), 1u);
  EXPECT_EQ(starter_.started[0].file, std::wstring(kProgramFolder) + L"Bootwarden.exe");
  // Unchecking autostart starts the registrar hidden, without waiting, with "/delete"; checking it
  // again below passes "/create".
  EXPECT_EQ(starter_.started[0].params, L"/delete");
  EXPECT_EQ(starter_.started[0].window, ProgramWindow::Hidden);
  EXPECT_EQ(starter_.started[0].wait, ProgramWait::NoWait);
  // The registrar reads "Autostart" at its start: it is stored before.
  EXPECT_EQ(autostartWhenStarted, std::optional<bool>(false));
  EXPECT_EQ(prioritiesSet_.size(), 1u);

  page_.OnOpened();
  page_.checkAutostart.SetChecked(true);
  page_.buttonApply.Click();
  ASSERT_EQ(starter_.started.size(), 2u);
  EXPECT_EQ(starter_.started[1].params, L"/create");
  EXPECT_EQ(autostartWhenStarted, std::optional<bool>(true));
}

// An empty time difference makes apply report one error and stop: the registry stays as stored,
// home is not shown and the header callback never runs.
TEST_F(ProgramOptionsPageTest, ATimeDifferenceThatIsNoNumberIsReportedAndNothingIsStored) {
  const TProgramOptions stored = DefaultProgramOptions(appData_);
  OpenWith(stored);
  // One control before the field and one after it are changed, so memory afterwards shows where
  // apply stopped.
  page_.checkHideHeader.SetChecked(true);
  page_.checkVss.SetChecked(true);
  page_.editTimeDifference.SetValue(L"");
  page_.buttonApply.Click();
  ASSERT_EQ(prompts_.errors.size(), 1u);
  EXPECT_EQ(Stored(), stored);
  EXPECT_EQ(homeShown_, 0);
  EXPECT_TRUE(headerHidden_.empty());
  // Copied before the field; the rest stays.
  EXPECT_TRUE(options_.HideHeader);
  EXPECT_FALSE(options_.VSSEnabled);
}

TEST_F(ProgramOptionsPageTest, TheTimeDifferenceFieldTakesOnlyDigits) {
  OpenWith(DefaultProgramOptions(appData_));
  page_.editTimeDifference.SetValue(L"");
  // Letters, the minus sign and the space are dropped, so "1a2-3 " leaves "123".
  for (const wchar_t c : std::wstring(L"1a2-3 ")) SendMessageW(page_.editTimeDifference.EditHandle(), WM_CHAR, c, 0);
  EXPECT_EQ(page_.editTimeDifference.Value(), L"123");
  page_.editTimeDifference.SetValue(L"");
  // Twelve nines are typed, but the field keeps only ten.
  for (int i = 0; i < 12; ++i) SendMessageW(page_.editTimeDifference.EditHandle(), WM_CHAR, L'9', 0);
  EXPECT_EQ(page_.editTimeDifference.Value(), L"9999999999");
}

// The picker starts in the field's folder only when that folder exists, and an answer without a
// trailing backslash gets one.
TEST_F(ProgramOptionsPageTest, BrowseButtonsStartInAnExistingFolderAndAddABackslash) {
  OpenWith(DefaultProgramOptions(appData_));
  CreateDirectoryW(appData_.c_str(), nullptr);
  page_.editReportsDir.SetText(appData_);
  page_.editUpdatesDir.SetText(folder_ + L"Fehlt\\");
  // Only two answers are scripted, so the third prompt returns no answer and counts as cancelled.
  prompts_.folderAnswers = {L"G:\\Berichte", L"H:\\Setups\\"};
  page_.buttonReportsDir.Click();
  page_.buttonUpdatesDir.Click();
  page_.buttonReportsDir.Click();  // cancelled: the field stays
  // The updates folder does not exist, so its prompt starts empty; the third prompt also starts
  // empty, with the reports field then holding the first answer.
  EXPECT_EQ(prompts_.folderStarts, (std::vector<std::wstring>{appData_, L"", L""}));
  EXPECT_EQ(page_.editReportsDir.Text(), L"G:\\Berichte\\");
  EXPECT_EQ(page_.editUpdatesDir.Text(), L"H:\\Setups\\");
}

TEST_F(ProgramOptionsPageTest, TheLogFileOpensInNotepadOnlyWhenItExists) {
  OpenWith(DefaultProgramOptions(appData_));
  // No log file exists yet, so nothing is opened.
  page_.buttonShowLog.Click();
  EXPECT_TRUE(shell_.opened.empty());
  CreateDirectoryW(appData_.c_str(), nullptr);
  WriteFileBytes(appData_ + L"mirrovantica.log", "Start\r\n");
  page_.buttonShowLog.Click();
  ASSERT_EQ(shell_.opened.size(), 1u);
  EXPECT_EQ(shell_.opened[0].first, L"notepad");
  // The log path is passed without quotes, unlike the report viewer's argument below.
  EXPECT_EQ(shell_.opened[0].second, appData_ + L"mirrovantica.log");
}

// The report prompt starts in the reports folder from the options in memory, read at each click,
// and only a chosen file starts the viewer.
TEST_F(ProgramOptionsPageTest, LoadReportStartsTheViewerWithTheChosenFile) {
  TProgramOptions stored = DefaultProgramOptions(appData_);
  stored.ReportsDir = folder_;
  OpenWith(stored);
  prompts_.reportAnswers = {folder_ + L"Lauf 1.srf"};
  page_.buttonLoadReport.Click();
  page_.buttonLoadReport.Click();  // cancelled
  // Only memory changes, not the control, yet the next prompt starts empty: the folder is taken
  // from options_ and a missing one gives no start.
  options_.ReportsDir = folder_ + L"Fehlt\\";
  page_.buttonLoadReport.Click();
  EXPECT_EQ(prompts_.reportStarts, (std::vector<std::wstring>{folder_, folder_, L""}));
  ASSERT_EQ(shell_.opened.size(), 1u);
  EXPECT_EQ(shell_.opened[0].first, std::wstring(kProgramFolder) + L"report.exe");
  // The chosen path contains a space and is passed in quotes.
  EXPECT_EQ(shell_.opened[0].second, L"\"" + folder_ + L"Lauf 1.srf\"");
  page_.buttonMailServer.Click();
  EXPECT_EQ(mailServerShown_, 1);
}

// A button is enabled only when its hook is set; an empty hook leaves it disabled, and clicking it
// calls nothing.
TEST_F(ProgramOptionsPageTest, ButtonsWithoutAHookStayDisabled) {
  EXPECT_FALSE(page_.buttonBackup.IsEnabled());
  EXPECT_FALSE(page_.buttonRestore.IsEnabled());
  EXPECT_FALSE(page_.buttonUpdateWizard.IsEnabled());
  std::vector<std::wstring> calls;
  page_.SetHooks({.backup = [&] { calls.push_back(L"backup"); },
                  .restore = {},
                  .showUpdatePanel = [&] { calls.push_back(L"update"); }});
  EXPECT_TRUE(page_.buttonBackup.IsEnabled());
  EXPECT_FALSE(page_.buttonRestore.IsEnabled());
  page_.buttonBackup.Click();
  page_.buttonRestore.Click();
  page_.buttonUpdateWizard.Click();
  EXPECT_EQ(calls, (std::vector<std::wstring>{L"backup", L"update"}));
}

}  // namespace
}  // namespace mv::test

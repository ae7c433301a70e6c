// The options page in the real main program: "Programmoptionen" opens it on
// its first tab with the job timer stopped and the paused tray images, apply
// stores the options and returns to the job list with the timer running,
// the header option moves the job list, and leaving the wizard or the page
// asks first.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/jobs/job_values.h"
#include "app/shell/startup_values.h"
#include "app/shell/ui/main_program_win.h"
#include "common/reg_values.h"
#include "tests/support/memory_language_files.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_run_hooks.h"
#include "tests/support/recording_shell_opener.h"
#include "tests/support/scripted_options_prompts.h"
#include "tests/support/test_clock.h"
#include "tests/support/test_main_program_win.h"
#include "tests/support/ui_test_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

class MainProgramOptionsTest : public UiTest {
 protected:
  // Builds and starts the program here. The prompts and the starter are swapped in between Create
  // and CompleteStartup, before the options page can use them.
  void SetUp() override {
    UiTest::SetUp();
    if (IsSkipped()) return;
    files_.files[L"deutsch"] = {{L"FormMain|Str65", L"L\u00E4uft"}};
    RegValues(registry_, kProgramKey).SetBool(L"Minimized", true);
    RegValues(registry_, JobKeyPath(*JobName::Make(L"Bilder"))).SetText(jv::Name, L"Bilder");
    program_ = MakeTestProgram(registry_, clock_, files_, shell_, appData_);
    program_->SetJobTimerSwitch([this](bool running) { timerSwitches_.push_back(running); });
    ASSERT_TRUE(program_->Create());
    program_->OptionsPanel().UsePrompts(prompts_);
    program_->OptionsPanel().UseStarter(starter_);
    ASSERT_TRUE(program_->CompleteStartup());
    program_->Window().ShowMainWindow();
    PumpMessages();
    // Switches recorded during start-up are dropped, so each test sees only its own.
    timerSwitches_.clear();
  }

  // Gives the job list's top edge in the client coordinates of its page, so the value changes when
  // the header above the list is hidden.
  int JobListTop() {
    RECT list{};
    GetWindowRect(program_->JobList().listJobs.Handle(), &list);
    POINT topLeft{list.left, list.top};
    ScreenToClient(program_->JobList().Handle(), &topLeft);
    return topLeft.y;
  }

  std::wstring appData_ = MakeTestFolder(L"main_program_options") + L"Daten\\";
  MemoryRegistry registry_;
  // The clock's date source always returns the same moment.
  TestClock clock_{{.dateSource = [] { return At(2026, 12, 14, 10, 0); }}};
  MemoryLanguageFiles files_;
  RecordingShellOpener shell_;
  RecordingProgramStarter starter_;
  ScriptedOptionsPrompts prompts_;
  std::vector<bool> timerSwitches_;
  std::unique_ptr<MainProgram> program_;
};

TEST_F(MainProgramOptionsTest, TheMenuOpensThePageAndApplyStoresAndReturnsHome) {
  MainWindow& window = program_->Window();
  OptionsPage& page = program_->OptionsPanel();
  // Another tab is chosen first, so the test can see that opening the page from the menu resets it
  // to the first tab.
  page.ShowTab(3);
  window.menuOptions.Click();
  ASSERT_EQ(window.CurrentPage(), PageId::Options);
  EXPECT_EQ(page.tabsOptions.SelectedTab(), 0);
  EXPECT_TRUE(IsWindowVisible(page.checkAutostart.Handle()));
  EXPECT_EQ(window.Tray().Images(), TrayIconSet::Paused);
  // Opening the page stops the job timer once.
  EXPECT_EQ(timerSwitches_, std::vector<bool>{false});
  // Shown again: nothing changes.
  window.menuOptions.Click();
  // A second click on the page already shown records no further switch.
  EXPECT_EQ(timerSwitches_.size(), 1u);

  page.editTimeDifference.SetValue(L"4000");
  page.checkFollowLinks.SetChecked(false);
  page.buttonApply.Click();
  EXPECT_EQ(window.CurrentPage(), PageId::JobList);
  EXPECT_TRUE(window.menuHome.IsDown());
  EXPECT_EQ(window.Tray().Images(), TrayIconSet::Normal);
  // Apply starts the timer again.
  EXPECT_EQ(timerSwitches_, (std::vector<bool>{false, true}));
  EXPECT_EQ(program_->Options().TimeDifference, 4000);
  EXPECT_EQ(RegValues(registry_, kProgramKey).Int(L"TimeDifference"), std::optional<std::int32_t>(4000));
  EXPECT_EQ(RegValues(registry_, kProgramKey).Bool(L"FollowLinks"), std::optional<bool>(false));
  // Applying these options starts no program.
  EXPECT_TRUE(starter_.started.empty());
}

TEST_F(MainProgramOptionsTest, HidingTheHeaderMovesTheJobListUp) {
  // Measured with the header shown. Hiding the header moves the list up, and showing it again
  // restores the same top.
  const int topWithHeader = JobListTop();
  EXPECT_TRUE(IsWindowVisible(program_->JobList().tileNew.Handle()));
  program_->Window().menuOptions.Click();
  program_->OptionsPanel().checkHideHeader.SetChecked(true);
  program_->OptionsPanel().buttonApply.Click();
  EXPECT_LT(JobListTop(), topWithHeader);
  EXPECT_FALSE(IsWindowVisible(program_->JobList().tileNew.Handle()));

  program_->Window().menuOptions.Click();
  program_->OptionsPanel().checkHideHeader.SetChecked(false);
  program_->OptionsPanel().buttonApply.Click();
  EXPECT_EQ(JobListTop(), topWithHeader);
  EXPECT_TRUE(IsWindowVisible(program_->JobList().tileNew.Handle()));
}

TEST_F(MainProgramOptionsTest, LeavingTheWizardOrThePageByTheMenuAsksFirst) {
  MainWindow& window = program_->Window();
  window.menuNewJob.Click();
  ASSERT_EQ(window.CurrentPage(), PageId::Wizard);
  // The prompt answers no first, so the wizard stays and exactly one question has been asked.
  prompts_.confirmPageChange = false;
  window.menuOptions.Click();
  EXPECT_EQ(window.CurrentPage(), PageId::Wizard);
  EXPECT_EQ(prompts_.pageChangeQuestions, 1);
  prompts_.confirmPageChange = true;
  // Answered yes, the wizard closes and the options page shows.
  window.menuOptions.Click();
  EXPECT_EQ(window.CurrentPage(), PageId::Options);
  EXPECT_FALSE(program_->Wizard().Wizard().IsOpen());
  EXPECT_EQ(prompts_.pageChangeQuestions, 2);

  // Leaving the options page by the home menu asks as well.
  window.menuHome.Click();
  EXPECT_EQ(prompts_.pageChangeQuestions, 3);
  EXPECT_EQ(window.CurrentPage(), PageId::JobList);
}

TEST_F(MainProgramOptionsTest, ThePageCannotBeOpenedWhileAJobRuns) {
  // While a synchronisation is flagged, the options menu leaves the job list showing. The flag is
  // cleared at the end.
  program_->State().IsSynchronisation = true;
  program_->Window().menuOptions.Click();
  EXPECT_EQ(program_->Window().CurrentPage(), PageId::JobList);
  program_->State().IsSynchronisation = false;
}

}  // namespace
}  // namespace mv::test

// The job wizard in the real main program: its own start-up, a job made
// with "Neuer Auftrag" through the wizard's pages is saved, shown selected in
// the job list, and runs like every job, with the run the program itself
// is given.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/jobs/job_values.h"
#include "app/shell/program_run_hooks_win.h"
#include "app/shell/startup_values.h"
#include "app/shell/ui/main_program_win.h"
#include "common/reg_values.h"
#include "tests/support/file_bytes_win.h"
#include "tests/support/file_write_win.h"
#include "tests/support/memory_language_files.h"
#include "tests/support/memory_registry.h"
#include "tests/support/product_job_runner_win.h"
#include "tests/support/recording_shell_opener.h"
#include "tests/support/test_clock.h"
#include "tests/support/ui_test_win.h"
#include "tests/support/wine_win.h"
#include "tests/support/test_main_program_win.h"

namespace mv::test {
namespace {

class MainProgramWizardTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (IsSkipped()) return;
    files_.files[L"deutsch"] = {{L"FormMain|Str47", L"dd.mm.yyyy hh:nn:ss"}, {L"FormMain|Str52", L"Neuer Auftrag"},
                                {L"FormMain|Str55", L"Name vergeben"}};
    RegValues(registry_, kProgramKey).SetBool(L"Minimized", true);
  }

  // Starts the program as its entry point does, with the product's runs.
  void Start() {
    program_ = std::make_unique<MainProgram>(registry_, clock_, files_, shell_, TestProgramSetup(appData_));
    program_->SetJobRunner(ProductJobRunner(registry_, clock_, runHooks_, appData_));
    ASSERT_TRUE(program_->Create());
    ASSERT_TRUE(program_->CompleteStartup());
    PumpMessages();
  }

  static void Click(const Control& button) { SendMessageW(button.Handle(), BM_CLICK, 0, 0); }

  std::wstring folder_ = MakeTestFolder(L"main_program_wizard");
  std::wstring appData_ = folder_ + L"Daten\\";
  MemoryRegistry registry_;
  TestClock clock_{{.dateSource = [] { return At(2026, 12, 14, 10, 0); }}};
  MemoryLanguageFiles files_;
  RecordingShellOpener shell_;
  ProgramRunHooks runHooks_{registry_, clock_};
  std::unique_ptr<MainProgram> program_;
};

TEST_F(MainProgramWizardTest, ANewJobMadeInTheWizardIsSavedListedAndRuns) {
  const std::wstring source = folder_ + L"Quelle\\";
  const std::wstring target = folder_ + L"Ziel\\";
  CreateDirectoryW(source.c_str(), nullptr);
  CreateDirectoryW(target.c_str(), nullptr);
  WriteFileBytes(source + L"Beleg.txt", "Rechnung 4711");
  RegValues(registry_, JobKeyPath(*JobName::Make(L"Alt"))).SetText(jv::Name, L"Alt");
  Start();
  MainWindow& window = program_->Window();
  ASSERT_EQ(window.CurrentPage(), PageId::JobList);

  program_->JobList().tileNew.Click();
  ASSERT_EQ(window.CurrentPage(), PageId::Wizard);
  JobWizard& wizard = program_->Wizard().Wizard();
  WizardPageSet& pages = program_->Wizard().Pages();
  EXPECT_EQ(wizard.labelHeading.Text(), L"Neuer Auftrag");
  pages.folders.editFolder1.SetText(source);
  pages.folders.editFolder2.SetText(target);
  wizard.buttonNext.Click();
  Click(pages.direction.checkDown);
  while (wizard.CurrentPage() < kWizardPageCount) wizard.buttonNext.Click();
  pages.finalSettings.editName.SetText(L"Belege");
  EXPECT_EQ(wizard.labelHeading.Text(), L"Belege");
  Click(pages.finalSettings.radioReportNever);
  wizard.buttonNext.Click();

  // Saved, listed and selected; the wizard is closed on the job list.
  EXPECT_EQ(window.CurrentPage(), PageId::JobList);
  EXPECT_FALSE(wizard.IsOpen());
  const RegValues job(registry_, JobKeyPath(*JobName::Make(L"Belege")));
  EXPECT_EQ(job.TextOr(jv::Dir1), source);
  EXPECT_EQ(job.TextOr(jv::Dir2), target);
  EXPECT_EQ(job.Bool(jv::DirDown), true);
  EXPECT_EQ(job.Bool(jv::DirUp), false);
  EXPECT_EQ(job.TextOr(jv::Definition), L"14.12.2026 10:00:00");
  EXPECT_EQ(program_->JobList().JobsInListOrder(), (std::vector<std::wstring>{L"Alt", L"Belege"}));
  EXPECT_EQ(program_->JobList().Model().SelectedCaptions(), std::vector<std::wstring>{L"Belege"});

  // "Starten" runs the selected job: a one-way job copies the file.
  program_->JobList().tileStart.Click();
  PumpMessages();
  EXPECT_EQ(ReadFileBytes(target + L"Beleg.txt"), "Rechnung 4711");
  EXPECT_EQ(job.Int(jv::Result), 0);

  // "Kopieren" opens a copy on the last page under the new-job name; renamed
  // and saved, it is added.
  JobListPage& list = program_->JobList();
  list.Commands().Copy();
  ASSERT_EQ(window.CurrentPage(), PageId::Wizard);
  EXPECT_EQ(wizard.CurrentPage(), kWizardPageCount);
  EXPECT_EQ(pages.finalSettings.editName.Text(), L"Neuer Auftrag");
  pages.finalSettings.editName.SetText(L"Belege (2)");
  wizard.buttonNext.Click();
  EXPECT_EQ(list.JobsInListOrder(), (std::vector<std::wstring>{L"Alt", L"Belege", L"Belege (2)"}));
  EXPECT_EQ(list.Model().SelectedCaptions(), std::vector<std::wstring>{L"Belege (2)"});

  // "Bearbeiten" closes the job information and opens the selected job;
  // "Abbrechen" goes back to the list.
  list.Commands().ShowInformation();
  ASSERT_NE(GetWindowLongW(list.panelJobInfo.Handle(), GWL_STYLE) & WS_VISIBLE, 0);
  list.tileEdit.Click();
  EXPECT_EQ(GetWindowLongW(list.panelJobInfo.Handle(), GWL_STYLE) & WS_VISIBLE, 0);
  ASSERT_EQ(window.CurrentPage(), PageId::Wizard);
  EXPECT_EQ(wizard.EditingItem()->Text(), L"Belege (2)");
  EXPECT_EQ(pages.folders.editFolder1.Text(), source);
  wizard.buttonCancel.Click();
  EXPECT_EQ(window.CurrentPage(), PageId::JobList);
}

TEST_F(MainProgramWizardTest, TheMenuOpensTheWizardForANewJobAndLeavingItByTheMenuForgetsTheJob) {
  RegValues(registry_, JobKeyPath(*JobName::Make(L"Alt"))).SetText(jv::Name, L"Alt");
  Start();
  // The menu's "Neuer Auftrag" opens a new job; "Home" leaves it and forgets it.
  program_->Window().menuNewJob.Click();
  EXPECT_EQ(program_->Window().CurrentPage(), PageId::Wizard);
  EXPECT_TRUE(program_->Wizard().Wizard().IsOpen());
  program_->Wizard().Pages().folders.editFolder1.SetText(L"E:\\Vergessen\\");
  program_->Window().menuHome.Click();
  EXPECT_EQ(program_->Window().CurrentPage(), PageId::JobList);
  EXPECT_FALSE(program_->Wizard().Wizard().IsOpen());
  EXPECT_EQ(program_->Wizard().Wizard().Gathered().dir1, JobDefinition{}.dir1);
}

TEST_F(MainProgramWizardTest, TheFirstStartWithoutJobsOpensTheWizardForANewJob) {
  Start();
  EXPECT_EQ(program_->Window().CurrentPage(), PageId::Wizard);
  JobWizard& wizard = program_->Wizard().Wizard();
  EXPECT_TRUE(wizard.IsOpen());
  EXPECT_FALSE(wizard.EditingItem());
  EXPECT_EQ(wizard.CurrentPage(), 1);
  EXPECT_EQ(wizard.labelHeading.Text(), L"Neuer Auftrag");
}

// A switch to English, then the wizard's texts checked: created at the start
// (no job yet) or first used after the switch (a job exists), it shows the
// language in use.
TEST_F(MainProgramWizardTest, TheWizardFollowsAChangeOfLanguage) {
  for (const bool jobExists : {false, true}) {
    SCOPED_TRACE(jobExists ? "wizard first used after the switch" : "wizard made at the start");
    if (jobExists) RegValues(registry_, JobKeyPath(*JobName::Make(L"Alt"))).SetText(jv::Name, L"Alt");
    files_.files[L"english"] = {{L"FormMain|Str51", L"Next"},
                                {L"FormMain|Str53", L"Step"},
                                {L"FormMain|Str54", L"of"},
                                {L"FormMain|WizardSteps_Items[0]", L"Folder selection"},
                                {L"FormMain|WizardCancel_Caption", L"Cancel"},
                                {L"FormMain|Wiz1CheckSubDirs_Caption", L"Include subfolders"}};
    program_.reset();  // the window goes before the next program makes its own
    Start();
    ASSERT_TRUE(program_->Language().Load(L"english"));
    program_->Wizard().OpenForNew();
    JobWizard& wizard = program_->Wizard().Wizard();
    EXPECT_EQ(wizard.listSteps.StepText(0), L"Folder selection");
    EXPECT_EQ(wizard.buttonCancel.Text(), L"Cancel");
    EXPECT_EQ(wizard.buttonNext.Text(), L"Next");
    EXPECT_EQ(wizard.labelStep.Text(), L"Step 1 of 7:");
    EXPECT_EQ(program_->Wizard().Pages().folders.checkSubDirs.Text(), L"Include subfolders");
  }
}

}  // namespace
}  // namespace mv::test

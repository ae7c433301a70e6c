// The job wizard with its real pages: a job with every value set loads and
// saves back unchanged, a page's own refusal stops the save on that page,
// and the ties between the pages hold.

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>

#include "app/jobs/job_store.h"
#include "app/jobs/ui/job_wizard.h"
#include "app/jobs/ui/wizard_page_set.h"
#include "tests/support/every_value_job.h"
#include "tests/support/job_definition_print.h"
#include "tests/support/memory_registry.h"
#include "tests/support/named_strings.h"
#include "tests/support/page_host_form_win.h"
#include "tests/support/recording_job_hooks.h"
#include "tests/support/scripted_wizard_prompts.h"
#include "tests/support/test_clock.h"
#include "tests/support/ui_test_win.h"
#include "tests/support/wizard_walk_win.h"

namespace mv::test {
namespace {

// Every value set, in the form the wizard shows and keeps: folders with
// their trailing backslash, and a criterion that leaves the deletion of a
// two-way job allowed (page 3 refuses it for newer files only).
JobDefinition EveryValueTheWizardShows() {
  // Starts from EveryValueSet and adjusts three values to the form the wizard keeps, as described
  // above.
  JobDefinition job = EveryValueSet();
  job.dir2 += L'\\';
  job.critAll = true;
  job.highspeedSync = false;
  return job;
}

// The real WizardPageSet pages are handed to a JobWizard that saves into an in-memory registry
// with recording hooks. Each test opens the wizard itself.
class WizardPageSetTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (IsSkipped()) return;
    strings_.Set(47, L"dd.mm.yyyy hh:nn:ss");
    ASSERT_TRUE(host_.Create(L"Host"));
    ASSERT_TRUE(wizard_.Create(host_.Handle()));
    wizard_.Show();
    host_.Show();
    PumpMessages();
  }

  void Store(const JobDefinition& job) {
    // Writes the job through SaveJob first, so OpenForEdit can read it back by name.
    ASSERT_EQ(SaveJob(reg_, storeHooks_, job, std::nullopt, {}), JobSaveResult::Saved);
  }

  MemoryRegistry reg_;
  RecordingJobHooks storeHooks_;
  LangStrings strings_ = NamedStrings();
  TestClock clock_{{.date = At(2026, 12, 14, 9, 30)}};
  ScriptedWizardPrompts prompts_;
  int helpOpened_ = 0;
  // Supplies fixed job and group name lists and counts every request to open the network-drive
  // help.
  WizardContext context_{.prompts = prompts_,
                         .strings = strings_,
                         .translate = {},
                         .jobNames = [] { return std::vector<std::wstring>{L"Musik", L"Fotos"}; },
                         .groupNames = [] { return std::vector<std::wstring>{L"Arbeit", L"Privat"}; },
                         .openNetworkDriveHelp = [this] { ++helpOpened_; }};
  // Declared before wizard_, which takes pages_.Pages(), so the pages exist first.
  WizardPageSet pages_{context_};
  PageHostForm host_{{1008, 704}, {400, 300}};
  JobWizard wizard_{{.registry = reg_,
                     .storeHooks = storeHooks_,
                     .strings = strings_,
                     .clock = clock_,
                     .prompts = prompts_,
                     .programShowReport = [] { return ReportDisplay::Always; }},
                    {},
                    pages_.Pages()};
};

TEST_F(WizardPageSetTest, AJobWithEveryValueSetLoadsAndSavesBackUnchanged) {
  const JobDefinition job = EveryValueTheWizardShows();
  Store(job);
  ASSERT_TRUE(wizard_.OpenForEdit(*JobName::Make(job.name)));
  // The loaded job already equals the stored one before any page is left.
  EXPECT_EQ(wizard_.Gathered(), job) << "as loaded";
  // Walks every page with Next to the save. No warning or beep may come, the wizard closes, and
  // the registry holds the job unchanged.
  FinishWithNext(wizard_);
  EXPECT_TRUE(prompts_.warnings.empty());
  EXPECT_EQ(prompts_.beeps, 0);
  EXPECT_FALSE(wizard_.IsOpen());
  const std::optional<JobDefinition> saved = StoredJob(reg_, job.name);
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, job);
}

TEST_F(WizardPageSetTest, ANewJobShowsTheDefaultsAndEveryCloseRestoresThem) {
  wizard_.OpenForNew();
  JobDefinition expected;
  expected.name = L"S52";
  expected.lastAutomatisationTab = 0;  // a new job opens with the time panel
  // Nothing from the previously edited job may remain here.
  EXPECT_EQ(wizard_.Gathered(), expected);

  const JobDefinition stored = EveryValueTheWizardShows();
  Store(stored);
  ASSERT_TRUE(wizard_.OpenForEdit(*JobName::Make(stored.name)));
  // Cancelling after editing a stored job must not carry its values into the next new job.
  wizard_.buttonCancel.Click();
  wizard_.OpenForNew();
  EXPECT_EQ(wizard_.Gathered(), expected);
}

TEST_F(WizardPageSetTest, APageThatRefusesTheSaveIsShownWithABeepAndNothingIsWritten) {
  struct Case {
    const char* what;
    std::function<void()> enter;
    int expectedPage;
  };
  WizardAutomationPage& automation = pages_.automation;
  // Each case breaks one value, or two, on a job that is otherwise valid. The last case shows that
  // the name on the final page is checked before the times on page 5.
  const Case cases[] = {
      {"empty name", [&] { pages_.finalSettings.editName.SetText(L""); }, 7},
      {"time of day 24:00", [&] { automation.editTime.SetValue(L"24:00"); }, 5},
      {"time of day with a blank", [&] { automation.editTime.SetValue(L"1_:30"); }, 5},
      {"window end 23:60", [&] { automation.editEndTime.SetValue(L"23:60"); }, 5},
      {"window start equals its end while it is off",
       [&] {
         automation.editStartTime.SetValue(L"07:00");
         automation.editEndTime.SetValue(L"07:00");
       },
       5},
      {"the name is refused before the times",
       [&] {
         pages_.finalSettings.editName.SetText(L"");
         automation.editTime.SetValue(L"99:99");
       },
       7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh prompts object makes the beep count start at zero for each case.
    prompts_ = ScriptedWizardPrompts{};
    wizard_.OpenForNew();
    pages_.finalSettings.editName.SetText(L"Neu");
    c.enter();
    FinishWithNext(wizard_);
    EXPECT_EQ(wizard_.CurrentPage(), c.expectedPage);
    // The Next button's caption depends on whether the refusing page is the last one.
    EXPECT_EQ(wizard_.buttonNext.Text(), c.expectedPage == kWizardPageCount ? L"S56" : L"S51");
    EXPECT_EQ(prompts_.beeps, 1);
    EXPECT_TRUE(wizard_.IsOpen());
    // A refusal writes nothing to the registry.
    EXPECT_TRUE(ListJobs(reg_).empty());
    EXPECT_EQ(pages_.finalSettings.IsNameCaptionRed(), c.expectedPage == kWizardPageCount);
    // Closes the wizard without saving before the next case.
    wizard_.Discard();
  }
}

TEST_F(WizardPageSetTest, ChangingTheDirectionsOnPage2AppliesTheDeletionRuleOfPage3) {
  wizard_.OpenForNew();
  wizard_.ShowStep(3);
  // Deletion is ticked on page 3 before the directions change on page 2.
  pages_.options.checkDelete.SetChecked(true);
  wizard_.ShowStep(2);
  SendMessageW(pages_.direction.radioNewer.Handle(), BM_CLICK, 0, 0);
  SendMessageW(pages_.direction.checkDown.Handle(), BM_CLICK, 0, 0);
  SendMessageW(pages_.direction.checkUp.Handle(), BM_CLICK, 0, 0);
  // Both ways with newer files only: no deletion.
  EXPECT_FALSE(pages_.options.checkDelete.IsChecked());
  EXPECT_FALSE(pages_.options.checkDelete.IsEnabled());
  // Unticking up leaves one way, and deletion can be chosen again.
  SendMessageW(pages_.direction.checkUp.Handle(), BM_CLICK, 0, 0);
  EXPECT_TRUE(pages_.options.checkDelete.IsEnabled());
}

}  // namespace
}  // namespace mv::test

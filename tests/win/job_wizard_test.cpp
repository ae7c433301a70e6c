// The job wizard's frame with stand-in pages: navigation and its labels,
// what a page is told when it is entered, opening for a new, an edited and a
// copied job, the save with its refusals, and what every close leaves.

#include <gtest/gtest.h>

#include <windows.h>

#include "app/jobs/job_store.h"
#include "app/jobs/job_values.h"
#include "app/jobs/ui/job_wizard.h"
#include "common/reg_values.h"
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

// A page that holds a slice of the job: the test changes `values` as a user
// would change the page's controls, and the page gives back its slice.
class SlicePage final : public WizardPage {
 public:
  using Slice = void (*)(JobDefinition& to, const JobDefinition& from);
  // The slice function decides which fields this page loads from a job and gives back to it.
  explicit SlicePage(Slice slice) : slice_(slice) {}

  // Load copies the page's slice of the job into values. Store copies only that slice back, so
  // fields of values outside the slice never reach the gathered job.
  void Load(const JobDefinition& job) override { slice_(values, job); }
  void Store(JobDefinition& job) const override { slice_(job, values); }
  // Records the whole definition handed in each time the page is entered, so tests can see what a
  // page was told.
  void OnEnter(const JobDefinition& current) override { entered.push_back(current); }
  // When refuseSave is set, the page blocks the save.
  bool CheckBeforeSave() override { return !refuseSave; }

  JobDefinition values;
  bool refuseSave = false;
  std::vector<JobDefinition> entered;

 private:
  Slice slice_;
};

// The slices copy disjoint sets of fields, one set per page in wizard order. A field outside every
// slice is not changed by any page and keeps the value the wizard starts from.
void FoldersSlice(JobDefinition& to, const JobDefinition& from) {
  to.dir1 = from.dir1;
  to.dir2 = from.dir2;
  to.subDirs = from.subDirs;
}
void DirectionSlice(JobDefinition& to, const JobDefinition& from) {
  to.dirDown = from.dirDown;
  to.dirUp = from.dirUp;
}
void OptionsSlice(JobDefinition& to, const JobDefinition& from) { to.delOthers = from.delOthers; }
void FiltersSlice(JobDefinition& to, const JobDefinition& from) {
  to.includeFilters = from.includeFilters;
  to.excludeFilters = from.excludeFilters;
}
void AutomationSlice(JobDefinition& to, const JobDefinition& from) {
  to.timeEnabled = from.timeEnabled;
  to.time = from.time;
}
void ActionsSlice(JobDefinition& to, const JobDefinition& from) { to.actions = from.actions; }
void FinalSlice(JobDefinition& to, const JobDefinition& from) {
  to.name = from.name;
  to.group = from.group;
}

class JobWizardTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(host_.Create(L"Host"));
    ASSERT_TRUE(wizard_.Create(host_.Handle()));
    wizard_.Show();
    host_.Show();
    PumpMessages();
  }

  // Pages are numbered from 1, as the wizard's CurrentPage is.
  SlicePage& PageNo(int n) { return *pages_[static_cast<std::size_t>(n - 1)]; }
  // Lists every page that is shown; the tests expect exactly one.
  std::vector<int> VisiblePages() {
    std::vector<int> shown;
    for (int n = 1; n <= kWizardPageCount; ++n) {
      if (PageNo(n).IsShown()) shown.push_back(n);
    }
    return shown;
  }
  void AddJob(const std::wstring& name, const std::wstring& dir1 = L"C:\\Quelle\\") {
    JobDefinition job;
    job.name = name;
    job.dir1 = dir1;
    job.dirDown = true;
    // Saves the job straight to the registry as a new job (no old name), outside the wizard.
    ASSERT_EQ(SaveJob(reg_, storeHooks_, job, std::nullopt, {}), JobSaveResult::Saved);
  }

  MemoryRegistry reg_;
  RecordingJobHooks storeHooks_;
  // Starts from NamedStrings, whose texts the expectations below compare with. Text 47 is set to a
  // date format, which the new-job test expects in the saved definition stamp.
  LangStrings strings_ = [] {
    LangStrings strings = NamedStrings();
    strings.Set(47, L"dd.mm.yyyy hh:nn:ss");
    return strings;
  }();
  // The fixed time is what the new-job test expects in the definition stamp.
  TestClock clock_{{.date = At(2026, 12, 14, 9, 30)}};
  ScriptedWizardPrompts prompts_;
  std::vector<std::wstring> saved_;
  std::vector<std::wstring> watched_;
  int closes_ = 0;
  // The wizard is given raw pointers to these pages. Members are built in order of declaration and
  // destroyed in reverse, so declaring pages_ before wizard_ makes the pages outlive the wizard.
  std::array<std::unique_ptr<SlicePage>, kWizardPageCount> pages_{
      std::make_unique<SlicePage>(FoldersSlice),    std::make_unique<SlicePage>(DirectionSlice),
      std::make_unique<SlicePage>(OptionsSlice),    std::make_unique<SlicePage>(FiltersSlice),
      std::make_unique<SlicePage>(AutomationSlice), std::make_unique<SlicePage>(ActionsSlice),
      std::make_unique<SlicePage>(FinalSlice)};
  PageHostForm host_{{1008, 704}, {400, 300}};
  // The callbacks record each saved name, each name whose watchers start, and the number of
  // closes.
  JobWizard wizard_{{.registry = reg_,
                     .storeHooks = storeHooks_,
                     .strings = strings_,
                     .clock = clock_,
                     .prompts = prompts_,
                     .programShowReport = [] { return ReportDisplay::Never; }},
                    {.jobSaved = [this](const JobName& job) { saved_.push_back(job.Text()); },
                     .startFolderWatchers = [this](const JobName& job) { watched_.push_back(job.Text()); },
                     .closed = [this] { ++closes_; }},
                    {pages_[0].get(), pages_[1].get(), pages_[2].get(), pages_[3].get(), pages_[4].get(),
                     pages_[5].get(), pages_[6].get()}};
};

TEST_F(JobWizardTest, NavigationShowsOnePageAndLabelsTheStep) {
  wizard_.OpenForNew();
  struct Expected {
    int page;
    const wchar_t* stepText;
    const wchar_t* nextCaption;
    bool backShown;
  };
  // Checks that e.page is the only page shown and that the step list's 0-based current index is
  // e.page - 1. It also checks the step label, the Next caption and whether Back is visible.
  const auto check = [&](const Expected& e) {
    EXPECT_EQ(wizard_.CurrentPage(), e.page);
    EXPECT_EQ(VisiblePages(), std::vector<int>{e.page});
    EXPECT_EQ(wizard_.listSteps.Current(), e.page - 1);
    EXPECT_EQ(wizard_.labelStep.Text(), e.stepText) << e.page;
    EXPECT_EQ(wizard_.buttonNext.Text(), e.nextCaption) << e.page;
    EXPECT_EQ(IsWindowVisible(wizard_.buttonBack.Handle()) != FALSE, e.backShown) << e.page;
  };
  // On page 1 the Back button is hidden.
  check({1, L"S53 1 S54 7:", L"S51", false});
  wizard_.buttonNext.Click();
  check({2, L"S53 2 S54 7:", L"S51", true});
  // Four more clicks go from page 2 to page 6.
  for (int i = 0; i < 4; ++i) wizard_.buttonNext.Click();
  check({6, L"S53 6 S54 7:", L"S51", true});
  wizard_.buttonNext.Click();
  // On the last page the Next button gets its own caption.
  check({7, L"S53 7 S54 7:", L"S56", true});
  wizard_.buttonBack.Click();
  check({6, L"S53 6 S54 7:", L"S51", true});

  // A click on a step of the list goes there; one on the heading to the last page.
  const RECT row = wizard_.listSteps.RowRect(2);
  // Aims 20 px inside row 2 of the step list, at its vertical middle. The list counts rows from 0,
  // so this is page 3.
  const LPARAM at = MAKELPARAM(row.left + 20, (row.top + row.bottom) / 2);
  SendMessageW(wizard_.listSteps.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(wizard_.listSteps.Handle(), WM_LBUTTONUP, 0, at);
  check({3, L"S53 3 S54 7:", L"S51", true});
  wizard_.labelHeading.Click();
  check({7, L"S53 7 S54 7:", L"S56", true});
  wizard_.buttonBack.Click();
  // Calling onChoose directly goes to page 1, just as a click on the first step does.
  wizard_.listSteps.onChoose(0);
  check({1, L"S53 1 S54 7:", L"S51", false});
}

TEST_F(JobWizardTest, APageIsEnteredWithTheValuesOfAllPages) {
  wizard_.OpenForNew();
  // Values are set on page 1 and on page 7, which has not been visited yet.
  PageNo(1).values.dir1 = L"E:\\Fotos\\";
  PageNo(7).values.name = L"Urlaub";
  wizard_.buttonNext.Click();
  ASSERT_FALSE(PageNo(2).entered.empty());
  // Page 2 is told the values of every page, including page 7's name, before the user has ever
  // reached page 7.
  EXPECT_EQ(PageNo(2).entered.back().dir1, L"E:\\Fotos\\");
  EXPECT_EQ(PageNo(2).entered.back().name, L"Urlaub");
  // The heading follows the name at every page change.
  EXPECT_EQ(wizard_.labelHeading.Text(), L"Urlaub");
}

TEST_F(JobWizardTest, ANewJobStartsFromTheDefaultsAndIsSavedValueForValue) {
  wizard_.OpenForNew();
  EXPECT_TRUE(wizard_.IsOpen());
  EXPECT_FALSE(wizard_.EditingItem());
  // A new job starts with the default name text, which the heading shows too.
  EXPECT_EQ(PageNo(7).values.name, L"S52");
  EXPECT_EQ(wizard_.labelHeading.Text(), L"S52");
  EXPECT_EQ(PageNo(1).values.dir1, JobDefinition{}.dir1);

  JobDefinition expected;
  expected.name = L"Fotos";
  expected.group = L"Privat";
  expected.dir1 = L"E:\\Fotos\\";
  expected.dir2 = L"\\\\nas\\fotos\\";
  expected.subDirs = false;
  expected.dirDown = true;
  expected.delOthers = true;
  expected.includeFilters = {L"*.jpg", L"*.raw"};
  expected.excludeFilters = {L"\\tmp\\*"};
  expected.timeEnabled = true;
  expected.time = L"21:15";
  expected.actions = {{ActionTime::After, ActionKind::RunJob, L"Musik", L"", L"", L""}};
  // Every page gets the whole expected job but stores only its own slice. The stored job can equal
  // expected only if the slices together cover every field set above.
  for (int n = 1; n <= kWizardPageCount; ++n) PageNo(n).values = expected;
  // FinishWithNext drives the wizard through its Next button to the save.
  FinishWithNext(wizard_);

  const std::optional<JobDefinition> stored = StoredJob(reg_, L"Fotos");
  ASSERT_TRUE(stored);
  // Values no page shows keep their defaults; "ShowReport" was written, so
  // the program's display does not apply.
  EXPECT_EQ(*stored, expected);
  // The definition stamp is the clock's time written in the format set as text 47.
  EXPECT_EQ(RegValues(reg_, JobKeyPath(*JobName::Make(L"Fotos"))).TextOr(jv::Definition), L"14.12.2026 09:30:00");
  // One save, watchers started for the new job's name, and one close.
  EXPECT_EQ(saved_, std::vector<std::wstring>{L"Fotos"});
  EXPECT_EQ(watched_, std::vector<std::wstring>{L"Fotos"});
  EXPECT_EQ(closes_, 1);
  // The close put every page back to a new job and the wizard on page 1.
  EXPECT_FALSE(wizard_.IsOpen());
  EXPECT_EQ(wizard_.CurrentPage(), 1);
  // Gathered is compared with a fresh JobDefinition, so nothing of the saved job is left in any
  // page.
  EXPECT_EQ(wizard_.Gathered(), JobDefinition{});
}

TEST_F(JobWizardTest, RefusalsKeepTheWizardOpenOnTheOffendingPageAndWriteNothing) {
  // A second job is needed so that the name check has another name to clash with.
  AddJob(L"Musik");
  struct Case {
    const char* what;
    bool finalPageRefuses;
    bool automationPageRefuses;
    std::wstring name;
    std::wstring dir2;
    int expectedPage;
    int expectedBeeps;
    std::vector<std::wstring> expectedWarnings;
  };
  // A page's refusal beeps once and gives no warning. When both pages 7 and 5 refuse, the wizard
  // stops on page 7, so the name is checked first. "MUSIK" clashes with "Musik", so names are
  // compared without regard to case. A target inside the source gives one warning, which puts the
  // path between two texts.
  const Case cases[] = {
      {"empty name (page 7 refuses)", true, false, L"", L"D:\\Ziel\\", 7, 1, {}},
      {"invalid time (page 5 refuses)", false, true, L"Fotos", L"D:\\Ziel\\", 5, 1, {}},
      {"the name is checked before the times", true, true, L"", L"D:\\Ziel\\", 7, 1, {}},
      {"name of another job", false, false, L"MUSIK", L"D:\\Ziel\\", 7, 0, {L"S55"}},
      {"folders inside each other", false, false, L"Fotos", L"C:\\Quelle\\Kopie\\", 7, 0,
       {L"S128C:\\Quelle\\Kopie\\S282"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // New prompts for each case, so the beeps and warnings are counted per case.
    prompts_ = ScriptedWizardPrompts{};
    wizard_.OpenForNew();
    PageNo(1).values.dir1 = L"C:\\Quelle\\";
    PageNo(1).values.dir2 = c.dir2;
    PageNo(7).values.name = c.name;
    PageNo(7).refuseSave = c.finalPageRefuses;
    PageNo(5).refuseSave = c.automationPageRefuses;
    FinishWithNext(wizard_);

    EXPECT_EQ(wizard_.CurrentPage(), c.expectedPage);
    EXPECT_EQ(VisiblePages(), std::vector<int>{c.expectedPage});
    EXPECT_EQ(wizard_.buttonNext.Text(), c.expectedPage == 7 ? L"S56" : L"S51");
    EXPECT_EQ(prompts_.beeps, c.expectedBeeps);
    EXPECT_EQ(prompts_.warnings, c.expectedWarnings);
    EXPECT_TRUE(wizard_.IsOpen());
    // Only Musik is stored, so no case wrote a job.
    EXPECT_EQ(ListJobs(reg_).size(), 1u);
    EXPECT_TRUE(saved_.empty());
    // closes_ is still 0 in later cases, after earlier cases called Discard, so Discard does not
    // call the closed callback.
    EXPECT_EQ(closes_, 0);
    // The refusals are turned off before Discard so that the next case starts with no page
    // refusing.
    PageNo(7).refuseSave = false;
    PageNo(5).refuseSave = false;
    wizard_.Discard();
  }
}

TEST_F(JobWizardTest, EditingLoadsTheJobAndSavesItUnderANewCapitalisationOrName) {
  AddJob(L"Fotos", L"E:\\Bilder\\");
  AddJob(L"Musik");
  const auto fotos = *JobName::Make(L"Fotos");

  ASSERT_TRUE(wizard_.OpenForEdit(fotos));
  EXPECT_EQ(wizard_.EditingItem()->Text(), L"Fotos");
  EXPECT_EQ(wizard_.CurrentPage(), 1);
  // Editing loads the stored job into the pages; page 1 gets its source folder.
  EXPECT_EQ(PageNo(1).values.dir1, L"E:\\Bilder\\");
  EXPECT_TRUE(PageNo(2).values.dirDown);
  EXPECT_EQ(wizard_.labelHeading.Text(), L"Fotos");

  // Another job's name is refused, a change of letter case of its own is not.
  PageNo(7).values.name = L"musik";
  FinishWithNext(wizard_);
  EXPECT_EQ(prompts_.warnings, std::vector<std::wstring>{L"S55"});
  PageNo(7).values.name = L"FOTOS";
  // Already on the last page, one Next click saves.
  wizard_.buttonNext.Click();
  EXPECT_EQ(saved_, std::vector<std::wstring>{L"FOTOS"});
  const std::vector<JobName> jobs = ListJobs(reg_);
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_EQ(jobs[0].Text(), L"FOTOS");
  EXPECT_EQ(StoredJob(reg_, L"FOTOS")->dir1, L"E:\\Bilder\\");
  // The watchers of the old name are stopped when the job is saved under its new name.
  EXPECT_EQ(storeHooks_.stoppedWatchers, std::vector<std::wstring>{L"Fotos"});
  // After the save the wizard no longer edits any job.
  EXPECT_FALSE(wizard_.EditingItem());

  // A rename to a free name leaves no key of the old name behind.
  ASSERT_TRUE(wizard_.OpenForEdit(*JobName::Make(L"Musik")));
  PageNo(7).values.name = L"Lieder";
  FinishWithNext(wizard_);
  // The key under the old name is gone and the job is stored under the new one.
  EXPECT_FALSE(JobExists(reg_, *JobName::Make(L"Musik")));
  EXPECT_TRUE(StoredJob(reg_, L"Lieder"));
}

TEST_F(JobWizardTest, AJobThatCannotBeLoadedIsReportedAndTheWizardStaysClosed) {
  // "SubDirs" is required.
  RegValues(reg_, JobKeyPath(*JobName::Make(L"Kaputt"))).SetText(jv::Name, L"Kaputt");
  for (const bool copy : {false, true}) {
    prompts_ = ScriptedWizardPrompts{};
    // Both edit and copy must refuse the job, report it with one warning, and leave the wizard
    // closed with default values.
    const bool opened = copy ? wizard_.OpenForCopy(*JobName::Make(L"Kaputt"))
                             : wizard_.OpenForEdit(*JobName::Make(L"Kaputt"));
    EXPECT_FALSE(opened);
    EXPECT_FALSE(wizard_.IsOpen());
    EXPECT_FALSE(wizard_.EditingItem());
    EXPECT_EQ(prompts_.warnings, std::vector<std::wstring>{L"S61"});
    EXPECT_EQ(wizard_.Gathered(), JobDefinition{});
  }
}

TEST_F(JobWizardTest, ACopyIsANewJobUnderTheNewJobName) {
  AddJob(L"Fotos", L"E:\\Bilder\\");
  // A copy is a new job: no job is being edited, and the wizard opens on the last page under the
  // default new name.
  ASSERT_TRUE(wizard_.OpenForCopy(*JobName::Make(L"Fotos")));
  EXPECT_FALSE(wizard_.EditingItem());
  EXPECT_EQ(wizard_.CurrentPage(), 7);
  EXPECT_EQ(PageNo(7).values.name, L"S52");
  EXPECT_EQ(wizard_.labelHeading.Text(), L"S52");
  EXPECT_EQ(PageNo(1).values.dir1, L"E:\\Bilder\\");
  PageNo(7).values.name = L"Fotos Kopie";
  wizard_.buttonNext.Click();

  EXPECT_EQ(saved_, std::vector<std::wstring>{L"Fotos Kopie"});
  EXPECT_EQ(StoredJob(reg_, L"Fotos Kopie")->dir1, L"E:\\Bilder\\");
  // The original job stays stored, and no watchers are stopped, since no existing job was changed.
  EXPECT_TRUE(StoredJob(reg_, L"Fotos"));
  EXPECT_TRUE(storeHooks_.stoppedWatchers.empty());
}

TEST_F(JobWizardTest, CancelClosesAndResetsEveryPage) {
  AddJob(L"Fotos", L"E:\\Bilder\\");
  ASSERT_TRUE(wizard_.OpenForEdit(*JobName::Make(L"Fotos")));
  // Moving to page 2 first shows that Cancel also brings the wizard back to page 1.
  wizard_.buttonNext.Click();
  wizard_.buttonCancel.Click();
  EXPECT_EQ(closes_, 1);
  EXPECT_FALSE(wizard_.IsOpen());
  EXPECT_FALSE(wizard_.EditingItem());
  EXPECT_EQ(wizard_.CurrentPage(), 1);
  EXPECT_EQ(wizard_.Gathered(), JobDefinition{});
  EXPECT_TRUE(saved_.empty());
  // The next new job starts from the defaults, not from the cancelled edit.
  wizard_.OpenForNew();
  EXPECT_EQ(PageNo(1).values.dir1, JobDefinition{}.dir1);
}

}  // namespace
}  // namespace mv::test

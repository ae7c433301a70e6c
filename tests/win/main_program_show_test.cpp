// Showing the hidden main window of the main program: it is moved fully onto
// the screen, and while the job timer runs and the job list is the page
// shown, the job list and its groups are sorted again.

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
#include "tests/support/recording_shell_opener.h"
#include "tests/support/test_clock.h"
#include "tests/support/test_main_program_win.h"
#include "tests/support/ui_test_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

// The main program with two jobs of the group "Fotos", started into the tray.
class MainProgramShow : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (IsSkipped()) return;
    files_.files[L"deutsch"] = {{L"FormMain|Str65", L"L\u00E4uft"}};
    RegValues(registry_, kProgramKey).SetBool(L"Minimized", true);
    for (const wchar_t* name : {L"Bilder", L"Dokumente"}) {
      RegValues(registry_, JobKeyPath(*JobName::Make(name))).SetText(jv::Group, L"Fotos");
    }
    program_ = MakeTestProgram(registry_, clock_, files_, shell_, MakeTestFolder(L"main_program_show"));
    program_->SetJobTimerQuery([this] { return jobTimerRunning_; });
    ASSERT_TRUE(program_->Create());
    ASSERT_TRUE(program_->CompleteStartup());
    PumpMessages();
    ASSERT_FALSE(program_->Window().IsShown());
  }

  // The list as the job editor leaves it after adding "Zeitung" in a new
  // group "Archiv": at the end, unsorted.
  void AddUnsortedEntry() {
    JobListModel& list = program_->JobList().Model();
    list.Add(L"Zeitung", list.GroupNamed(L"Archiv", false));
    ASSERT_EQ(program_->JobList().JobsInListOrder(), kUnsorted);
  }

  RECT WindowRect() {
    RECT r{};
    GetWindowRect(program_->Window().Handle(), &r);
    return r;
  }

  const std::vector<std::wstring> kUnsorted{L"Bilder", L"Dokumente", L"Zeitung"};
  const std::vector<std::wstring> kSorted{L"Zeitung", L"Bilder", L"Dokumente"};
  MemoryRegistry registry_;
  TestClock clock_;
  MemoryLanguageFiles files_;
  RecordingShellOpener shell_;
  std::unique_ptr<MainProgram> program_;
  bool jobTimerRunning_ = true;
};

TEST_F(MainProgramShow, AWindowPartlyOffTheScreenIsMovedFullyOntoItWhenShown) {
  MainWindow& window = program_->Window();
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(window.Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& work = monitor.rcWork;
  const RECT before = WindowRect();
  const int width = before.right - before.left;
  const int height = before.bottom - before.top;
  ASSERT_LE(width, work.right - work.left) << "the test needs a screen larger than the window";
  SetWindowPos(window.Handle(), nullptr, work.right - width / 2, work.top - 100, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

  window.ShowMainWindow();
  const RECT shown = WindowRect();
  EXPECT_EQ(shown.right, work.right);
  EXPECT_EQ(shown.top, work.top);
  EXPECT_EQ(shown.right - shown.left, width) << "the size stays";
  EXPECT_EQ(shown.bottom - shown.top, height);

  // A window already on the screen stays where it is.
  window.HideMainWindow();
  SetWindowPos(window.Handle(), nullptr, work.left + 10, work.top + 20, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  window.ShowMainWindow();
  EXPECT_EQ(WindowRect().left, work.left + 10);
  EXPECT_EQ(WindowRect().top, work.top + 20);
}

TEST_F(MainProgramShow, TheJobListIsSortedAgainWhenTheHiddenWindowShowsWhileTheTimerRunsAndTheListIsShown) {
  struct Case {
    const char* what;
    bool jobTimerRunning;
    PageId page;
    bool sorted;
  };
  const Case cases[] = {
      {"job list, timer running", true, PageId::JobList, true},
      {"job list, timer stopped", false, PageId::JobList, false},
      {"update panel, timer running", true, PageId::Update, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    program_->JobList().Reload();
    AddUnsortedEntry();
    program_->Window().ShowPage(c.page);
    jobTimerRunning_ = c.jobTimerRunning;
    program_->Window().ShowMainWindow();
    EXPECT_EQ(program_->JobList().JobsInListOrder(), c.sorted ? kSorted : kUnsorted);
    program_->Window().HideMainWindow();
  }

  // Only the hidden window's showing sorts: bringing the shown one to the
  // front (the tray's "&Anzeigen", the preview) leaves the list as it is.
  program_->JobList().Reload();
  program_->Window().ShowPage(PageId::JobList);
  jobTimerRunning_ = true;
  program_->Window().ShowMainWindow();
  AddUnsortedEntry();
  program_->Window().ShowMainWindow();
  EXPECT_EQ(program_->JobList().JobsInListOrder(), kUnsorted);
}

}  // namespace
}  // namespace mv::test

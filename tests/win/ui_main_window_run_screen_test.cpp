/*
 * Builds a real MainWindow from in-memory services owned by the fixture, then a
 * MainWindowRunScreen on top of it, and checks through the screen's MainRunView that run panels
 * sit in the window's pages, follow resizes, pass total progress through, and restore the tray
 * when the view returns to idle. SetUp must create the window before the screen, and the members
 * are declared so that the screen is destroyed first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/shell/ui/main_window_run_screen.h"
#include "tests/support/memory_registry.h"
#include "tests/support/named_strings.h"
#include "tests/support/recording_shell_opener.h"
#include "tests/support/ui_test_win.h"

namespace mv::test {
namespace {

// The run's screens in a real main window.
class MainWindowRunScreenTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (IsSkipped()) return;
    window_ = std::make_unique<MainWindow>(
        MainWindowServices{.registry = registry_,
                           .runState = state_,
                           .options = options_,
                           .strings = strings_,
                           .shell = shell_,
                           .programFolder = L"C:\\Mirrovantica\\"},
        MainWindowHooks{});
    ASSERT_TRUE(window_->Create());
    // The screen takes the already created window plus the same run state and strings that the
    // window uses.
    screen_ = std::make_unique<MainWindowRunScreen>(*window_, state_, strings_);
    ASSERT_TRUE(screen_->Create());
  }
  static RECT ClientOf(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return r;
  }
  // Client rectangles always start at (0, 0), so equal right and bottom edges mean equal size.
  static void ExpectFills(const ChildForm& panel, HWND page) {
    const RECT panelArea = ClientOf(panel.Handle());
    const RECT pageArea = ClientOf(page);
    EXPECT_EQ(panelArea.right, pageArea.right);
    EXPECT_EQ(panelArea.bottom, pageArea.bottom);
  }

  MemoryRegistry registry_;
  RunState state_;
  TProgramOptions options_;
  LangStrings strings_ = NamedStrings();
  RecordingShellOpener shell_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<MainWindowRunScreen> screen_;  // goes before the window
};

TEST_F(MainWindowRunScreenTest, TheRunsPanelsFillTheWindowsPagesAndFollowItsSize) {
  MainRunView& view = screen_->View();
  ProgressPanelSetup setup;
  setup.jobName = L"Fotos sichern";
  view.ShowProgressPanel(setup);
  EXPECT_EQ(window_->CurrentPage(), PageId::Progress);
  ExpectFills(view.Progress(), window_->PageHost(PageId::Progress));

  // After the window grows to 1200 by 900, both the visible progress panel and the preview panel
  // must still fill their pages.
  SetWindowPos(window_->Handle(), nullptr, 0, 0, 1200, 900, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ExpectFills(view.Progress(), window_->PageHost(PageId::Progress));
  ExpectFills(view.Preview(), window_->PageHost(PageId::Preview));

  view.SetTotalProgress(5, 9);
  const TotalProgress total = screen_->CurrentTotalProgress();
  EXPECT_EQ(total.position, 5);
  EXPECT_EQ(total.maximum, 9);
}

TEST_F(MainWindowRunScreenTest, TheRunKeepsItsTrayImagesAcrossItsPagesAndRestoresThemAtTheEnd) {
  MainRunView& view = screen_->View();
  view.ShowProgressPanel(ProgressPanelSetup{});
  view.SetTrayIcons(TrayIconSet::Paused);
  PreviewLists lists;
  // One folder to remove is enough for ShowPreview to switch to the preview page.
  lists.AddFolderToRemove(L"E:\\Alt\\", 2);
  view.ShowPreview(lists);
  EXPECT_EQ(window_->CurrentPage(), PageId::Preview);
  // The paused tray images set on the progress page stay in place on the preview page.
  EXPECT_EQ(window_->Tray().Images(), TrayIconSet::Paused);
  EXPECT_TRUE(window_->IsShown());

  view.SetTrayHint(L"Fotos sichern");
  // Going idle returns to the job list, restores the normal tray images and resets the hint to the
  // program name, replacing the job name set just before.
  view.ShowIdle();
  EXPECT_EQ(window_->CurrentPage(), PageId::JobList);
  EXPECT_EQ(window_->Tray().Images(), TrayIconSet::Normal);
  EXPECT_EQ(window_->Tray().Hint(), L"Mirrovantica");
  EXPECT_FALSE(view.Preview().IsShown());
}

}  // namespace
}  // namespace mv::test

#pragma once
// A stand-in for the main window around the run's screens: a plain window
// whose client area is the page the panels fill, a host that records what
// the run view asks of the main window, and a fixture that builds the run
// view in them with message texts that name themselves ("S134").

#include <string>
#include <vector>

#include "app/run/ui/main_run_view.h"
#include "app/run/ui/run_screen_host.h"
#include "tests/support/named_strings.h"
#include "tests/support/page_host_form_win.h"
#include "tests/support/ui_test_win.h"

namespace mv::test {

class RecordingRunScreenHost final : public RunScreenHost {
 public:
  void ShowRunPage(RunPage page) override { pages.push_back(page); }
  bool IsMainWindowVisible() override { return visible; }
  void BringToFront() override { ++broughtToFront; }
  void SetTrayIcons(TrayIconSet set) override { trayIcons.push_back(set); }
  void SetTrayAnimation(bool running) override { trayAnimation.push_back(running); }
  void SetTrayHint(const std::wstring& text) override { trayHints.push_back(text); }

  bool visible = true;
  std::vector<RunPage> pages;
  int broughtToFront = 0;
  std::vector<TrayIconSet> trayIcons;
  std::vector<bool> trayAnimation;
  std::vector<std::wstring> trayHints;
};

class RunScreenTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(window_.Create(L"Host"));
    ASSERT_TRUE(view_.Create(window_.Handle(), window_.Handle(), window_.Handle()));
  }
  // Whether a window is shown within its parent (the test windows stay off
  // the screen).
  static bool HasVisibleStyle(HWND window) { return (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0; }
  // The progress panel's setup of a run of `job` without folders.
  static ProgressPanelSetup RunOf(const std::wstring& job) {
    ProgressPanelSetup setup;
    setup.jobName = job;
    return setup;
  }

  LangStrings strings_ = NamedStrings();
  RunState state_;
  RecordingRunScreenHost host_;
  PageHostForm window_;
  MainRunView view_{host_, state_, strings_};
};

}  // namespace mv::test

/*
 * Exercises the main window on its own, with in-memory services and hooks that append a line to
 * `calls` for each call: page switching through the menu buttons, attached page content, the
 * version label, translation, hiding instead of closing, the tray icon's clicks, menu, hint and
 * animation, the F10 and F1 keys, and saving and restoring the window's layout. The fixture shares
 * `runState`, `options`, `progress` and `leaveAnswer` with the window by reference or through the
 * hooks, so a test changes them to steer what the window does next. Setting
 * `runState.IsSynchronisation` stands for a running job.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/jobs/job_name.h"
#include "app/shell/ui/main_window_win.h"
#include "common/language_files_win.h"
#include "common/reg_values.h"
#include "res/icon_ids.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_shell_opener.h"
#include "tests/support/ui_test_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

// Order in which `VisiblePages` reports pages and in which the page test visits them.
constexpr PageId kAllPages[] = {PageId::JobList, PageId::Wizard,  PageId::Options,
                                PageId::Progress, PageId::Preview, PageId::Update};

// The main window with its services in memory; every hook records its call.
class MainWindowFixture : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // A skipped base fixture returns before any window is made, so nothing below runs.
    if (IsSkipped()) return;
    // String 65 is the status text the window passes to `setJobStatusText` when the tray menu runs
    // a job.
    strings.Set(65, L"wird durchgef\u00FChrt");
    window = std::make_unique<MainWindow>(
        MainWindowServices{.registry = registry,
                           .runState = runState,
                           .options = options,
                           .strings = strings,
                           .shell = shell,
                           .programFolder = L"C:\\Mirrovantica\\"},
        Hooks());
    ASSERT_TRUE(window->Create());
    // Drops whatever `Create` itself sent through the hooks, so each test's expected `calls` list
    // holds only its own actions.
    calls.clear();
  }

  MainWindowHooks Hooks() {
    MainWindowHooks hooks;
    hooks.setJobTimer = [this](bool on) { calls.push_back(on ? L"timer on" : L"timer off"); };
    // Answers with `leaveAnswer`; a test sets it to false to make the window keep the page it is
    // on.
    hooks.confirmLeavePage = [this](PageId) {
      calls.push_back(L"confirm");
      return leaveAnswer;
    };
    hooks.setJobStatusText = [this](const std::wstring& job, const std::wstring& text) {
      // Records `SyncsInQueue` as it is at the moment of the call, which shows whether the window
      // reset the queue count before setting the status.
      calls.push_back(L"status " + job + L": " + text + L" queue " + std::to_wstring(runState.SyncsInQueue));
    };
    hooks.runJob = [this](const std::wstring& job) { calls.push_back(L"run " + job); };
    hooks.setMinutesText = [this](const std::wstring& job) { calls.push_back(L"minutes " + job); };
    // Returns the fixture's `progress`, which the tray hint turns into a percentage.
    hooks.totalProgress = [this] { return progress; };
    return hooks;
  }

  std::vector<PageId> VisiblePages() const {
    std::vector<PageId> shown;
    for (PageId page : kAllPages) {
      // The page's own visibility: the window itself may be hidden.
      if (GetWindowLongW(window->PageHost(page), GWL_STYLE) & WS_VISIBLE) shown.push_back(page);
    }
    return shown;
  }

  // A job key holding only a `Direction` value is enough for the tray menu to list the job.
  void AddJob(const std::wstring& name) { registry.WriteDword(JobKeyPath(*JobName::Make(name)), L"Direction", 0); }

  // Sends the tray icon's message for `event` as the notification area does.
  void TrayEvent(UINT event) {
    SendMessageW(window->Tray().Handle(), WM_APP + 1, 0, MAKELPARAM(event, 1));
  }

  MemoryRegistry registry;
  RunState runState;
  TProgramOptions options;
  LangStrings strings;
  RecordingShellOpener shell;
  std::unique_ptr<MainWindow> window;
  std::vector<std::wstring> calls;
  bool leaveAnswer = true;
  TotalProgress progress;
};

using MainWindowPages = MainWindowFixture;

TEST_F(MainWindowPages, EveryPageShowsAloneWithItsMenuButtonAndTrayImages) {
  // A new window shows only the job list page.
  EXPECT_EQ(VisiblePages(), std::vector<PageId>{PageId::JobList}) << "the home page after creation";
  for (PageId page : kAllPages) {
    window->ShowPage(page);
    EXPECT_EQ(VisiblePages(), std::vector<PageId>{page}) << static_cast<int>(page);
    EXPECT_EQ(window->CurrentPage(), page);
    EXPECT_EQ(window->menuHome.IsDown(), page == PageId::JobList);
    EXPECT_EQ(window->menuNewJob.IsDown(), page == PageId::Wizard);
    EXPECT_EQ(window->menuOptions.IsDown(), page == PageId::Options);
    // The tray shows the paused images on the editing pages and the update page, and the normal
    // images on the job list.
    const bool paused = page == PageId::Wizard || page == PageId::Options || page == PageId::Update;
    // Tray images are not checked on the progress and preview pages.
    if (page != PageId::Progress && page != PageId::Preview) {
      EXPECT_EQ(window->Tray().Images(), paused ? TrayIconSet::Paused : TrayIconSet::Normal) << static_cast<int>(page);
    }
  }
}

TEST_F(MainWindowPages, MenuButtonsSwitchWithTheJobTimerAndRefuseDuringARun) {
  window->menuNewJob.Click();
  EXPECT_EQ(window->CurrentPage(), PageId::Wizard);
  window->menuHome.Click();
  EXPECT_EQ(window->CurrentPage(), PageId::JobList);
  // Opening the wizard stops the job timer; leaving it asks `confirmLeavePage` first and starts
  // the timer again only after a yes.
  EXPECT_EQ(calls, (std::vector<std::wstring>{L"timer off", L"confirm", L"timer on"}));

  calls.clear();
  window->menuHome.Click();
  EXPECT_TRUE(calls.empty()) << "the page already shown is not shown again";

  // Marks a job as running; the window then refuses every page change.
  runState.IsSynchronisation = true;
  window->menuOptions.Click();
  EXPECT_EQ(window->CurrentPage(), PageId::JobList) << "no page change while a job runs";
}

TEST_F(MainWindowPages, AnsweringNoKeepsTheEditorPageAndItsButtonPressed) {
  window->menuOptions.Click();
  // With the answer no, the window stays on Options, and the wizard's button, pressed by the
  // click, is released again.
  leaveAnswer = false;
  window->menuNewJob.Click();
  EXPECT_EQ(window->CurrentPage(), PageId::Options);
  EXPECT_TRUE(window->menuOptions.IsDown());
  EXPECT_FALSE(window->menuNewJob.IsDown());
  EXPECT_EQ(VisiblePages(), std::vector<PageId>{PageId::Options});
}

// A page's contents get its size and the notifications of the page's children.
class RecordingContent : public PageContent {
 public:
  // Keeps every size the page reports, in order, so a test can compare the first with the last.
  void OnPageResized(int widthPx, int heightPx) override { sizes.push_back({widthPx, heightPx}); }
  std::optional<LRESULT> OnPageMessage(UINT message, WPARAM wParam, LPARAM) override {
    if (message == WM_COMMAND) commands.push_back(LOWORD(wParam));
    return 0;
  }
  std::vector<SIZE> sizes;
  std::vector<WORD> commands;
};

TEST_F(MainWindowPages, AttachedContentFollowsThePageSizeAndGetsItsChildrensMessages) {
  RecordingContent content;
  // Attaching reports the page's current size at once, before any resize.
  window->AttachPageContent(PageId::Progress, &content);
  ASSERT_EQ(content.sizes.size(), 1u);
  EXPECT_GT(content.sizes[0].cx, 900);

  SetWindowPos(window->Handle(), nullptr, 0, 0, 1200, 900, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_GE(content.sizes.size(), 2u);
  // The content grows by as much as the window does. The window starts at its designed 1024 pixels
  // scaled by DPI: at 96 DPI the content widens by 1200 − 1024 = 176; at 144 DPI the window was
  // 1536 wide and the content narrows by 336.
  EXPECT_EQ(content.sizes.back().cx - content.sizes[0].cx, 1200 - 1024 * window->Dpi() / 96);

  // A child with control id 77 on the progress page; its click sends `WM_COMMAND` to the page
  // host, which must pass it on to the attached content.
  HWND button = CreateWindowExW(0, L"BUTTON", L"x", WS_CHILD, 0, 0, 10, 10, window->PageHost(PageId::Progress),
                                reinterpret_cast<HMENU>(77), GetModuleHandleW(nullptr), nullptr);
  SendMessageW(button, BM_CLICK, 0, 0);
  EXPECT_EQ(content.commands, std::vector<WORD>{77});
  // Detaches before `content`, a local, goes out of scope, so the window holds no pointer to it
  // afterwards.
  window->AttachPageContent(PageId::Progress, nullptr);
}

TEST_F(MainWindowPages, TheVersionLabelOpensTheUpdatePanelOnlyWhileNoJobRuns) {
  const HWND label = window->labelVersion.Handle();
  const auto cursorOverLabel = [label] {
    // Asks the label for its cursor as the system would when the mouse moves over it.
    SendMessageW(label, WM_SETCURSOR, reinterpret_cast<WPARAM>(label), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor();
  };
  runState.IsSynchronisation = true;
  // During a run the label shows the "no" cursor and a click on it changes nothing.
  EXPECT_EQ(cursorOverLabel(), LoadCursorW(nullptr, IDC_NO));
  SendMessageW(label, WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(window->CurrentPage(), PageId::JobList);

  runState.IsSynchronisation = false;
  EXPECT_EQ(cursorOverLabel(), LoadCursorW(nullptr, IDC_HAND));
  SendMessageW(label, WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(window->CurrentPage(), PageId::Update);
  // Once the update page opens, the tray switches to the paused images, as it does on the page
  // test.
  EXPECT_EQ(window->Tray().Images(), TrayIconSet::Paused);
}

TEST_F(MainWindowPages, TheShippedEnglishFileTranslatesTheBarPagesAndTrayMenu) {
  // Reads the language files shipped in the program folder, not in-memory strings.
  ProfileLanguageFiles files(ProgramDir());
  ASSERT_TRUE(files.Exists(L"english"));
  window->Translate(files, L"english");
  EXPECT_EQ(window->menuNewJob.Text(), L"New job");
  EXPECT_EQ(window->menuOptions.Text(), L"Program options");
  EXPECT_EQ(window->pageWizard.Text(), L"New job");
  EXPECT_EQ(window->TrayMenu().Find(L"ItemRun")->caption, L"&Run");
  EXPECT_EQ(window->TrayMenu().Find(L"ItemQuit")->caption, L"E&xit");
  // The close button keeps its × symbol after translation.
  EXPECT_EQ(window->buttonClose.Text(), L"\u00D7") << "a symbol, not a text of the language file";
}

using MainWindowVisibility = MainWindowFixture;

TEST_F(MainWindowVisibility, CloseButtonCloseAndMinimiseOnlyHide) {
  window->ShowMainWindow();
  ASSERT_TRUE(window->IsShown());
  window->buttonClose.Click();
  EXPECT_FALSE(window->IsShown());

  window->ShowMainWindow();
  SendMessageW(window->Handle(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(window->IsShown());
  // `WM_CLOSE` hides the window but does not destroy it.
  EXPECT_TRUE(IsWindow(window->Handle()));

  window->ShowMainWindow();
  SendMessageW(window->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_FALSE(window->IsShown());
}

TEST_F(MainWindowVisibility, ATrayClickTogglesTheWindow) {
  // Each left-button release on the tray icon flips the window between shown and hidden.
  TrayEvent(WM_LBUTTONUP);
  EXPECT_TRUE(window->IsShown());
  TrayEvent(WM_LBUTTONUP);
  EXPECT_FALSE(window->IsShown());
}

TEST_F(MainWindowVisibility, ABalloonClickOpensTheUpdatePanelExceptDuringARun) {
  runState.IsSynchronisation = true;
  // During a run a balloon click neither shows the window nor opens the update page.
  TrayEvent(NIN_BALLOONUSERCLICK);
  EXPECT_FALSE(window->IsShown());
  EXPECT_EQ(window->CurrentPage(), PageId::JobList);

  runState.IsSynchronisation = false;
  TrayEvent(NIN_BALLOONUSERCLICK);
  EXPECT_TRUE(window->IsShown());
  EXPECT_EQ(window->CurrentPage(), PageId::Update);
}

using TrayMenu = MainWindowFixture;

TEST_F(TrayMenu, JobSubmenuListsTheJobsAndIsDisabledDuringARunOrWithoutJobs) {
  window->BuildTrayMenu();
  EXPECT_FALSE(window->TrayMenu().Find(L"ItemRun")->enabled) << "no jobs";

  AddJob(L"Fotos");
  AddJob(L"Archiv");
  window->BuildTrayMenu();
  // The submenu is rebuilt on each `BuildTrayMenu`, so jobs added since appear only after a
  // rebuild.
  const MenuItem* run = window->TrayMenu().Find(L"ItemRun");
  EXPECT_TRUE(run->enabled);
  ASSERT_EQ(run->children.size(), 2u);
  // Jobs are listed in name order, not in the order they were added.
  EXPECT_EQ(run->children[0].caption, L"Archiv");
  EXPECT_EQ(run->children[1].caption, L"Fotos");

  runState.IsSynchronisation = true;
  window->BuildTrayMenu();
  EXPECT_FALSE(window->TrayMenu().Find(L"ItemRun")->enabled);
  // During a run the submenu is disabled and also emptied.
  EXPECT_TRUE(window->TrayMenu().Find(L"ItemRun")->children.empty());
}

TEST_F(TrayMenu, ChoosingAJobRunsItBetweenTheStatusTexts) {
  AddJob(L"Fotos");
  // Queue count at 3 before the run; the status line must record 0.
  runState.SyncsInQueue = 3;
  window->BuildTrayMenu();
  window->TrayMenu().Find(L"ItemRun")->children.at(0).onClick();
  // Order the window keeps around a tray run: timer off, queue count reset and status set, the
  // run, the minutes text, then the timer on again.
  EXPECT_EQ(calls, (std::vector<std::wstring>{L"timer off", L"status Fotos: wird durchgef\u00FChrt queue 0",
                                              L"run Fotos", L"minutes Fotos", L"timer on"}));
}

TEST_F(TrayMenu, ShowAndMinimiseItems) {
  window->BuildTrayMenu();
  window->TrayMenu().Find(L"ItemShow")->onClick();
  EXPECT_TRUE(window->IsShown());
  window->TrayMenu().Find(L"ItemMinimize")->onClick();
  EXPECT_FALSE(window->IsShown());
}

using TrayHint = MainWindowFixture;

TEST_F(TrayHint, DuringARunTheHintShowsTheJobAndItsProgress) {
  TrayEvent(WM_MOUSEMOVE);
  // With no job running, the hint is the program's name.
  EXPECT_EQ(window->Tray().Hint(), L"Mirrovantica") << "idle";

  runState.CurrentJob = L"Fotos";
  window->Tray().SetHint(L"Fotos");
  progress = {42, 100};
  TrayEvent(WM_MOUSEMOVE);
  // Percentage is done/total: 42 of 100 gives 42%, 250 of 1000 gives 25%.
  EXPECT_EQ(window->Tray().Hint(), L"Fotos (42%)");
  progress = {250, 1000};
  TrayEvent(WM_MOUSEMOVE);
  EXPECT_EQ(window->Tray().Hint(), L"Fotos (25%)");
}

TEST_F(TrayHint, TheAnimationCyclesTheNormalFramesAndGivesWayToThePausedIcon) {
  TrayIcon& tray = window->Tray();
  window->SetRunAnimation(true);
  EXPECT_EQ(tray.IconId(), MV_ICON_TRAY_FRAME_FIRST);
  const auto tick = [&tray] { SendMessageW(tray.Handle(), WM_TIMER, 1, 0); };
  tick();
  tick();
  // Each timer tick moves one frame on from the first.
  EXPECT_EQ(tray.IconId(), MV_ICON_TRAY_FRAME_FIRST + 2);
  // Two ticks plus `MV_TRAY_FRAME_COUNT` − 2 more make one full cycle, which lands back on the
  // first frame.
  for (int i = 0; i < MV_TRAY_FRAME_COUNT - 2; ++i) tick();
  EXPECT_EQ(tray.IconId(), MV_ICON_TRAY_FRAME_FIRST) << "the frames wrap around";

  tray.SetImages(TrayIconSet::Paused);
  tick();
  // With the paused images set, a tick shows the paused icon instead of a frame, yet the frame
  // counter still moves: from the first frame to the second.
  EXPECT_EQ(tray.IconId(), MV_ICON_TRAY_PAUSED) << "a paused run";
  tray.SetImages(TrayIconSet::Normal);
  // Back on the normal images, the window shows the frame the counter reached during the pause,
  // the first plus one.
  EXPECT_EQ(tray.IconId(), MV_ICON_TRAY_FRAME_FIRST + 1);

  window->SetRunAnimation(false);
  // Stopping the animation shows the plain normal icon.
  EXPECT_EQ(tray.IconId(), MV_ICON_TRAY_NORMAL);
  options.AnimatedIcon = false;
  window->SetRunAnimation(true);
  // With the `AnimatedIcon` option off, starting the animation leaves the icon still.
  EXPECT_FALSE(tray.IsAnimating()) << "the option is off";
}

using MainWindowKeys = MainWindowFixture;

TEST_F(MainWindowKeys, F10OpensTheLastReportOfTheCurrentJobAndF1TheHelp) {
  registry.WriteText(JobKeyPath(*JobName::Make(L"Fotos")), L"LastReport", L"C:\\r\\Fotos.srf");
  window->ShowMainWindow();
  SetActiveWindow(window->Handle());
  ASSERT_EQ(GetActiveWindow(), window->Handle());

  // F10 counts as handled even when no job has run and nothing is opened.
  EXPECT_TRUE(window->PreviewKey(VK_F10));
  EXPECT_TRUE(shell.opened.empty()) << "no job ran yet";
  runState.CurrentJob = L"Fotos";
  EXPECT_TRUE(window->PreviewKey(VK_F10));
  ASSERT_EQ(shell.opened.size(), 1u);
  // The report viewer from the program folder is opened with the job's `LastReport` path in
  // quotes.
  EXPECT_EQ(shell.opened[0].first, L"C:\\Mirrovantica\\report.exe");
  EXPECT_EQ(shell.opened[0].second, L"\"C:\\r\\Fotos.srf\"");

  registry.WriteText(kProgramKey, L"Language", L"deutsch");
  EXPECT_TRUE(window->PreviewKey(VK_F1));
  ASSERT_EQ(shell.opened.size(), 2u);
  EXPECT_EQ(shell.opened[1].first, L"C:\\Mirrovantica\\english.pdf") << "no deutsch.pdf in that folder";
  // Keys the window does not use return false and are left for others.
  EXPECT_FALSE(window->PreviewKey(VK_F5));
}

TEST_F(MainWindowKeys, KeysPressedInTheWindowReachThePreview) {
  runState.CurrentJob = L"Fotos";
  registry.WriteText(JobKeyPath(*JobName::Make(L"Fotos")), L"LastReport", L"C:\\r\\Fotos.srf");
  window->ShowMainWindow();
  SetActiveWindow(window->Handle());
  // Focus on a child, so the key must reach the preview through the window rather than from the
  // focused control.
  SetFocus(window->menuHome.Handle());
  INPUT keys[2]{};
  keys[0].type = keys[1].type = INPUT_KEYBOARD;
  keys[0].ki.wVk = keys[1].ki.wVk = VK_F10;
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  ASSERT_EQ(SendInput(2, keys, sizeof(INPUT)), 2u);
  // Real input arrives through the message queue: up to 20 rounds of pumping with a 10 ms sleep
  // between them, about 200 ms, stopping as soon as the shell records an open.
  for (int i = 0; i < 20 && shell.opened.empty(); ++i) {
    PumpMessages();
    Sleep(10);
  }
  EXPECT_EQ(shell.opened.size(), 1u);
}

using MainWindowSettings = MainWindowFixture;

// Column widths and group states as a job list page would report them.
class FakeJobList : public JobListLayout {
 public:
  // Stands in for the job list so the window's save and load of column widths and groups can be
  // seen.
  int ColumnWidth(int column) const override { return widths[column]; }
  void SetColumnWidth(int column, int widthPx) override { widths[column] = widthPx; }
  std::vector<JobListGroupState> GroupStates() const override { return groups; }
  // Widths before any load; the round-trip test expects them all replaced.
  std::array<int, kStoredColumnCount> widths{200, 150, 150};
  std::vector<JobListGroupState> groups;
};

TEST_F(MainWindowSettings, StoredLayoutRoundTripsThroughTheWindow) {
  FakeJobList list;
  list.groups = {{L"Archiv", true}, {L"Allgemein", false}};
  window->SetJobListLayout(&list);
  SetWindowPos(window->Handle(), nullptr, 40, 30, 1100, 820, SWP_NOZORDER | SWP_NOACTIVATE);
  list.widths = {260, 140, 170};
  // Saves the window rectangle, the list's current column widths and each group's state.
  window->SaveWindowSettings();

  const RegValues program(registry, kProgramKey);
  EXPECT_EQ(program.Int(L"MainWidth"), 1100);
  EXPECT_EQ(program.Int(L"MainHeight"), 820);
  EXPECT_EQ(program.Int(L"MainPosL"), 40);
  EXPECT_EQ(program.Int(L"MainPosT"), 30);
  EXPECT_EQ(program.Int(L"Column1"), 260);
  // Group states go under a `Groups` subkey of the program key, one value per group name.
  EXPECT_EQ(RegValues(registry, std::wstring(kProgramKey) + L"\\Groups").Bool(L"Archiv"), true);

  FakeJobList restarted;
  // A second window over the same registry, with no hooks and no program folder, stands for the
  // next start of the program.
  MainWindow again(MainWindowServices{.registry = registry,
                                      .runState = runState,
                                      .options = options,
                                      .strings = strings,
                                      .shell = shell,
                                      .programFolder = L""},
                   {});
  ASSERT_TRUE(again.Create());
  again.SetJobListLayout(&restarted);
  again.LoadWindowSettings();
  RECT r{};
  GetWindowRect(again.Handle(), &r);
  EXPECT_EQ(r.left, 40);
  EXPECT_EQ(r.top, 30);
  EXPECT_EQ(r.right - r.left, 1100);
  EXPECT_EQ(r.bottom - r.top, 820);
  // Loading writes all the stored widths back into the list layout.
  EXPECT_EQ(restarted.widths, (std::array<int, kStoredColumnCount>{260, 140, 170}));
}

TEST_F(MainWindowSettings, APositionOffEveryMonitorCentresTheWindow) {
  // A left edge of −6000 lies on no monitor, so loading must move the window onto one.
  registry.WriteDword(kProgramKey, L"MainPosL", static_cast<DWORD>(-6000));
  registry.WriteDword(kProgramKey, L"MainPosT", 200);
  window->LoadWindowSettings();
  RECT r{};
  GetWindowRect(window->Handle(), &r);
  EXPECT_NE(MonitorFromRect(&r, MONITOR_DEFAULTTONULL), nullptr);
  EXPECT_GE(r.left, 0);
}

TEST_F(MainWindowSettings, OldSizeBecomesTheDesignedSizeAndNoPositionCentres) {
  // Stored without any position, these sizes give the designed size and a centred window.
  registry.WriteDword(kProgramKey, L"MainWidth", 800);
  registry.WriteDword(kProgramKey, L"MainHeight", 600);
  window->LoadWindowSettings();
  RECT r{};
  GetWindowRect(window->Handle(), &r);
  // The test display is 1024 pixels high: the small-screen rule does not apply.
  EXPECT_EQ(r.right - r.left, 1024);
  EXPECT_EQ(r.bottom - r.top, 768);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(window->Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
  // Centred in the primary monitor's work area; integer halving may leave the two centres one
  // pixel apart.
  EXPECT_NEAR((r.left + r.right) / 2, (monitor.rcWork.left + monitor.rcWork.right) / 2, 1);
}

}  // namespace
}  // namespace mv::test

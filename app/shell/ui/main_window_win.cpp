/*
 * Builds and drives the borderless main window: a top bar of menu and bar buttons over six stacked
 * pages, with a tray icon and its menu, and a thread keyboard hook that previews F1 and F10.
 * ShowPage hides every listed page but the requested one and settles the menu buttons, tray images
 * and job timer for it. The window reaches its owner only through the optional hooks_, and each is
 * checked before it is called. Create must succeed before the tray and hook exist, and OnCreated
 * wires the buttons. Size, position and job list columns go to and from the registry through
 * LoadWindowSettings and SaveWindowSettings.
 */
#include "app/shell/ui/main_window_win.h"

#include <array>

#include "app/jobs/job_store.h"
#include "app/run/batch.h"
#include "app/shell/help_file.h"
#include "app/shell/report_opener.h"
#include "app/shell/tray_texts.h"
#include "common/file_exists_win.h"
#include "common/ui/theme.h"

namespace mv {

namespace {

// The bar's height in design pixels; the pages start below it.
constexpr int kBarHeight = 48;
constexpr int kMargin = 8;
// Every page fills the same rectangle: the client area below the bar, less the margin on each
// side. For example, a design width W gives a page W - 16 wide, starting at (8, 56).
constexpr PixelRect kPageArea{kMargin, kBarHeight + kMargin, kMainDesignWidth - 2 * kMargin,
                              kMainDesignHeight - kBarHeight - 2 * kMargin};
// The pages ShowPage hides when another one is shown.
constexpr PageId kPages[] = {PageId::JobList,  PageId::Wizard,  PageId::Options,
                             PageId::Progress, PageId::Preview, PageId::Update};

// Anchored on all sides, so the page grows and shrinks with the window.
ControlSpec PageSpec(const wchar_t* name, const wchar_t* title) {
  return {.name = name, .design = kPageArea, .text = title, .anchors = Anchors::All};
}

ControlSpec MenuSpec(const wchar_t* name, int left, int width, const wchar_t* caption) {
  return {.name = name, .design = {left, 0, width, kBarHeight}, .text = caption};
}

// Anchored top-right, so these controls keep their distance from the window's right edge when it
// is resized.
ControlSpec BarRightSpec(const wchar_t* name, int left, int width, const wchar_t* caption, TextSource source) {
  return {.name = name, .design = {left, 0, width, kBarHeight}, .text = caption, .anchors = Anchors::TopRight,
          .textSource = source};
}

// Puts the thread's visible stay-on-top windows (questions of a run) back on
// top of the window that was just brought to the front.
void RestoreTopMostWindows() {
  // Only windows of the current thread are visited. The callback returns TRUE to keep the
  // enumeration going, and SWP_NOACTIVATE leaves the main window active.
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM) -> BOOL {
        if (IsWindowVisible(window) && (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST)) {
          SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
        return TRUE;
      },
      0);
}

// The one main window of the thread whose keys the keyboard hook previews.
MainWindow* g_keyPreviewWindow = nullptr;

// Only HC_ACTION key presses are offered to the window. Returning 1 swallows a key the window
// handled, and every other key goes on to the next hook. Bit 31 set marks a release, and bit 30
// set marks a key that was already down.
LRESULT CALLBACK KeyPreviewHook(int code, WPARAM virtualKey, LPARAM flags) {
  // A press, not a release nor the repeats of a held key.
  const bool keyDown = (flags & ((1u << 31) | (1u << 30))) == 0;
  if (code == HC_ACTION && keyDown && g_keyPreviewWindow && g_keyPreviewWindow->PreviewKey(virtualKey)) return 1;
  return CallNextHookEx(nullptr, code, virtualKey, flags);
}

}  // namespace

// The captions are the German defaults. The tray menu's items are looked up by name later in
// BuildTrayMenu, and the bar controls' left positions are in design pixels.
MainWindow::MainWindow(MainWindowServices services, MainWindowHooks hooks)
    : BorderlessForm(L"FormMain", {kMainDesignWidth, kMainDesignHeight}, {kMainMinimumWidth, kMainMinimumHeight},
                     Resizable::Yes),
      services_(std::move(services)),
      hooks_(std::move(hooks)),
      trayMenu_({{.name = L"ItemShow", .caption = L"&Anzeigen"},
                 {.name = L"ItemMinimize", .caption = L"&Minimieren"},
                 {.name = L"ItemRun", .caption = L"&Durchf\u00FChren"},
                 {.name = L"ItemSeparator", .caption = kMenuSeparator},
                 {.name = L"ItemQuit", .caption = L"B&eenden"}}),
      menuHome(*this, MenuSpec(L"MenuHome", 8, 90, L"Home"), FlatButtonKind::Menu),
      menuNewJob(*this, MenuSpec(L"MenuNewJob", 98, 130, L"Neuer Auftrag"), FlatButtonKind::Menu),
      menuOptions(*this, MenuSpec(L"MenuOptions", 228, 160, L"Programmoptionen"), FlatButtonKind::Menu),
      menuHelp(*this, MenuSpec(L"MenuHelp", 388, 80, L"Hilfe"), FlatButtonKind::Menu),
      labelVersion(*this, BarRightSpec(L"LabelVersion", 660, 200, L"", TextSource::Program)),
      labelUpdate(*this, BarRightSpec(L"LabelUpdate", 810, 60, L"Update", TextSource::Program)),
      buttonLanguage(*this, BarRightSpec(L"ButtonLanguage", 872, 48, L"DE", TextSource::Program),
                     FlatButtonKind::Menu),
      buttonHelp(*this, BarRightSpec(L"ButtonHelp", 920, 48, L"?", TextSource::LanguageFile), FlatButtonKind::Menu),
      buttonClose(*this, BarRightSpec(L"ButtonClose", 968, 48, L"\u00D7", TextSource::Program),
                  FlatButtonKind::Menu),
      pageJobList(*this, PageSpec(L"PageJobList", L"Auftr\u00E4ge")),
      pageWizard(*this, PageSpec(L"PageWizard", L"Neuer Auftrag")),
      pageOptions(*this, PageSpec(L"PageOptions", L"Programmoptionen")),
      pageProgress(*this, PageSpec(L"PageProgress", L"Synchronisation")),
      pagePreview(*this, PageSpec(L"PagePreview", L"Vorschau")),
      pageUpdate(*this, PageSpec(L"PageUpdate", L"Update")) {
  AddMenu(trayMenu_);
}

MainWindow::~MainWindow() {
  // The hook is removed first, and the global pointer is cleared only if it still names this
  // window, so no later key reaches a destroyed window.
  keyHook_.Reset();
  if (g_keyPreviewWindow == this) g_keyPreviewWindow = nullptr;
  tray_.Remove();
  DestroyForm();
}

bool MainWindow::Create() {
  // On failure nothing else is set up: no tray icon and no keyboard hook.
  if (!BorderlessForm::Create(L"Mirrovantica")) return false;
  CenterOnScreen();
  ShowPage(PageId::JobList);
  tray_.onClick = [this] { OnTrayClick(); };
  tray_.onMenu = [this](POINT point) { OnTrayMenu(point); };
  tray_.onMouseOver = [this] { OnTrayMouseOver(); };
  tray_.onBalloonClick = [this] { OnTrayBalloonClick(); };
  tray_.Add();
  // The pointer is set before the hook is installed, so the first previewed key already finds the
  // window.
  g_keyPreviewWindow = this;
  // WH_KEYBOARD with the current thread id and no module hooks only this thread's keyboard input.
  keyHook_.Reset(SetWindowsHookExW(WH_KEYBOARD, &KeyPreviewHook, nullptr, GetCurrentThreadId()));
  return true;
}

void MainWindow::OnCreated() {
  menuHome.onClick = [this] { SwitchPageByMenu(PageId::JobList); };
  menuNewJob.onClick = [this] { SwitchPageByMenu(PageId::Wizard); };
  menuOptions.onClick = [this] { SwitchPageByMenu(PageId::Options); };
  menuHelp.onClick = [this] { OpenHelp(); };
  buttonHelp.onClick = [this] { OpenHelp(); };
  buttonClose.onClick = [this] { HideMainWindow(); };
  buttonLanguage.onClick = [this] {
    if (hooks_.languageButtonClicked) hooks_.languageButtonClicked();
  };
  // While a run is active, the version label is blocked; the update label shares both the same
  // block test and the same click.
  labelVersion.isBlocked = [this] { return IsRunActive(); };
  labelVersion.onClick = [this] { ShowPage(PageId::Update); };
  labelUpdate.isBlocked = labelVersion.isBlocked;
  labelUpdate.onClick = labelVersion.onClick;
  labelUpdate.alignment = DT_LEFT;
  // The update label starts hidden; ShowUpdateLabel makes room for it and shows it.
  labelUpdate.SetVisible(false);
  buttonHelp.SetHint(L"Hilfe");
}

// --- pages -----------------------------------------------------------------

PagePanel& MainWindow::Page(PageId page) {
  // The non-const overload reuses the const switch. The cast is sound because the object itself is
  // not const.
  return const_cast<PagePanel&>(static_cast<const MainWindow&>(*this).Page(page));
}

const PagePanel& MainWindow::Page(PageId page) const {
  switch (page) {
    case PageId::Wizard:
      return pageWizard;
    case PageId::Options:
      return pageOptions;
    case PageId::Progress:
      return pageProgress;
    case PageId::Preview:
      return pagePreview;
    case PageId::Update:
      return pageUpdate;
    // JobList, and any value the switch does not name, fall back to the job list page.
    case PageId::JobList:
      break;
  }
  return pageJobList;
}

HWND MainWindow::PageHost(PageId page) const { return Page(page).Handle(); }

void MainWindow::AttachPageContent(PageId page, PageContent* content) { Page(page).Attach(content); }

// Only the three menu pages have a button; the others give nullptr.
FlatButton* MainWindow::MenuButtonOf(PageId page) {
  switch (page) {
    case PageId::JobList:
      return &menuHome;
    case PageId::Wizard:
      return &menuNewJob;
    case PageId::Options:
      return &menuOptions;
    default:
      return nullptr;
  }
}

void MainWindow::ShowMenuButtonsFor(PageId page) {
  // Exactly the button of `page` is shown pressed. For pages without a button, all three are
  // released.
  for (FlatButton* button : {&menuHome, &menuNewJob, &menuOptions}) button->SetDown(button == MenuButtonOf(page));
}

void MainWindow::ShowPage(PageId page) {
  // current_ is set first, so the hooks called below already see the new page.
  current_ = page;
  for (PageId each : kPages) {
    if (each != page) Page(each).SetVisible(false);
  }
  Page(page).SetVisible(true);
  ShowMenuButtonsFor(page);
  // The run's pages leave the tray and the job timer to the run.
  const bool editorPage = page == PageId::Wizard || page == PageId::Options;
  // Tray: normal on the job list, paused on the editor pages and the update page, untouched on the
  // run's pages. The job timer runs on the job list and stops on the editors; for example, Options
  // calls setJobTimer(false), and Progress makes no call at all.
  if (page == PageId::JobList) tray_.SetImages(TrayIconSet::Normal);
  if (editorPage || page == PageId::Update) tray_.SetImages(TrayIconSet::Paused);
  if (hooks_.setJobTimer && (page == PageId::JobList || editorPage)) hooks_.setJobTimer(page == PageId::JobList);
  // pageShown comes last, after visibility, menu buttons, tray and timer are settled.
  if (hooks_.pageShown) hooks_.pageShown(page);
}

bool MainWindow::SwitchPageByMenu(PageId page) {
  // Refused while a run is active or when the page is already shown; false means no switch took
  // place.
  if (IsRunActive() || page == current_) return false;
  // Only the wizard and options pages can veto being left. Without the hook they are left without
  // asking.
  const bool leavingEditor = current_ == PageId::Wizard || current_ == PageId::Options;
  if (leavingEditor && hooks_.confirmLeavePage && !hooks_.confirmLeavePage(current_)) {
    // The page stays open: its button is shown pressed again.
    ShowMenuButtonsFor(current_);
    return false;
  }
  ShowPage(page);
  return true;
}

// --- visibility --------------------------------------------------------------

void MainWindow::ShowMainWindow() {
  ShowWindow(Handle(), SW_SHOW);
  SetForegroundWindow(Handle());
}

void MainWindow::HideMainWindow() { ShowWindow(Handle(), SW_HIDE); }

void MainWindow::OnShown() {
  // A position stored on a larger screen, or a work area that shrank, must
  // not leave parts of the window out of reach.
  MoveOntoScreen();
  // windowShown is called after the window has been moved onto the screen.
  if (hooks_.windowShown) hooks_.windowShown();
}

bool MainWindow::IsShown() const { return IsWindowVisible(Handle()) != FALSE; }

// --- settings ----------------------------------------------------------------

void MainWindow::LoadWindowSettings() {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  // The layout is read with the height of the monitor the window is on, or of the primary one.
  GetMonitorInfoW(MonitorFromWindow(Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
  const StoredWindowLayout layout =
      ReadWindowLayout(services_.registry, monitor.rcMonitor.bottom - monitor.rcMonitor.top);
  RECT window{};
  GetWindowRect(Handle(), &window);
  // Missing sizes keep the window's current size.
  const int width = layout.width.value_or(window.right - window.left);
  const int height = layout.height.value_or(window.bottom - window.top);
  SetWindowPos(Handle(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // For the monitor test, a missing top keeps the current top and a missing left becomes 0. The
  // position is applied only when a left is stored.
  const RECT stored{layout.left.value_or(0), layout.top.value_or(window.top), layout.left.value_or(0) + width,
                    layout.top.value_or(window.top) + height};
  // A position on a monitor that is no longer there would lose the window.
  if (layout.left && MonitorFromRect(&stored, MONITOR_DEFAULTTONULL)) {
    SetWindowPos(Handle(), nullptr, stored.left, stored.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    // Reached with no stored left, or with a stored position that lies on no present monitor.
    CenterOnScreen();
  }
  // Column widths need a job list layout. Without one, only size and position are restored; with
  // one, only the stored columns are set.
  if (!jobListLayout_) return;
  for (int column = 0; column < kStoredColumnCount; ++column) {
    if (layout.columnWidths[column]) jobListLayout_->SetColumnWidth(column, *layout.columnWidths[column]);
  }
}

void MainWindow::SaveWindowSettings() {
  RECT window{};
  GetWindowRect(Handle(), &window);
  // Without a job list layout, the columns are written as zeros and the group list is empty.
  std::array<int, kStoredColumnCount> columns{};
  std::vector<JobListGroupState> groups;
  if (jobListLayout_) {
    for (int column = 0; column < kStoredColumnCount; ++column) columns[column] = jobListLayout_->ColumnWidth(column);
    groups = jobListLayout_->GroupStates();
  }
  // The window rectangle is stored as left, top, width and height.
  WriteWindowLayout(services_.registry,
                    {window.left, window.top, window.right - window.left, window.bottom - window.top}, columns,
                    groups);
}

// --- bar -------------------------------------------------------------------

void MainWindow::SetVersionText(const std::wstring& text) { labelVersion.SetText(text); }

void MainWindow::ShowUpdateLabel() {
  constexpr int kGap = 5;
  const PixelRect version = labelVersion.Design();
  // The version label is narrowed to end kGap pixels before the update label. With the design
  // positions 660 and 810, that gives 810 - 5 - 660 = 145 pixels.
  labelVersion.SetDesign({version.left, version.top, labelUpdate.Design().left - kGap - version.left, version.height});
  labelUpdate.SetVisible(true);
  Relayout();
}

void MainWindow::SetLanguageButtonText(const std::wstring& text) { buttonLanguage.SetText(text); }

void MainWindow::OpenHelp() {
  // Without a stored language, an empty text is passed on to HelpFilePath.
  const std::wstring language = services_.registry.ReadText(kProgramKey, kLanguageValue).value_or(L"");
  services_.shell.Open(HelpFilePath(services_.programFolder, language, FileExists), L"");
}

void MainWindow::OpenLastReportOfCurrentJob() {
  OpenLastReport(services_.registry, services_.shell, services_.programFolder, services_.runState.CurrentJob);
}

bool MainWindow::PreviewKey(WPARAM virtualKey) {
  // Keys count only while the main window itself is active, not a dialog. A handled key returns
  // true, so the hook swallows it.
  if (GetActiveWindow() != Handle()) return false;
  if (virtualKey == VK_F1) {
    OpenHelp();
    return true;
  }
  if (virtualKey == VK_F10) {
    OpenLastReportOfCurrentJob();
    return true;
  }
  return false;
}

// --- tray ------------------------------------------------------------------

void MainWindow::OnTrayClick() {
  if (IsShown()) {
    HideMainWindow();
  } else {
    ShowMainWindow();
  }
}

void MainWindow::OnTrayBalloonClick() {
  // The update page is not shown during a run.
  if (IsRunActive()) return;
  if (!IsShown()) ShowMainWindow();
  ShowPage(PageId::Update);
}

void MainWindow::OnTrayMouseOver() {
  // While the hint is the idle hint it is left alone. Otherwise it is rebuilt from the current job
  // and the total progress, which is zero of zero without a totalProgress hook.
  if (tray_.Hint() == kIdleTrayHint) return;
  const TotalProgress progress = hooks_.totalProgress ? hooks_.totalProgress() : TotalProgress{};
  tray_.SetHint(TrayRunHint(services_.runState.CurrentJob, progress.position, progress.maximum));
}

std::vector<std::wstring> MainWindow::JobsInListOrder() {
  // The job list's own order is preferred. Without the hook, the registry's jobs are listed in
  // ListJobs order.
  if (hooks_.jobsInListOrder) return hooks_.jobsInListOrder();
  std::vector<std::wstring> names;
  for (const JobName& job : ListJobs(services_.registry)) names.push_back(job.Text());
  return names;
}

// Rebuilt each time the menu opens, so its run entries match the current jobs and run state.
void MainWindow::BuildTrayMenu() {
  trayMenu_.Find(L"ItemShow")->onClick = [this] {
    ShowMainWindow();
    RestoreTopMostWindows();
  };
  trayMenu_.Find(L"ItemMinimize")->onClick = [this] { HideMainWindow(); };
  trayMenu_.Find(L"ItemQuit")->onClick = [this] {
    if (hooks_.quit) hooks_.quit();
  };
  MenuItem& run = *trayMenu_.Find(L"ItemRun");
  // Cleared first, so the entries of an earlier opening do not pile up. During a run, or with no
  // jobs, the item has no children and is disabled.
  run.children.clear();
  if (!IsRunActive()) {
    for (const std::wstring& job : JobsInListOrder()) {
      // The job name is captured by value, so each item keeps its own name.
      run.children.push_back({.name = L"", .caption = job, .onClick = [this, job] { RunJobFromTray(job); }});
    }
  }
  run.enabled = !run.children.empty();
}

void MainWindow::OnTrayMenu(POINT screenPoint) {
  BuildTrayMenu();
  trayMenu_.ShowAt(tray_.Handle(), screenPoint);
}

void MainWindow::RunJobFromTray(const std::wstring& job) {
  // The job timer is stopped before the run and started again after it. The status text shows
  // Running before runJob, and setMinutesText replaces it afterwards; each step is skipped when
  // its hook is missing.
  if (hooks_.setJobTimer) hooks_.setJobTimer(false);
  BeginBatch(services_.runState, 0);
  if (hooks_.setJobStatusText) hooks_.setJobStatusText(job, services_.strings.Str(Msg::Running));
  if (hooks_.runJob) hooks_.runJob(job);
  if (hooks_.setMinutesText) hooks_.setMinutesText(job);
  if (hooks_.setJobTimer) hooks_.setJobTimer(true);
}

// --- messages ----------------------------------------------------------------

void MainWindow::PaintBackground(HDC dc, const RECT& client) {
  BorderlessForm::PaintBackground(dc, client);
  // The bar height is scaled to the window's DPI, like the controls placed in it.
  RECT bar{client.left, client.top, client.right, client.top + ScaleForDpi(kBarHeight, Dpi())};
  UniqueBrush barBrush(CreateSolidBrush(theme::kBar));
  FillRect(dc, &bar, barBrush.Get());
  // A thin edge on the sides and at the bottom, so that the borderless window
  // stands apart from what lies behind it; the bar forms the top.
  UniqueBrush edge(CreateSolidBrush(theme::kDisabledFill));
  FrameRect(dc, &client, edge.Get());
  // FrameRect drew a one-pixel border on all four sides. The top border is painted over in the bar
  // colour, except its outermost pixels, which stay with the side edges.
  const RECT topEdge{client.left + 1, client.top, client.right - 1, client.top + 1};
  FillRect(dc, &topEdge, barBrush.Get());
}

LRESULT MainWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // The handlers in handlers_ see every message first, in order, and the first one that returns a
  // value ends the processing.
  for (const MessageHandler& handler : handlers_) {
    if (const std::optional<LRESULT> result = handler(message, wParam, lParam)) return *result;
  }
  switch (message) {
    case WM_SHOWWINDOW:
      // Only a show (wParam nonzero), not a hide, runs OnShown.
      if (wParam) OnShown();
      break;
    case WM_CLOSE:
      // Closing only hides the window; the program ends by its quit command.
      HideMainWindow();
      return 0;
    case WM_SYSCOMMAND:
      // The system uses the low four bits of wParam, so they are masked off before the compare.
      if ((wParam & 0xFFF0) == SC_MINIMIZE) {
        // Minimised, only the tray icon remains.
        HideMainWindow();
        return 0;
      }
      break;
  }
  return BorderlessForm::OnMessage(message, wParam, lParam);
}

}  // namespace mv

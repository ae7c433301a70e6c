#pragma once
// TFormMain, the main program's borderless main window: the menu bar at the
// top (Home, Neuer Auftrag, Programmoptionen, Hilfe, version label, language,
// help and close buttons), below it the pages of which exactly one is shown,
// and the tray icon. The window is created hidden; closing it only hides it.
//
// How other parts plug in:
//   - A page's contents: PageHost(id) is the child window to create controls
//     in (or a child panel filling it); AttachPageContent(id, content) makes
//     the page report its size changes and forward the messages its child
//     windows send to their parent (WM_COMMAND, WM_NOTIFY, ...) to `content`.
//   - The program's own messages (timers, the second instance's message,
//     session end, power, devices, hotkeys): AddMessageHandler.
//   - What the window cannot decide itself: MainWindowHooks, filled by the
//     start-up before Create.
//   - The run shows itself through ShowPage(Progress / Preview / JobList),
//     Tray() (image sets, animation, hint) and the hooks' totalProgress.

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/run/run_state.h"
#include "common/handles_win.h"
#include "common/program_options.h"
#include "app/shell/shell_opener.h"
#include "common/ui/page_panel.h"
#include "app/shell/ui/tray_icon_win.h"
#include "app/shell/ui/version_label_win.h"
#include "app/shell/window_settings.h"
#include "common/language.h"
#include "common/registry.h"
#include "common/ui/borderless_form.h"
#include "common/ui/flat_button.h"
#include "common/ui/popup_menu.h"

namespace mv {

// The pages of the main window; exactly one is shown at a time.
enum class PageId { JobList, Wizard, Options, Progress, Preview, Update };

// The total progress bar of the run: position and maximum.
struct TotalProgress {
  int position = 0;
  int maximum = 0;
};

// Hooks the start-up fills before Create. An empty hook does nothing (a
// question hook that is empty answers yes; jobsInListOrder falls back to the
// job store's list).
struct MainWindowHooks {
  // The quit command (tray "B&eenden").
  std::function<void()> quit;
  // Starts (true) or stops (false) the job timer.
  std::function<void(bool running)> setJobTimer;
  // Leaving the wizard or the options page by a menu button: true to leave.
  std::function<bool(PageId leaving)> confirmLeavePage;
  // After a page became the shown page (the wizard for a new job, the options
  // page, the update panel do their work here).
  std::function<void(PageId shown)> pageShown;
  // The language button was clicked.
  std::function<void()> languageButtonClicked;
  // Job names in the order of the job list (for the tray's job submenu).
  std::function<std::vector<std::wstring>()> jobsInListOrder;
  // Puts a text into a job's status column.
  std::function<void(const std::wstring& job, const std::wstring& text)> setJobStatusText;
  // Runs a job without preview (ExecuteSynchronisation with preview type 0)
  // and returns when the run is complete.
  std::function<void(const std::wstring& job)> runJob;
  // Puts a job's next-start text into its status column.
  std::function<void(const std::wstring& job)> setMinutesText;
  // The run's total progress, for the tray hint.
  std::function<TotalProgress()> totalProgress;
  // The hidden window was shown (FormShow); it lies fully on the screen then.
  std::function<void()> windowShown;
};

// What the main window works with; all must outlive it.
struct MainWindowServices {
  Registry& registry;
  RunState& runState;
  const TProgramOptions& options;
  const LangStrings& strings;
  ShellOpener& shell;
  // The folder of report.exe and the help files, with a trailing backslash.
  std::wstring programFolder;
};

class MainWindow : public BorderlessForm {
 public:
  MainWindow(MainWindowServices services, MainWindowHooks hooks);
  ~MainWindow() override;

  // Creates the window hidden, centred, with the job list page shown and the
  // tray icon added. False on failure.
  bool Create();

  // --- pages ---------------------------------------------------------------
  // The child window of a page; valid after Create.
  HWND PageHost(PageId page) const;
  // `content` (not owned; must outlive the window or be detached with
  // nullptr) gets the page's size at once and on every change, and the
  // messages of the page's child windows.
  void AttachPageContent(PageId page, PageContent* content);
  // Shows `page` and hides all others; the menu buttons show which page is
  // open. The job list page restores the normal tray images and starts the
  // job timer; the wizard and the options page stop it; those two and the
  // update panel show the paused tray images. Calls hooks.pageShown.
  void ShowPage(PageId page);
  PageId CurrentPage() const { return current_; }
  // As the menu buttons do it: nothing while a job runs or when the page is
  // already shown; leaving the wizard or the options page asks
  // hooks.confirmLeavePage first. True when the page changed.
  bool SwitchPageByMenu(PageId page);

  // --- visibility ----------------------------------------------------------
  // Shows the window, brings it to the front. Whenever the hidden window is
  // shown, it is first moved fully onto the screen, then hooks.windowShown
  // runs.
  void ShowMainWindow();
  // Hides the window; it stays in the tray.
  void HideMainWindow();
  bool IsShown() const;

  // --- settings ------------------------------------------------------------
  // The job list whose column widths and group states are stored (not
  // owned; nullptr: none).
  void SetJobListLayout(JobListLayout* layout) { jobListLayout_ = layout; }
  // Restores the stored size, position and column widths (at start and after
  // a configuration restore). A stored position where no monitor shows any
  // part of the window centres it instead.
  void LoadWindowSettings();
  // Stores the group states, size, position and column widths (at the end).
  void SaveWindowSettings();

  // --- bar -----------------------------------------------------------------
  void SetVersionText(const std::wstring& text);
  // Shows the "Update" label 5 pixels to the right of the version label,
  // which gives up that room.
  void ShowUpdateLabel();
  void SetLanguageButtonText(const std::wstring& text);
  // Opens the help file of the stored "Language" (its name + ".pdf" in the
  // program folder), "english.pdf" when that is missing.
  void OpenHelp();
  // Opens the last report of the job that runs or ran last (RunState's
  // CurrentJob) in the report viewer; nothing when there is none.
  void OpenLastReportOfCurrentJob();
  // The window's key preview (it sees key presses before its controls):
  // F1 opens the help, F10 the last report. True when the key was handled;
  // keys only count while this window is the active one.
  bool PreviewKey(WPARAM virtualKey);

  TrayIcon& Tray() { return tray_; }
  // The run switches the tray animation on at its start and off at its end;
  // it animates only when the option AnimatedIcon is on.
  void SetRunAnimation(bool running) { tray_.SetAnimation(running && services_.options.AnimatedIcon); }
  // Rebuilds the tray menu as it is each time it opens: "&Durchführen" lists
  // the jobs in job list order, and is disabled while a job runs or when
  // there is no job.
  void BuildTrayMenu();
  PopupMenu& TrayMenu() { return trayMenu_; }

  // --- messages ------------------------------------------------------------
  // A handler sees every message of the window before the window does; the
  // first handler that returns a result ends the message's handling.
  using MessageHandler = std::function<std::optional<LRESULT>(UINT message, WPARAM wParam, LPARAM lParam)>;
  void AddMessageHandler(MessageHandler handler) { handlers_.push_back(std::move(handler)); }

 protected:
  void OnCreated() override;
  void PaintBackground(HDC dc, const RECT& client) override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  PagePanel& Page(PageId page);
  const PagePanel& Page(PageId page) const;
  FlatButton* MenuButtonOf(PageId page);
  void ShowMenuButtonsFor(PageId page);
  void OnShown();
  void OnTrayClick();
  void OnTrayBalloonClick();
  void OnTrayMouseOver();
  void OnTrayMenu(POINT screenPoint);
  void RunJobFromTray(const std::wstring& job);
  std::vector<std::wstring> JobsInListOrder();
  bool IsRunActive() const { return services_.runState.IsSynchronisation; }

  MainWindowServices services_;
  MainWindowHooks hooks_;
  std::vector<MessageHandler> handlers_;
  JobListLayout* jobListLayout_ = nullptr;
  PageId current_ = PageId::JobList;
  TrayIcon tray_;
  PopupMenu trayMenu_;
  UniqueHook keyHook_;

 public:
  // The controls; public so that tests and the window translation reach them.
  FlatButton menuHome;
  FlatButton menuNewJob;
  FlatButton menuOptions;
  FlatButton menuHelp;
  VersionLabel labelVersion;
  VersionLabel labelUpdate;  // hidden until an update is found
  FlatButton buttonLanguage;
  FlatButton buttonHelp;
  FlatButton buttonClose;
  PagePanel pageJobList;
  PagePanel pageWizard;
  PagePanel pageOptions;
  PagePanel pageProgress;
  PagePanel pagePreview;
  PagePanel pageUpdate;
};

}  // namespace mv

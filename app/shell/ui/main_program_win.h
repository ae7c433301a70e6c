#pragma once
// The running main program: creates the main window and the run's screens,
// finishes the start-up, answers a second start's hand-over, Windows' power
// queries and the quit command, and writes the program's own log entries.
// One object lives for the whole program, on the GUI thread.

#include <functional>
#include <string>

#include "app/automation/ui/folder_watchers.h"
#include "app/fs/stored_password_win.h"
#include "app/jobs/job_name.h"
#include "app/jobs/job_store_hooks_win.h"
#include "app/jobs/ui/job_list_page.h"
#include "app/run/run_settings.h"
#include "app/run/run_state.h"
#include "app/run/run_view.h"
#include "app/run/steady_run_view.h"
#include "app/shell/device_start.h"
#include "app/shell/ui/main_window_run_screen.h"
#include "app/shell/param_link.h"
#include "common/program_options.h"
#include "app/shell/quit_command.h"
#include "app/shell/shell_opener.h"
#include "app/shell/startup_completion.h"
#include "app/shell/ui/config_file_dialogs_win.h"
#include "app/shell/ui/form_report.h"
#include "app/shell/ui/main_window_win.h"
#include "app/shell/ui/options_page.h"
#include "app/shell/process_priority_win.h"
#include "app/shell/ui/program_config_backup.h"
#include "app/shell/ui/program_hotkeys.h"
#include "app/shell/ui/program_job_list_host.h"
#include "app/shell/ui/program_job_status_column.h"
#include "app/shell/ui/program_param_link_host.h"
#include "app/shell/ui/program_startup_steps.h"
#include "app/shell/ui/program_wizard.h"
#include "app/shell/ui/window_language_win.h"
#include "common/clock.h"
#include "common/language.h"
#include "common/registry.h"

namespace mv {

// What the program lends to a run: the view the run shows itself in, the
// run state, texts and options. Returns when the run and its actions are done.
struct JobRunRequest {
  const JobName& job;
  PreviewType preview;
  RunView& view;
  RunState& state;
  const LangStrings& strings;
  const TProgramOptions& options;
};
using JobRunner = std::function<void(const JobRunRequest& request)>;

struct MainProgramSetup {
  std::wstring commandLine;    // the process's whole command line
  std::wstring programFolder;  // with trailing backslash: language files, report.exe
  std::wstring appDataDir;     // with trailing backslash
  unsigned systemPrimaryLangId = 0;
};

// The composition root of the main program: it owns the windows, the run
// state, the texts and options, and lends them to the start-up, the command
// line's job starts and the job list through small adapters.
class MainProgram final {
 public:
  MainProgram(Registry& registry, Clock& clock, LanguageFiles& languageFiles, ShellOpener& shell,
              MainProgramSetup setup);
  ~MainProgram();

  // How runs are carried out; set before Start.
  void SetJobRunner(JobRunner runner) { runJob_ = std::move(runner); }
  // Starts (true) or stops (false) the scheduler's job timer; without one
  // there is no timer to switch.
  void SetJobTimerSwitch(std::function<void(bool running)> setJobTimer) { setJobTimer_ = std::move(setJobTimer); }
  // Whether the scheduler's job timer is enabled; without one it counts as
  // enabled. Hotkeys are ignored while it is not (nor while a job runs).
  void SetJobTimerQuery(std::function<bool()> isEnabled) { jobTimerEnabled_ = std::move(isEnabled); }
  // The confirmation dialog of automatic starts (not owned); without one, a
  // job with "Confirm" runs as when the dialog cannot be shown: at once.
  void SetConfirmDialog(ConfirmDialog* dialog) { confirmDialog_ = dialog; }
  // The scheduler's status text of a job (SetMinutesText); without one the
  // status column stays empty.
  void SetMinutesTextSource(std::function<std::wstring(const JobName& job)> source) {
    minutesText_ = std::move(source);
  }
  std::wstring MinutesText(const JobName& job) { return minutesText_ ? minutesText_(job) : std::wstring(); }
  // The device triggers' start at the end of Create (drive letters, the drive
  // mapping timer, the USB watcher) and their end in Shutdown (before the
  // window settings are stored).
  void SetAutomation(std::function<void()> start, std::function<void()> stop) {
    startAutomation_ = std::move(start);
    stopAutomation_ = std::move(stop);
  }

  // Called each time the update panel becomes the shown page.
  void SetUpdatePanelShown(std::function<void()> shown) { updatePanelShown_ = std::move(shown); }

  // The main window's creation: the hand-over message is let through, the
  // window settings restored, the data folder prepared, "Handle" written,
  // the priority set, the options read and the automation started. False
  // when a window cannot be created.
  bool Create();
  // The rest of the start-up (CompleteStartup). False when the program ends
  // at once because there are no language files.
  bool CompleteStartup();
  // The end of the program: the automation ends, the window settings are
  // stored and the end entry is written to the log, naming Windows' shutdown
  // as the cause when RunState::IsShutdown is set. Only the first call acts:
  // the end of the Windows session comes here before the message loop ends,
  // and the entry point after it.
  void Shutdown();

  // Runs one job in the main window's screens (jobs from the tray, the
  // command line, the job list). Refused while a run is in progress or
  // without a job runner; a refused job still counts its batch down.
  void RunJob(const JobName& job) { RunJob(job, PreviewType::AsJobSays); }
  void RunJob(const JobName& job, PreviewType preview);
  // Switches the scheduler's job timer, when there is one.
  void SetJobTimerEnabled(bool enabled);
  bool JobTimerRunning() const;
  // ParseParamLink with the whole command line; returns when its runs are done.
  void RunNamedJobs(std::wstring_view commandLine);
  // The jobs that start with Windows; returns when their runs are done.
  void RunWinStartJobs();
  // The jobs that start at the end of the Windows session, in this order;
  // returns when their runs are done.
  void RunShutdownJobs(const std::vector<JobName>& jobs);
  // The jobs that wait for a USB device or drive letters (StartDeviceJobs);
  // returns when their runs are done.
  void RunDeviceJobs(const DeviceEvent& event);
  // Tells the application to end: the message loop ends after the current message.
  void EndProgram();
  // "Version a.b.c.d" in the main window's version label.
  void ShowVersion();
  // The program's language; false (after telling the user) without language files.
  bool LoadLanguage();
  bool HasJobs();
  void WriteStartLogEntry();
  // The quit command; true when the program ends.
  bool Quit();
  // Whether the program was told to end. A run's message processing may take
  // the loop's WM_QUIT away, so the message loop checks this as well.
  bool EndRequested() const { return endRequested_; }

  MainWindow& Window() { return window_; }
  JobListPage& JobList() { return jobList_; }
  ProgramWizard& Wizard() { return wizard_; }
  MainRunView& RunScreens() { return runScreen_.View(); }
  // What runs and their actions show themselves through: the run screens,
  // refreshed at a steady rate.
  RunView& RunDisplay() { return runDisplay_; }
  WindowLanguage& Language() { return language_; }
  FolderWatchers& Watchers() { return folderWatchers_; }
  ProgramHotkeys& Hotkeys() { return hotkeys_; }
  // The mail server dialog, which the options page's "Mailserver" shows.
  FormReport& MailServer() { return mailServer_; }
  // The options page of "Programmoptionen".
  OptionsPage& OptionsPanel() { return optionsPage_; }
  // "Programmoptionen": nothing while a job runs or the page is shown; from
  // the wizard only when the user confirms the page change.
  void OpenOptionsPage();
  // The backup and restore of the configuration, which the options page's
  // "Sichern" and "Wiederherstellen" start.
  ProgramConfigBackup& ConfigBackup() { return configBackup_; }
  RunState& State() { return state_; }
  const LangStrings& Strings() const { return strings_; }
  const TProgramOptions& Options() const { return options_; }

 private:
  MainWindowHooks Hooks();
  // What the command line's job starts use; `noDialog` stands in for a missing
  // confirmation dialog.
  ParamLinkServices CommandLineServices(ConfirmDialog& noDialog);
  std::optional<LRESULT> OnProgramMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnLanguageButton();
  void WriteLogEntry(const std::vector<std::wstring>& lines);

  Registry& registry_;
  Clock& clock_;
  LanguageFiles& languageFiles_;
  ShellOpener& shell_;
  MainProgramSetup setup_;
  TProgramOptions options_;
  LangStrings strings_;
  RunState state_;
  MainWindow window_;
  MainWindowRunScreen runScreen_;
  SteadyRunView runDisplay_{runScreen_.View(), clock_};
  AppJobStoreHooks storeHooks_;
  ProgramStartupSteps steps_{*this};
  ProgramParamLinkHost paramLinkHost_{*this};
  ProgramJobListHost jobListHost_;
  JobListPage jobList_;
  WindowLanguage language_;
  ProgramWizard wizard_;
  JobRunner runJob_;
  std::function<void(bool running)> setJobTimer_;
  std::function<bool()> jobTimerEnabled_;
  ConfirmDialog* confirmDialog_ = nullptr;
  std::function<std::wstring(const JobName& job)> minutesText_;
  std::function<void()> startAutomation_;
  std::function<void()> stopAutomation_;
  std::function<void()> updatePanelShown_;
  FolderWatchers folderWatchers_{registry_};
  ProgramJobStatusColumn statusColumn_{jobList_};
  ProgramHotkeys hotkeys_{window_, {registry_, strings_, state_, paramLinkHost_}};
  DpapiPasswordProtection passwordProtection_;
  FormReport mailServer_{registry_, passwordProtection_};
  OptionsPage optionsPage_{OptionsPageServices{
      .registry = registry_,
      .clock = clock_,
      .options = options_,
      .shell = shell_,
      .programFolder = setup_.programFolder,
      .appDataDir = setup_.appDataDir,
      .setPriority = [](ProcessPriority priority) { SetProcessPriority(priority); },
      .applyHideHeader = [this](bool hidden) { jobList_.SetHeaderHidden(hidden); },
      .showMailServer = [this] { mailServer_.Show(); },
      .showHome = [this] { window_.ShowPage(PageId::JobList); }}};
  Win32ConfigFileDialogs configDialogs_{[this] { return window_.Handle(); }};
  ShellProgramStarter programStarter_;
  ProgramConfigBackup configBackup_{{.registry = registry_,
                                     .clock = clock_,
                                     .appDataDir = setup_.appDataDir,
                                     .options = options_,
                                     .window = window_,
                                     .hotkeys = hotkeys_,
                                     .setJobTimer = [this](bool running) { SetJobTimerEnabled(running); },
                                     .reloadLanguage =
                                         [this] {
                                           if (!LoadLanguage()) EndProgram();
                                         }},
                                    configDialogs_, programStarter_};
  bool shutDown_ = false;
  bool endRequested_ = false;
};

}  // namespace mv

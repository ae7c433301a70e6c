/*
 * Wires the main program together: the main window with its hooks, the run screen, job list,
 * wizard, options page, mail server dialog, language switching, folder watchers and hotkeys. The
 * constructor builds the parts and hands them shared references to state_, options_ and strings_.
 * Create then makes the windows, registers them for translation, loads the stored options and
 * routes main-window messages to OnProgramMessage. Runs from command lines, Windows start,
 * shutdown and device events all go through CommandLineServices. Shutdown, once only, stops
 * watchers and hotkeys, saves the window settings and may log the end.
 */
#include "app/shell/ui/main_program_win.h"

#include "app/automation/calendar.h"
#include "app/automation/folder_change.h"
#include "app/jobs/job_store.h"
#include "app/jobs/preview_exclusion.h"
#include "app/run/batch.h"
#include "app/run/program_version_win.h"
#include "app/report/report_files_win.h"
#include "app/shell/app_data_win.h"
#include "app/shell/language_menu.h"
#include "app/shell/message_receiver.h"
#include "app/shell/process_priority_win.h"
#include "app/shell/program_log_entries.h"
#include "app/shell/run_guard.h"
#include "app/shell/single_instance_win.h"
#include "app/shell/startup_values.h"
#include "app/shell/system_date_time_win.h"
#include "app/shell/shutdown_jobs.h"
#include "app/shell/win_start.h"
#include "app/shell/ui/language_menu_win.h"

namespace mv {
namespace {

StartMinimized StartMinimizedOf(const TProgramOptions& options) {
  return options.StartMinimized ? StartMinimized::On : StartMinimized::Off;
}

// Stands in while no confirmation dialog is given: it cannot be shown, which
// the confirmed start answers with running at once.
class NoConfirmDialog final : public ConfirmDialog {
 public:
  std::optional<ConfirmReply> ShowModal(const std::wstring&) override { return std::nullopt; }
};

}  // namespace

// The lambdas here reach folderWatchers_, language_ and hotkeys_ through this only when they run,
// not when they are stored; options_ holds defaults until Create loads the stored options.
MainProgram::MainProgram(Registry& registry, Clock& clock, LanguageFiles& languageFiles, ShellOpener& shell,
                         MainProgramSetup setup)
    : registry_(registry),
      clock_(clock),
      languageFiles_(languageFiles),
      shell_(shell),
      setup_(std::move(setup)),
      options_(DefaultProgramOptions(setup_.appDataDir)),
      window_(MainWindowServices{.registry = registry_,
                                 .runState = state_,
                                 .options = options_,
                                 .strings = strings_,
                                 .shell = shell,
                                 .programFolder = setup_.programFolder},
              Hooks()),
      runScreen_(window_, state_, strings_),
      storeHooks_(setup_.appDataDir, [this](const JobName& job) { folderWatchers_.TerminateDwThread(job); },
                  [this](const JobName& job) { return ScheduleCalendar(registry_, clock_).GetJobDate(job); }),
      jobListHost_(*this, registry_, strings_, shell_, setup_.programFolder),
      jobList_({registry_, storeHooks_, strings_, clock_, jobListHost_, setup_.appDataDir,
                [this](Form& dialog) { dialog.Translate(languageFiles_, language_.Current()); }}),
      language_(registry_, languageFiles_, strings_),
      wizard_({.registry = registry_,
               .storeHooks = storeHooks_,
               .strings = strings_,
               .clock = clock_,
               .shell = shell_,
               .window = window_,
               .jobList = jobList_,
               .options = options_,
               .translate = [this](Form& dialog) { dialog.Translate(languageFiles_, language_.Current()); },
               .language = [this] { return language_.Current(); },
               .startFolderWatchers = [this](const JobName& job) { folderWatchers_.StartDwThread(job, 0); },
               .registerHotkeys = [this] { hotkeys_.Register(); },
               .unregisterHotkeys = [this] { hotkeys_.Unregister(); }}) {}

MainProgram::~MainProgram() = default;

// Each hook forwards a main-window event to the part that handles it; all capture this.
MainWindowHooks MainProgram::Hooks() {
  MainWindowHooks hooks;
  hooks.quit = [this] { Quit(); };
  hooks.languageButtonClicked = [this] { OnLanguageButton(); };
  hooks.runJob = [this](const std::wstring& job) {
    // A text that JobName::Make rejects starts nothing.
    if (const std::optional<JobName> name = JobName::Make(job)) RunJob(*name);
  };
  hooks.totalProgress = [this] { return runScreen_.CurrentTotalProgress(); };
  hooks.setJobTimer = [this](bool running) { SetJobTimerEnabled(running); };
  hooks.jobsInListOrder = [this] { return jobList_.JobsInListOrder(); };
  hooks.setJobStatusText = [this](const std::wstring& job, const std::wstring& text) {
    jobList_.SetStatusText(job, text);
  };
  hooks.setMinutesText = [this](const std::wstring& job) { jobList_.SetMinutesText(job); };
  hooks.pageShown = [this](PageId shown) {
    wizard_.OnPageShown(shown);
    if (shown == PageId::Options) optionsPage_.OnOpened();
    // updatePanelShown_ is optional and called only when set.
    if (shown == PageId::Update && updatePanelShown_) updatePanelShown_();
  };
  hooks.confirmLeavePage = [this](PageId leaving) {
    // Only leaving the options page asks; the options page's prompts decide whether to leave.
    return leaving != PageId::Options || optionsPage_.Prompts().ConfirmPageChange(window_.Handle());
  };
  hooks.windowShown = [this] {
    // Sorts the job list again when the window is shown while the job timer runs and the job list
    // is on view.
    if (JobTimerRunning() && window_.CurrentPage() == PageId::JobList) jobList_.Commands().SortAgain();
  };
  return hooks;
}

bool MainProgram::Create() {
  // Added before the window exists, so program messages are seen from its creation on.
  window_.AddMessageHandler(
      [this](UINT message, WPARAM wParam, LPARAM lParam) { return OnProgramMessage(message, wParam, lParam); });
  // Create stops at the first part that fails and returns false.
  if (!window_.Create()) return false;
  if (!runScreen_.Create() || !jobList_.Create(window_.PageHost(PageId::JobList))) return false;
  window_.AttachPageContent(PageId::JobList, &jobList_);
  runScreen_.View().Preview().onExclude = [this](PreviewExclusion kind, const std::wstring& job,
                                                 const std::vector<std::wstring>& paths) {
    // Preview names arrive as key names; one that JobName::FromKeyName rejects changes nothing.
    if (const std::optional<JobName> name = JobName::FromKeyName(job))
      ExcludeFromPreview(registry_, *name, kind, paths);
  };
  window_.SetJobListLayout(&jobList_);
  jobList_.Show();
  // Owned by the main window, so the dialog centres on it.
  if (!mailServer_.Create(window_.Handle())) return false;
  if (!optionsPage_.Create(window_.PageHost(PageId::Options))) return false;
  window_.AttachPageContent(PageId::Options, &optionsPage_);
  optionsPage_.Show();
  window_.menuOptions.onClick = [this] { OpenOptionsPage(); };
  AllowHandOverMessage();
  window_.LoadWindowSettings();
  state_.LastTick = clock_.TickMs();
  PrepareAppDataDir(setup_.appDataDir);
  PublishMainWindow(registry_, window_.Handle());
  ApplyStoredPriority(registry_);
  // Replaces the defaults options_ held since construction.
  options_ = LoadProgOptions(registry_, clock_, setup_.appDataDir);
  jobList_.SetHeaderHidden(options_.HideHeader);
  // startAutomation_ is optional; without it no automation starts here.
  if (startAutomation_) startAutomation_();
  hotkeys_.Register();
  // Without its window no watcher reports; the jobs then start by other means only.
  folderWatchers_.Create();
  // Each fired watcher records the folder change for its job in the status column.
  folderWatchers_.onFired = [this](const JobName& job) {
    RecordFolderChange(registry_, job, strings_, statusColumn_);
  };

  // Each window added here is translated when the language changes.
  language_.AddWindow(window_);
  language_.AddWindow(jobList_);
  language_.AddWindow(runScreen_.View().Progress());
  language_.AddWindow(runScreen_.View().Preview());
  language_.AddWindow(runScreen_.View().Request());
  for (Form* wizardWindow : wizard_.Windows()) language_.AddWindow(*wizardWindow);
  language_.AddWindow(mailServer_);
  language_.AddWindow(optionsPage_);
  // Texts built from the strings rather than read from a form: the language button's hint and
  // caption and the wizard's texts.
  language_.AddComposedTexts([this](const LangStrings& strings) {
    window_.buttonLanguage.SetHint(strings.Str(Msg::ChooseLanguage));
    window_.SetLanguageButtonText(LanguageButtonText(language_.Current()));
    wizard_.UpdateTexts();
  });
  // After a switch the job list is reloaded and the watcher threads are started again.
  language_.AddAfterSwitch([this] {
    jobList_.Reload();
    folderWatchers_.StartDwThreads();
  });
  return true;
}

bool MainProgram::CompleteStartup() {
  const StartupSettings settings{.startMinimized = StartMinimizedOf(options_),
                                 .logging = options_.Logfile ? Logging::On : Logging::Off};
  // Qualified with mv:: to call the free function, not this member of the same name.
  return mv::CompleteStartup(setup_.commandLine, settings, steps_);
}

void MainProgram::Shutdown() {
  // Runs only once; a later call returns at once.
  if (shutDown_) return;
  shutDown_ = true;
  if (stopAutomation_) stopAutomation_();
  hotkeys_.Unregister();
  folderWatchers_.TerminateDwThreads();
  window_.SaveWindowSettings();
  // Without the log option nothing more is done, so the end log entry is skipped.
  if (!options_.Logfile) return;
  // state_.IsShutdown tells a Windows shutdown from the user quitting.
  const EndCause cause = state_.IsShutdown ? EndCause::WindowsShutdown : EndCause::Quit;
  WriteLogEntry(ProgramEndLogEntry(SystemDateTimeText(), cause, strings_));
}

void MainProgram::RunJob(const JobName& job, PreviewType preview) {
  // While a synchronisation runs, or no runner is set, the request is counted as skipped instead
  // of started.
  if (state_.IsSynchronisation || !runJob_) {
    CountSkippedRun(state_);
    return;
  }
  runJob_(
      {.job = job, .preview = preview, .view = runDisplay_, .state = state_, .strings = strings_, .options = options_});
}

bool MainProgram::Quit() { return QuitProgram(state_, strings_, steps_, steps_); }

void MainProgram::EndProgram() {
  // Set before PostQuitMessage, so it already holds when the message loop gets WM_QUIT.
  endRequested_ = true;
  PostQuitMessage(0);
}

ParamLinkServices MainProgram::CommandLineServices(ConfirmDialog& noDialog) {
  // Without a confirmation dialog the caller's noDialog is used; it is a local of each caller and
  // lives through the call that uses the services.
  return {registry_, clock_, strings_, state_, confirmDialog_ ? *confirmDialog_ : noDialog, paramLinkHost_};
}

void MainProgram::RunNamedJobs(std::wstring_view commandLine) {
  NoConfirmDialog noDialog;
  ParseParamLink(commandLine, CommandLineServices(noDialog));
}

void MainProgram::OpenOptionsPage() {
  // Nothing happens during a run or when the options page is already shown.
  if (state_.IsSynchronisation || window_.CurrentPage() == PageId::Options) return;
  // Leaving the wizard for the options page needs the user's confirmation first.
  if (window_.CurrentPage() == PageId::Wizard && !optionsPage_.Prompts().ConfirmPageChange(window_.Handle())) return;
  window_.SwitchPageByMenu(PageId::Options);
}

void MainProgram::SetJobTimerEnabled(bool enabled) {
  if (setJobTimer_) setJobTimer_(enabled);
}

bool MainProgram::JobTimerRunning() const {
  // Running means no synchronisation and either no enabled query set or that query answering true.
  return !state_.IsSynchronisation && (!jobTimerEnabled_ || jobTimerEnabled_());
}

void MainProgram::RunWinStartJobs() {
  NoConfirmDialog noDialog;
  // Qualified with mv:: to call the free function, not this member of the same name.
  mv::RunWinStartJobs(jobList_.Model().Entries(), CommandLineServices(noDialog));
}

void MainProgram::RunShutdownJobs(const std::vector<JobName>& jobs) {
  NoConfirmDialog noDialog;
  mv::RunShutdownJobs(jobs, CommandLineServices(noDialog));
}

void MainProgram::RunDeviceJobs(const DeviceEvent& event) {
  NoConfirmDialog noDialog;
  StartDeviceJobs(jobList_.Model().Entries(), event, CommandLineServices(noDialog));
}

void MainProgram::ShowVersion() { window_.SetVersionText(VersionLabelText(RunningFileVersion())); }

bool MainProgram::LoadLanguage() {
  if (language_.LoadProgramLanguage(setup_.systemPrimaryLangId)) return true;
  // System-modal and without owner; the caller learns of the failure from false.
  MessageBoxW(nullptr, kLanguageFilesMissingText, L"Mirrovantica", MB_SYSTEMMODAL | MB_ICONWARNING);
  return false;
}

bool MainProgram::HasJobs() { return !ListJobs(registry_).empty(); }

// Written whatever options_.Logfile says; unlike Shutdown, this does not check the option.
void MainProgram::WriteStartLogEntry() { WriteLogEntry(ProgramStartLogEntry(SystemDateTimeText(), strings_)); }

void MainProgram::WriteLogEntry(const std::vector<std::wstring>& lines) {
  // The log file in the app data folder is opened anew for each entry.
  AppendedLogFile file(setup_.appDataDir + kLogFileName);
  // Logging::On because the callers decide whether to log.
  RunLog(Logging::On, file).WriteEntry(lines);
}

void MainProgram::OnLanguageButton() {
  RECT button{};
  // The button's rectangle in screen coordinates; the menu opens below it.
  GetWindowRect(window_.buttonLanguage.Handle(), &button);
  ShowLanguageMenu(window_.Handle(), button, setup_.programFolder, [this](const std::wstring& language) {
    // A language that fails to load ends the program after the warning.
    if (!language_.Load(language)) {
      MessageBoxW(nullptr, kLanguageFilesMissingText, L"Mirrovantica", MB_SYSTEMMODAL | MB_ICONWARNING);
      EndProgram();
    }
  });
}

std::optional<LRESULT> MainProgram::OnProgramMessage(UINT message, WPARAM wParam, LPARAM /*lParam*/) {
  // Computed before the message checks, for the power query's answer.
  const RunActivity activity = state_.IsSynchronisation ? RunActivity::Running : RunActivity::Idle;
  // A second start's hand-over message is answered by MessageReceiver, with the start-minimized
  // option.
  if (message == kHandOverMessage) return MessageReceiver(registry_, StartMinimizedOf(options_), state_, steps_);
  if (message == WM_POWERBROADCAST) {
    // The answer depends on whether a synchronisation runs; when PowerQueryAnswer gives nothing
    // the message goes on.
    if (const std::optional<std::intptr_t> answer = PowerQueryAnswer(wParam, activity)) return *answer;
  }
  // nullopt leaves the message to the window's other handling.
  return std::nullopt;
}

}  // namespace mv

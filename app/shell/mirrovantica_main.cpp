// The main program's entry point: one instance per user logon. A second start
// hands its command line to the running program and ends; the first creates
// the main window, finishes the start-up (language, job list, tray, the
// command line's switches and jobs) and runs the message loop until it is
// told to end.

#include <windows.h>
#include <objbase.h>

#include "app/shell/program_run_hooks_win.h"
#include "app/shell/report_mailer_win.h"
#include "app/fs/drives_win.h"
#include "app/fs/stored_password_win.h"
#include "app/run/program_version_win.h"
#include "app/run/run_driver_win.h"
#include "app/run/system_actions_win.h"
#include "app/shell/app_data_win.h"
#include "app/shell/run_environment_win.h"
#include "app/shell/shell_opener_win.h"
#include "app/shell/single_instance_win.h"
#include "app/shell/ui/main_program_win.h"
#include "app/shell/ui/program_device_triggers.h"
#include "app/shell/ui/program_job_actions.h"
#include "app/shell/ui/program_job_timer.h"
#include "app/shell/ui/program_shutdown.h"
#include "app/shell/ui/program_update.h"
#include "common/clock_win.h"
#include "common/language_files_win.h"
#include "common/program_folder_win.h"
#include "common/registry_win.h"
#include "common/scope_guard.h"

namespace {

// Runs the message loop until the program is told to end. A run's own message
// processing may swallow WM_QUIT, so the program's flag ends the loop too.
void RunMessageLoop(const mv::MainProgram& program) {
  MSG msg;
  // The loop also ends when GetMessageW returns 0 for WM_QUIT or -1 on an error. The flag is
  // tested before each wait, so a request to end made while a message is handled ends the loop
  // before the next wait.
  while (!program.EndRequested() && GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

}  // namespace

// The entry point's arguments go unused: both the hand-over and the main program take the full
// command line from GetCommandLineW.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const mv::SingleInstance instance;
  mv::Win32Registry registry;
  // A second start passes its command line on through the registry and returns 0 without
  // initialising COM or creating a window.
  if (instance.Role() == mv::InstanceRole::Second) {
    mv::HandOverCommandLine(registry, GetCommandLineW());
    return 0;
  }
  // CoUninitialize runs on every later return, but only if initialisation succeeded. Locals are
  // destroyed in reverse order, so this guard, declared before the program objects, runs after
  // they are gone.
  const bool comReady = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  const mv::ScopeGuard uninitialise([comReady] {
    if (comReady) CoUninitialize();
  });

  mv::Win32Clock clock;
  const std::wstring programFolder = mv::ProgramFolder();
  const std::wstring appDataDir = mv::AppDataDir();
  mv::ProfileLanguageFiles languageFiles(programFolder);
  mv::ShellExecuteOpener shell;
  mv::ProgramRunHooks hooks(registry, clock);
  mv::MainProgram program(registry, clock, languageFiles, shell,
                          {.commandLine = GetCommandLineW(),
                           .programFolder = programFolder,
                           .appDataDir = appDataDir,
                           .systemPrimaryLangId = mv::SystemPrimaryLangId()});
  // Each run gets a fresh RunEnvironment built from the request's view, state, strings and options
  // and the shared hooks. The lambda captures locals by reference, which stay alive until wWinMain
  // returns.
  program.SetJobRunner([&](const mv::JobRunRequest& run) {
    const mv::RunEnvironment environment(registry, clock, run.view, run.state, run.strings, run.options, hooks,
                                         appDataDir, programFolder);
    mv::ExecuteSynchronisation(environment.Deps(), run.job, run.preview);
  });
  // The run hooks stop and restart a job's folder watcher through the program's watchers, with the
  // pause given in milliseconds.
  hooks.SetFolderWatchers([&](const mv::JobName& job) { program.Watchers().TerminateDwThread(job); },
                          [&](const mv::JobName& job, std::uint32_t pauseMs) { program.Watchers().StartDwThread(job, pauseMs); });
  mv::ProgramDeviceTriggers deviceTriggers(program);
  program.SetAutomation([&] { deviceTriggers.Start(); }, [&] { deviceTriggers.Stop(); });
  // The program's window must exist before the drive actions, update prompts and update take its
  // handle. If creation fails, the program returns 1 without running the message loop.
  if (!program.Create()) return 1;
  mv::Win32SystemActions systemActions;
  mv::Win32DriveActions drives(program.Window().Handle());
  mv::DpapiPasswordProtection passwords;
  mv::ProgramJobActions jobActions(program, registry, clock, hooks, systemActions, drives, passwords);
  // The mailer receives a function that reads the settings from the registry afresh on each call,
  // rather than a copy taken at start-up.
  mv::ProgramReportMailer mailer([&] { return mv::LoadMailSettings(registry, passwords); }, program.RunDisplay());
  hooks.SetReportMailer(&mailer);
  mv::ProgramJobTimer jobTimer(program, registry, clock);
  mv::ProgramShutdown sessionEnd(program, jobTimer.Timer(), hooks, registry, clock);
  mv::MessageBoxUpdatePrompts updatePrompts(program.Window().Handle());
  const mv::FileVersion version = mv::RunningFileVersion();
  mv::ProgramUpdate update(program, {registry, clock, shell, updatePrompts,
                                     mv::VersionText(version.major, version.minor, version.release, version.build),
                                     appDataDir});
  // As with the program window, a failed update setup returns 1 before start-up completes.
  if (!update.Create()) return 1;
  // The update check is attached to the job timer, running before each of its ticks.
  jobTimer.SetBeforeTick([&] { update.OnTimerTick(); });
  program.OptionsPanel().SetHooks({.backup = [&] { program.ConfigBackup().Backup(); },
                                    .restore =
                                        [&] {
                                          program.ConfigBackup().Restore();
                                          // After a restore the options panel reloads, so that it
                                          // shows the restored options instead of the ones it
                                          // held.
                                          program.OptionsPanel().ReloadOptions();
                                        },
                                    .showUpdatePanel = [&] { update.ShowUpdatePanel(); }});
  // Shutdown runs whether or not start-up completed, so it also follows a start that never entered
  // the message loop.
  if (program.CompleteStartup()) RunMessageLoop(program);
  program.Shutdown();
  return 0;
}

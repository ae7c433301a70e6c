/*
 * Backs up and restores the program's configuration by running the registry editor with export or
 * import parameters. Backup saves the options first, so the export holds what the page shows.
 * Restore pauses the job timer and the tray images, waits for the import, then reloads settings,
 * options, language and hotkeys and returns to the job list.
 */
#include "app/shell/ui/program_config_backup.h"

#include <windows.h>

#include "app/shell/config_backup_commands.h"
#include "common/scope_guard.h"

namespace mv {
namespace {

// The Windows folder without a trailing backslash (empty when it cannot be read).
std::wstring WindowsFolder() {
  wchar_t folder[MAX_PATH] = {};
  const UINT length = GetWindowsDirectoryW(folder, MAX_PATH);
  // Zero means the call failed. A length of MAX_PATH or more is the size the path would need, so
  // the buffer was too small.
  return length == 0 || length >= MAX_PATH ? std::wstring() : std::wstring(folder, length);
}

}  // namespace

void ProgramConfigBackup::Backup() {
  // Saves the options before asking for a file, so the export contains them even if they were not
  // yet stored.
  SaveProgOptions(services_.registry, services_.options);
  const std::optional<std::wstring> file = dialogs_->ChooseBackupFile();
  if (!file) return;
  // Runs the export without waiting for it to finish.
  programs_->Start(RegistryEditorIn(WindowsFolder()), ExportParameters(*file), ProgramWindow::Normal,
                   ProgramWait::NoWait, ProcessPendingMessages);
}

void ProgramConfigBackup::Restore() {
  MainWindow& window = services_.window;
  services_.setJobTimer(false);
  window.Tray().SetImages(TrayIconSet::Paused);
  // Restarts the job timer and restores the normal tray images on every exit, including a
  // cancelled file choice.
  const ScopeGuard restart([&] {
    services_.setJobTimer(true);
    window.Tray().SetImages(TrayIconSet::Normal);
  });
  const std::optional<std::wstring> file = dialogs_->ChooseRestoreFile();
  if (!file) return;
  // Waits until the import ends, handling pending messages meanwhile, so that the reload reads the
  // imported values.
  programs_->Start(kRegistryEditorName, ImportParameters(*file), ProgramWindow::Normal, ProgramWait::UntilEnded,
                   ProcessPendingMessages);
  ReloadConfiguration();
}

void ProgramConfigBackup::ReloadConfiguration() {
  // Hotkeys are unregistered before the reload and registered again after it, so that the reloaded
  // settings are the ones registered.
  services_.hotkeys.Unregister();
  services_.window.LoadWindowSettings();
  services_.options = LoadProgOptions(services_.registry, services_.clock, services_.appDataDir);
  services_.reloadLanguage();
  services_.hotkeys.Register();
  services_.window.ShowPage(PageId::JobList);
}

}  // namespace mv

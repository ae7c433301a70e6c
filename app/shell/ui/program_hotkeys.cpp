/*
 * Connects the job hotkeys to the main window. The constructor installs a WM_HOTKEY handler that
 * passes wParam, the hotkey's id, to StartJobByHotkey. Register and Unregister add and remove the
 * system registrations, and a flag keeps Register from repeating.
 */
#include "app/shell/ui/program_hotkeys.h"

#include "app/automation/hotkeys_win.h"

namespace mv {

ProgramHotkeys::ProgramHotkeys(MainWindow& window, HotkeyStartServices services)
    : window_(window), services_(services) {
  window_.AddMessageHandler([this](UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (message != WM_HOTKEY) return std::nullopt;
    StartJobByHotkey(static_cast<std::int64_t>(wParam), services_);
    return 0;
  });
}

void ProgramHotkeys::Register() {
  if (registered_) return;
  RegisterHotkeys(services_.registry, window_.Handle());
  registered_ = true;
}

void ProgramHotkeys::Unregister() {
  UnregisterHotkeys(services_.registry, window_.Handle());
  registered_ = false;
}

}  // namespace mv

#pragma once
// The jobs' global hotkeys in the main program: registered for the main
// window at the end of its creation and whenever the wizard closes, removed
// while the wizard is open and at the program's end; a hotkey the main
// window receives (WM_HOTKEY) starts its job at once (StartJobByHotkey).

#include "app/automation/hotkey_start.h"
#include "app/shell/ui/main_window_win.h"

namespace mv {

class ProgramHotkeys {
 public:
  // All must outlive this object; the window may be created later.
  ProgramHotkeys(MainWindow& window, HotkeyStartServices services);

  // RegisterHotkeys; does nothing while they are registered.
  void Register();
  // UnregisterHotkeys.
  void Unregister();

 private:
  MainWindow& window_;
  HotkeyStartServices services_;
  bool registered_ = false;
};

}  // namespace mv

#pragma once
// The jobs' global hotkeys registered with Windows for a window: each under
// the number of the global atom "SYNC_" + job name, which the job's
// "HotkeyID" records while it is registered.

#include <windows.h>

#include "common/registry.h"

namespace mv {

// RegisterHotkeys: every job with a hotkey (JobsWithHotkeys) is registered
// for `window` and gets "HotkeyID" = its atom. A registration that Windows
// refuses (another program holds the combination) is not reported: the job
// keeps its "HotkeyID" and its hotkey never arrives.
void RegisterHotkeys(Registry& reg, HWND window);

// UnregisterHotkeys: for every job in registry order, the registration under
// its "HotkeyID" is removed and the atom deleted; "HotkeyID" is deleted in
// any case.
void UnregisterHotkeys(Registry& reg, HWND window);

}  // namespace mv

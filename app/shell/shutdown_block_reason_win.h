#pragma once
// The reason by which a window holds up the end of the Windows session. The
// functions are looked up in user32.dll at each use, since older systems lack
// them; where they are missing, nothing is done.

#include <windows.h>

#include <string>

namespace mv {

// Registers `reason` for `window`. False when the function is missing or fails.
bool CreateShutdownBlockReason(HWND window, const std::wstring& reason);
// Withdraws the window's reason. False when the function is missing or fails.
bool DestroyShutdownBlockReason(HWND window);

}  // namespace mv

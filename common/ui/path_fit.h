#pragma once
// A path shortened (common/path_compact.h) so that it fits a width in a
// control's font.

#include <windows.h>

#include <string>

namespace mv {

// `widthPx` pixels wide in the font of `control`; a width of 0 or less gives
// "...".
std::wstring FitPathToWidth(HWND control, const std::wstring& path, int widthPx);
// The width of the control's client area less `reservePx`.
std::wstring FitPathToControl(HWND control, const std::wstring& path, int reservePx = 0);

}  // namespace mv

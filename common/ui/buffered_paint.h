#pragma once
#include <windows.h>

#include <functional>

namespace mv {

// Handles WM_PAINT by drawing the whole client area into a bitmap first and
// copying it to the screen, so that a control that draws much does not flicker.
void PaintOffScreen(HWND window, const std::function<void(HDC dc, const RECT& client)>& paint);

}  // namespace mv

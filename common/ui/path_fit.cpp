/*
 * Measures candidate shortened paths in the control's font on its window DC and lets
 * CompactPathToFit choose one that fits. FitPathToControl takes its width from the client area.
 */
#include "common/ui/path_fit.h"

#include "common/path_compact.h"
#include "common/ui/gdi.h"

namespace mv {

std::wstring FitPathToWidth(HWND control, const std::wstring& path, int widthPx) {
  const WindowDc window(control);
  const HDC dc = window.Dc();
  const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  // A control with no font set answers WM_GETFONT with null, and the stock GUI font is then used
  // for measuring.
  const SelectScope selected(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
  return CompactPathToFit(path, [dc, widthPx](const std::wstring& text) {
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    return extent.cx <= widthPx;
  });
}

std::wstring FitPathToControl(HWND control, const std::wstring& path, int reservePx) {
  RECT client{};
  GetClientRect(control, &client);
  return FitPathToWidth(control, path, client.right - reservePx);
}

}  // namespace mv

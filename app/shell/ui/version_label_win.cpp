/*
 * Draws a clickable text in the accent colour on the bar colour, using a window class of its own
 * that has no class cursor. Because of that, WM_SETCURSOR alone picks the hand or the not-allowed
 * cursor.
 */
#include "app/shell/ui/version_label_win.h"

#include "common/ui/gdi.h"
#include "common/ui/theme.h"

namespace mv {

namespace {
constexpr wchar_t kVersionLabelClass[] = L"MirrovanticaVersionLabel";
}

bool VersionLabel::Create(HWND parent) {
  if (!RegisterClassOnce({.name = kVersionLabelClass, .style = 0, .cursor = nullptr})) return false;
  return CreateOwnControl(kVersionLabelClass, 0, parent);
}

LRESULT VersionLabel::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFONT:
      // The font stays owned by the form. The low word of lParam asks for a redraw.
      font_ = reinterpret_cast<HFONT>(wParam);
      if (LOWORD(lParam)) InvalidateRect(Handle(), nullptr, TRUE);
      return 0;
    case WM_SETCURSOR:
      // Blocked is checked on every cursor message, so the cursor follows whether a job is
      // running.
      SetCursor(LoadCursorW(nullptr, Blocked() ? IDC_NO : IDC_HAND));
      return TRUE;
    case WM_LBUTTONUP:
      if (!Blocked() && onClick) onClick();
      return 0;
  }
  return PaintedControl::OnMessage(message, wParam, lParam);
}

void VersionLabel::Paint(HDC dc, const RECT& client) {
  UniqueBrush bar(CreateSolidBrush(theme::kBar));
  FillRect(dc, &client, bar.Get());
  // DEFAULT_GUI_FONT is used until WM_SETFONT arrives.
  SelectScope font(dc, font_ ? static_cast<HGDIOBJ>(font_) : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, theme::kAccent);
  const std::wstring text = Text();
  RECT area = client;
  // The text is drawn on a single line, centred vertically, and ends in an ellipsis when it is too
  // wide.
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
            alignment | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

}  // namespace mv

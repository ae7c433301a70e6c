/*
 * Paints and drives an owner-drawn button class from three flags. Hot is set while the mouse is
 * over it, pressed from a left press until release or loss of capture, and down by the program.
 * CurrentColors turns these and the enabled state into a fill and text colour per kind. Each
 * change invalidates the window, and WM_PAINT draws into a memory bitmap before copying it to the
 * screen.
 */
#include "common/ui/flat_button.h"

#include <windowsx.h>

#include "common/ui/gdi.h"
#include "common/ui/theme.h"

namespace mv {

namespace {

constexpr wchar_t kFlatButtonClass[] = L"MirrovanticaFlatButton";
// Sizes in pixels at the design DPI, scaled to the current one by ScaleForDpi.
constexpr int kTileIconDesignPx = 32;
constexpr int kTilePaddingDesignPx = 10;
constexpr int kDownBarDesignPx = 3;

void Fill(HDC dc, const RECT& area, COLORREF color) {
  UniqueBrush brush(CreateSolidBrush(color));
  FillRect(dc, &area, brush.Get());
}

}  // namespace

bool FlatButton::Create(HWND parent) {
  if (!RegisterClassOnce({.name = kFlatButtonClass, .style = CS_HREDRAW | CS_VREDRAW, .cursor = IDC_HAND})) {
    return false;
  }
  return CreateOwnControl(kFlatButtonClass, WS_TABSTOP, parent);
}

void FlatButton::SetIcon(HICON icon) {
  icon_ = icon;
  InvalidateRect(Handle(), nullptr, FALSE);
}

void FlatButton::SetDown(bool down) {
  down_ = down;
  InvalidateRect(Handle(), nullptr, FALSE);
}

void FlatButton::Click() {
  if (IsEnabled() && onClick) onClick();
}

FlatButton::Colors FlatButton::CurrentColors() const {
  if (!IsEnabled()) {
    // A disabled menu button keeps the bar colour with grey text; the other kinds get the disabled
    // fill.
    return {kind_ == FlatButtonKind::Menu ? theme::kBar : theme::kDisabledFill, theme::kDisabledText};
  }
  // Pressed shows only while the mouse is still over the button, so dragging off while held shows
  // it unpressed.
  if (pressed_ && hot_) return {theme::kAccentPressed, theme::kTextOnAccent};
  if (kind_ == FlatButtonKind::Menu) {
    return hot_ || down_ ? Colors{theme::kAccent, theme::kTextOnAccent} : Colors{theme::kBar, theme::kAccent};
  }
  return {hot_ ? theme::kAccentHot : theme::kAccent, theme::kTextOnAccent};
}

void FlatButton::PaintCaption(HDC dc, RECT area, UINT format) const {
  SelectScope font(dc, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, CurrentColors().text);
  const std::wstring caption = Text();
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &area, format);
}

void FlatButton::Paint(HDC dc, const RECT& area) const {
  const Colors colors = CurrentColors();
  Fill(dc, area, colors.fill);
  const int padding = ScaleForDpi(kTilePaddingDesignPx, Dpi());
  if (kind_ == FlatButtonKind::Tile) {
    const int iconPx = ScaleForDpi(kTileIconDesignPx, Dpi());
    // For a tile, the icon sits at the top-left padding corner and the caption on one line along
    // the bottom, both inside the padding.
    if (icon_) DrawIconEx(dc, area.left + padding, area.top + padding, icon_, iconPx, iconPx, 0, nullptr, DI_NORMAL);
    const RECT text{area.left + padding, area.top + padding, area.right - padding, area.bottom - padding};
    PaintCaption(dc, text, DT_LEFT | DT_BOTTOM | DT_SINGLELINE | DT_END_ELLIPSIS);
  } else {
    PaintCaption(dc, area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  }
  if (kind_ == FlatButtonKind::Menu && down_) {
    const RECT bar{area.left, area.bottom - ScaleForDpi(kDownBarDesignPx, Dpi()), area.right, area.bottom};
    Fill(dc, bar, theme::kAccentPressed);
  }
  if (GetFocus() == Handle()) {
    RECT focus = area;
    InflateRect(&focus, -2, -2);
    DrawFocusRect(dc, &focus);
  }
}

void FlatButton::SetHot(bool hot) {
  // Repeated WM_MOUSEMOVEs return here, so leave tracking is requested once per entry and the
  // button is not redrawn on every move.
  if (hot_ == hot) return;
  hot_ = hot;
  if (hot) {
    TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, Handle(), 0};
    TrackMouseEvent(&track);
  }
  InvalidateRect(Handle(), nullptr, FALSE);
}

void FlatButton::OnMouseUp(LPARAM point) {
  // Read first because ReleaseCapture sends WM_CAPTURECHANGED, which also clears pressed_.
  const bool wasPressed = pressed_;
  pressed_ = false;
  ReleaseCapture();
  RECT client{};
  GetClientRect(Handle(), &client);
  const POINT at{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
  InvalidateRect(Handle(), nullptr, FALSE);
  // The release counts as a click only inside the client area, so letting go off the button
  // cancels the press.
  if (wasPressed && PtInRect(&client, at)) Click();
}

LRESULT FlatButton::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PaintScope paint(Handle());
      RECT client{};
      GetClientRect(Handle(), &client);
      // Drawn off screen first, so the button does not flicker.
      const MemoryDc memory(paint.Dc());
      const UniqueBitmap bitmap(CreateCompatibleBitmap(paint.Dc(), client.right, client.bottom));
      const SelectScope selected(memory.Dc(), bitmap.Get());
      Paint(memory.Dc(), client);
      BitBlt(paint.Dc(), 0, 0, client.right, client.bottom, memory.Dc(), 0, 0, SRCCOPY);
      return 0;
    }
    case WM_ERASEBKGND:
      // Nonzero claims the background as erased; WM_PAINT covers every pixel, so a default erase
      // would only flicker.
      return 1;
    case WM_MOUSEMOVE:
      SetHot(true);
      return 0;
    case WM_MOUSELEAVE:
      SetHot(false);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      pressed_ = true;
      SetFocus(Handle());
      // Capture keeps the release reported here even when the mouse is let go outside the button.
      SetCapture(Handle());
      InvalidateRect(Handle(), nullptr, FALSE);
      return 0;
    case WM_LBUTTONUP:
      OnMouseUp(lParam);
      return 0;
    case WM_CAPTURECHANGED:
      // Losing capture to another window cancels the press without a click.
      pressed_ = false;
      InvalidateRect(Handle(), nullptr, FALSE);
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_SPACE || wParam == VK_RETURN) Click();
      return 0;
    case WM_SETFONT:
      font_ = reinterpret_cast<HFONT>(wParam);
      if (LOWORD(lParam)) InvalidateRect(Handle(), nullptr, FALSE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case WM_GETDLGCODE:
      return DLGC_BUTTON;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
      InvalidateRect(Handle(), nullptr, FALSE);
      return 0;
    case WM_SETTEXT: {
      // The base handler stores the text first, so the repaint draws the new caption.
      const LRESULT result = Control::OnMessage(message, wParam, lParam);
      InvalidateRect(Handle(), nullptr, FALSE);
      return result;
    }
  }
  return Control::OnMessage(message, wParam, lParam);
}

}  // namespace mv

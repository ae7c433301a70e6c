/*
 * A self-drawn clickable text. Its window class shows a hand cursor. Paint fills the area and
 * draws one line of text according to ClickLabelLook. A press is tracked with mouse capture, and
 * Click runs only when the button is released inside the label after a press that started there.
 * The label keeps the font that WM_SETFONT gives it and owns an underlined copy of that font.
 */
#include "common/ui/click_label.h"

#include <windowsx.h>

namespace mv {

namespace {

constexpr wchar_t kClickLabelClass[] = L"MirrovanticaClickLabel";

}  // namespace

bool ClickLabel::Create(HWND parent) {
  // Horizontal and vertical redraw repaint the whole label on a resize, which centred text needs.
  if (!RegisterClassOnce({.name = kClickLabelClass, .style = CS_HREDRAW | CS_VREDRAW, .cursor = IDC_HAND})) {
    return false;
  }
  return CreateOwnControl(kClickLabelClass, 0, parent);
}

void ClickLabel::SetLook(const ClickLabelLook& look) {
  look_ = look;
  InvalidateRect(Handle(), nullptr, FALSE);
}

void ClickLabel::Click() {
  if (IsEnabled() && onClick) onClick();
}

void ClickLabel::SetFont(HFONT font) {
  font_ = font;
  // The old copy is released first, so a null font or a failed GetObjectW leaves no underlined
  // copy, and Paint falls back to font_.
  underlined_.Reset();
  LOGFONTW description{};
  if (font && GetObjectW(font, sizeof(description), &description) == sizeof(description)) {
    description.lfUnderline = TRUE;
    underlined_.Reset(CreateFontIndirectW(&description));
  }
}

void ClickLabel::Paint(HDC dc, const RECT& client) {
  const UniqueBrush fill(CreateSolidBrush(look_.fill));
  FillRect(dc, &client, fill.Get());
  const HFONT font = look_.underline && underlined_ ? underlined_.Get() : font_;
  // A label that never received WM_SETFONT draws with the stock GUI font.
  const SelectScope selected(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, IsEnabled() ? look_.text : theme::kDisabledText);
  const std::wstring text = Text();
  RECT box = client;
  // DT_VCENTER takes effect only together with DT_SINGLELINE, which is always set.
  const UINT align = look_.centred ? DT_CENTER | DT_VCENTER : DT_LEFT | DT_TOP;
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, align | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

LRESULT ClickLabel::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // A double click counts as a press, so a fast second click also clicks. Capture makes sure
      // the release reaches this window even outside it.
      pressed_ = true;
      SetCapture(Handle());
      return 0;
    case WM_LBUTTONUP: {
      const bool wasPressed = pressed_;
      pressed_ = false;
      ReleaseCapture();
      RECT client{};
      GetClientRect(Handle(), &client);
      const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      // lParam is client-relative here, so a release outside the label cancels the click.
      if (wasPressed && PtInRect(&client, at)) Click();
      return 0;
    }
    case WM_CAPTURECHANGED:
      // Losing capture to another window cancels the pending press.
      pressed_ = false;
      return 0;
    case WM_SETFONT:
      SetFont(reinterpret_cast<HFONT>(wParam));
      // The low word of lParam is the WM_SETFONT redraw flag.
      if (LOWORD(lParam)) InvalidateRect(Handle(), nullptr, FALSE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case WM_ENABLE:
      // Repaints so the text switches to or from the disabled colour.
      InvalidateRect(Handle(), nullptr, FALSE);
      return 0;
  }
  return PaintedControl::OnMessage(message, wParam, lParam);
}

}  // namespace mv

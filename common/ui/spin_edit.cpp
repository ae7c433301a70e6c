/*
 * A control window of its own class that holds an edit with an up-down control beside it. The edit
 * is the up-down's buddy, and both are kept within minimum_ to maximum_. The outer window passes
 * its size, font, focus and enabled state on to the parts. It turns the edit's EN_CHANGE into
 * onChange.
 */
#include "common/ui/spin_edit.h"

#include <commctrl.h>

#include <algorithm>
#include <cwchar>
#include <string>

#include "common/dpi_layout.h"

namespace mv {

namespace {

constexpr wchar_t kSpinEditClass[] = L"MirrovanticaSpinEdit";
constexpr int kButtonsDesignWidth = 18;

}  // namespace

bool SpinEdit::Create(HWND parent) {
  INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_UPDOWN_CLASS};
  InitCommonControlsEx(&icc);
  if (!RegisterClassOnce({.name = kSpinEditClass, .style = 0})) return false;
  if (!CreateOwnControl(kSpinEditClass, WS_TABSTOP, parent)) return false;
  // WS_EX_CONTROLPARENT lets dialog navigation with Tab reach the edit inside.
  SetWindowLongPtrW(Handle(), GWL_EXSTYLE, GetWindowLongPtrW(Handle(), GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  edit_ = CreateWindowExW(WS_EX_CLIENTEDGE, WC_EDITW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_NUMBER | ES_RIGHT,
                          0, 0, 0, 0, Handle(), nullptr, instance, nullptr);
  upDown_ = CreateWindowExW(0, UPDOWN_CLASSW, L"",
                            WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, 0, 0, 0,
                            Handle(), nullptr, instance, nullptr);
  if (!edit_ || !upDown_) return false;
  SendMessageW(upDown_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit_), 0);
  SendMessageW(upDown_, UDM_SETRANGE32, minimum_, maximum_);
  // This sets the first value. UDS_SETBUDDYINT then keeps the edit's text in step when the buttons
  // are used.
  SetValue(minimum_);
  return true;
}

int SpinEdit::Value() const {
  wchar_t text[16] = {};
  // At most 15 characters are read into the buffer.
  GetWindowTextW(edit_, text, static_cast<int>(std::size(text)));
  if (text[0] == L'\0') return minimum_;
  // Digits only, so the number is never negative; too many digits read as the maximum.
  const long long typed = std::wcstoll(text, nullptr, 10);
  return static_cast<int>(std::clamp<long long>(typed, minimum_, maximum_));
}

void SpinEdit::SetValue(int value) {
  const int shown = std::clamp(value, minimum_, maximum_);
  SendMessageW(upDown_, UDM_SETPOS32, 0, shown);
  SetWindowTextW(edit_, std::to_wstring(shown).c_str());
}

void SpinEdit::LayoutParts(int widthPx, int heightPx) {
  // The buttons get 18 px at 96 DPI, but never more than the whole width; a control narrower than
  // that leaves the edit no width.
  const int buttonsPx = std::min(widthPx, ScaleForDpi(kButtonsDesignWidth, Dpi()));
  MoveWindow(edit_, 0, 0, widthPx - buttonsPx, heightPx, TRUE);
  MoveWindow(upDown_, widthPx - buttonsPx, 0, buttonsPx, heightPx, TRUE);
}

LRESULT SpinEdit::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      // The low and high words of lParam are the new client width and height.
      LayoutParts(LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_SETFONT:
      // Only the edit is given the font.
      SendMessageW(edit_, WM_SETFONT, wParam, lParam);
      return 0;
    case WM_SETFOCUS:
      // Focus given to the container moves on to the edit, so tabbing or clicking onto the control
      // lands in the text.
      SetFocus(edit_);
      return 0;
    case WM_ENABLE:
      EnableWindow(edit_, static_cast<BOOL>(wParam));
      EnableWindow(upDown_, static_cast<BOOL>(wParam));
      return 0;
    case WM_COMMAND:
      if (reinterpret_cast<HWND>(lParam) == edit_ && HIWORD(wParam) == EN_CHANGE && onChange) onChange();
      // WM_COMMAND from the parts stops here and does not reach this window's parent.
      return 0;
  }
  return Control::OnMessage(message, wParam, lParam);
}

}  // namespace mv

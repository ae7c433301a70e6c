/*
 * Pairs the host's edit with an up-down control that has the edit as its buddy, and keeps both
 * within minimum_ to maximum_. Value parses the leading digits itself. SetValue writes the clamped
 * number to the edit and to the buttons. Leaving the edit rewrites any text that differs from the
 * number it stands for.
 */
#include "common/ui/number_field.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

namespace mv {

int NumberField::Clamped(long long value) const {
  return static_cast<int>(std::clamp<long long>(value, minimum_, maximum_));
}

int NumberField::Value() const {
  const std::wstring text = EditText();
  long long value = 0;
  bool any = false;
  for (wchar_t c : text) {
    if (c < L'0' || c > L'9') break;
    // Capping at maximum_ + 1 prevents overflow on long input while still clamping to the maximum.
    // Example: with a range of 0 to 100, "99999" stops growing at 101 and reads as 100.
    value = std::min<long long>(value * 10 + (c - L'0'), static_cast<long long>(maximum_) + 1);
    any = true;
  }
  // Empty text, or text that does not start with a digit, gives the minimum.
  return any ? Clamped(value) : minimum_;
}

void NumberField::SetValue(int value) {
  const int shown = Clamped(value);
  SetEditText(std::to_wstring(shown));
  SendMessageW(upDown_, UDM_SETPOS32, 0, shown);
}

bool NumberField::CreateChildren() {
  upDown_ = CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE | UDS_ARROWKEYS | UDS_NOTHOUSANDS | UDS_SETBUDDYINT,
                            0, 0, 0, 0, Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!upDown_) return false;
  SendMessageW(upDown_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(EditHandle()), 0);
  SendMessageW(upDown_, UDM_SETRANGE32, minimum_, maximum_);
  SetValue(minimum_);
  return true;
}

void NumberField::LayoutChildren(int widthPx, int heightPx) {
  // The buttons take at most half the width or three quarters of the height. Example: 120 by 24
  // gives min(60, 18) = 18 px of buttons and a 102 px edit.
  const int buttonsPx = std::min(widthPx / 2, heightPx * 3 / 4);
  SetWindowPos(EditHandle(), nullptr, 0, 0, widthPx - buttonsPx, heightPx, SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(upDown_, nullptr, widthPx - buttonsPx, 0, buttonsPx, heightPx, SWP_NOZORDER | SWP_NOACTIVATE);
}

void NumberField::OnEditNotify(WORD notifyCode) {
  if (notifyCode == EN_CHANGE && onChange) onChange();
  // Example: with a range of 1 to 10, leaving "0" rewrites it as 1, "25" as 10, and "007" as 7.
  if (notifyCode == EN_KILLFOCUS && EditText() != std::to_wstring(Value())) SetValue(Value());
}

}  // namespace mv

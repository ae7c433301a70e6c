/*
 * Filters what reaches the edit field so only what digit_input allows gets in. Each WM_CHAR is
 * judged per character, and a WM_PASTE, whether sent here or from the context menu, goes through
 * only when the clipboard text converts to an integer.
 */
#include "common/ui/digit_field.h"

#include "common/digit_input.h"
#include "common/scope_guard.h"

namespace mv {

bool DigitField::ClipboardHoldsInteger() const {
  if (!OpenClipboard(EditHandle())) return false;
  // Closes the clipboard on every return after a successful open, including the early one when
  // there is no Unicode text.
  const ScopeGuard close([] { CloseClipboard(); });
  const HANDLE data = GetClipboardData(CF_UNICODETEXT);
  const auto* text = data ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr;
  if (!text) return false;
  const bool integer = ConvertsToInteger(text);
  GlobalUnlock(data);
  return integer;
}

std::optional<LRESULT> DigitField::FilterEditMessage(UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_CHAR: {
      const bool controlHeld = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
      switch (JudgeDigitFieldCharacter(static_cast<wchar_t>(wParam), controlHeld)) {
        case DigitKeyVerdict::Type:
          return std::nullopt;
        case DigitKeyVerdict::PasteIfClipboardIsInteger:
          // The paste comes back here and is checked there.
          SendMessageW(EditHandle(), WM_PASTE, 0, 0);
          return 0;
        case DigitKeyVerdict::Discard:
          return 0;
      }
      // Reached only for a verdict outside the three named ones; the character is swallowed.
      return 0;
    }
    case WM_PASTE:
      if (ClipboardHoldsInteger()) return std::nullopt;
      return 0;
  }
  return std::nullopt;
}

}  // namespace mv

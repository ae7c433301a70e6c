/*
 * Keeps the edit control's text in the fixed five-character form hh:mm by taking over typing,
 * deletion, cut and paste. FilterEditMessage routes each of these to TypeDigit, Blank or Paste,
 * which rebuild the whole text and hand it, with a caret position, to ApplyUserEdit. Each of them
 * starts from Shaped, so a text that got into the field some other way is brought into form before
 * it is edited. The colon at index 2 is never overwritten.
 */
#include "common/ui/time_field.h"

#include "common/scope_guard.h"

namespace mv {

namespace {

constexpr COLORREF kMarkedText = RGB(0xE0, 0x00, 0x00);
constexpr int kLength = 5;
constexpr int kColon = 2;

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// The text in the field's form.
std::wstring Shaped(const std::wstring& text) {
  // Example: "9:5" becomes "9_:__", because ':' is not a digit at position 1 and position 3 lies
  // past the text.
  std::wstring shaped(kLength, kTimeFieldBlank);
  shaped[kColon] = L':';
  for (int i : {0, 1, 3, 4}) {
    if (i < static_cast<int>(text.size()) && IsDigit(text[static_cast<size_t>(i)])) {
      shaped[static_cast<size_t>(i)] = text[static_cast<size_t>(i)];
    }
  }
  return shaped;
}

}  // namespace

void TimeField::SetValue(const std::wstring& text) { SetEditText(Shaped(text)); }

void TimeField::SetMarked(bool marked) {
  marked_ = marked;
  SetTextColor(marked ? kMarkedText : GetSysColor(COLOR_WINDOWTEXT));
}

void TimeField::OnEditNotify(WORD notifyCode) {
  if (notifyCode == EN_KILLFOCUS && onLeave) onLeave();
}

DWORD TimeField::Selection() const {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(EditHandle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  // Both ends fit in a WORD because the text is five characters, so LOWORD is the start and HIWORD
  // the end.
  return MAKELONG(start, end);
}

void TimeField::ApplyUserEdit(const std::wstring& text, int caret) {
  SetEditText(text);
  SendMessageW(EditHandle(), EM_SETSEL, caret, caret);
  // The mark is cleared before onChange runs, so the handler already sees an unmarked field.
  SetMarked(false);
  if (onChange) onChange();
}

void TimeField::TypeDigit(wchar_t digit) {
  std::wstring text = Shaped(Value());
  const DWORD selection = Selection();
  int at = LOWORD(selection);
  for (int i = at; i < HIWORD(selection) && i < kLength; ++i) {
    if (i != kColon) text[static_cast<size_t>(i)] = kTimeFieldBlank;
  }
  // Example: with the caret at 1 in "1_:__", the digit goes to 1 and the caret moves to 3, past
  // the colon. With the caret at 5 there is no place left, and it only beeps.
  if (at == kColon) ++at;
  if (at >= kLength) {
    MessageBeep(MB_OK);
    return;
  }
  text[static_cast<size_t>(at)] = digit;
  ++at;
  if (at == kColon) ++at;
  ApplyUserEdit(text, at);
}

void TimeField::Blank(bool backwards) {
  std::wstring text = Shaped(Value());
  const DWORD selection = Selection();
  int at = LOWORD(selection);
  if (HIWORD(selection) > at) {
    for (int i = at; i < HIWORD(selection) && i < kLength; ++i) {
      if (i != kColon) text[static_cast<size_t>(i)] = kTimeFieldBlank;
    }
  } else if (backwards) {
    if (at == 0) return;
    --at;
    // Backspace from position 3 blanks position 1, stepping back over the colon.
    if (at == kColon) --at;
    text[static_cast<size_t>(at)] = kTimeFieldBlank;
  } else {
    if (at == kColon) ++at;
    if (at >= kLength) return;
    text[static_cast<size_t>(at)] = kTimeFieldBlank;
  }
  ApplyUserEdit(text, at);
}

void TimeField::Paste() {
  if (!OpenClipboard(EditHandle())) return;
  const ScopeGuard close([] { CloseClipboard(); });
  const HANDLE data = GetClipboardData(CF_UNICODETEXT);
  const auto* text = data ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr;
  if (!text) return;
  const std::wstring pasted(text);
  // The text is copied before GlobalUnlock, after which the pointer must not be read. The guard
  // closes the clipboard on every return.
  GlobalUnlock(data);
  for (wchar_t c : pasted) {
    // Each digit goes through TypeDigit, so pasting "1230" at the caret 0 gives "12:30" and calls
    // onChange once per digit.
    if (IsDigit(c)) TypeDigit(c);
  }
}

std::optional<LRESULT> TimeField::FilterEditMessage(UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_CHAR:
      if (IsDigit(static_cast<wchar_t>(wParam))) {
        TypeDigit(static_cast<wchar_t>(wParam));
      } else if (wParam == VK_BACK) {
        Blank(true);
      } else if (wParam >= L' ') {
        MessageBeep(MB_OK);
      } else {
        // Returning nullopt leaves the message to the edit's own handling. Returning 0 means it
        // was handled here.
        return std::nullopt;  // Ctrl+C and the other control keys as usual
      }
      return 0;
    case WM_KEYDOWN:
      // Delete arrives as a key-down, not as a character, so it is caught here.
      if (wParam != VK_DELETE) return std::nullopt;
      Blank(false);
      return 0;
    case WM_CUT:
    case WM_CLEAR:
      // An empty selection leaves both the text and the clipboard alone. A cut copies before
      // blanking, so the clipboard gets the old digits.
      if (LOWORD(Selection()) == HIWORD(Selection())) return 0;
      if (message == WM_CUT) SendMessageW(EditHandle(), WM_COPY, 0, 0);
      Blank(false);
      return 0;
    case WM_PASTE:
      Paste();
      return 0;
  }
  return std::nullopt;
}

}  // namespace mv

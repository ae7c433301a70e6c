#pragma once
// The typing rule of the whole-number text fields (the mail server's port):
// only digits, Backspace and Enter are typed (Delete and the arrow keys give
// no character and work as usual); with Control held only Control+V, and only
// while the clipboard holds text that converts to an integer.

#include <cstdint>
#include <optional>
#include <string_view>

namespace mv {

enum class DigitKeyVerdict { Type, Discard, PasteIfClipboardIsInteger };

// What becomes of the character `c` of a key press.
DigitKeyVerdict JudgeDigitFieldCharacter(wchar_t c, bool controlHeld);

// The value of an optional sign followed by decimal digits, within the signed
// 32-bit range; nothing for any other text (also for blanks).
std::optional<std::int32_t> ToInteger(std::wstring_view text);
inline bool ConvertsToInteger(std::wstring_view text) { return ToInteger(text).has_value(); }

}  // namespace mv

/*
 * Judges the characters typed into whole-number fields and parses signed decimal text within the
 * 32-bit range. ToInteger adds up digits in 64 bits and gives up as soon as the value passes the
 * limit for its sign.
 */
#include "common/digit_input.h"

#include <cstdint>
#include <limits>

namespace mv {
namespace {

constexpr wchar_t kBackspace = 0x08;
constexpr wchar_t kEnter = 0x0D;
// The character Control+V gives.
constexpr wchar_t kControlV = 0x16;

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

}  // namespace

DigitKeyVerdict JudgeDigitFieldCharacter(wchar_t c, bool controlHeld) {
  // With Control held every character except Control+V is discarded, digits included.
  if (controlHeld) return c == kControlV ? DigitKeyVerdict::PasteIfClipboardIsInteger : DigitKeyVerdict::Discard;
  return IsDigit(c) || c == kBackspace || c == kEnter ? DigitKeyVerdict::Type : DigitKeyVerdict::Discard;
}

std::optional<std::int32_t> ToInteger(std::wstring_view text) {
  const bool negative = !text.empty() && text.front() == L'-';
  // Only one sign is removed, so "--5" fails at the second minus.
  if (!text.empty() && (text.front() == L'-' || text.front() == L'+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  // The negative limit is 2147483648, one more than the positive, so "-2147483648" parses while
  // "2147483648" does not.
  const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                      : std::numeric_limits<std::int32_t>::max();
  std::int64_t value = 0;
  for (const wchar_t c : text) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - L'0');
    // Checking after each digit keeps the value within 64 bits however long the text.
    if (value > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace mv

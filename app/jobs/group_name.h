#pragma once
// Group names: the characters a group name may not contain, removed from what
// the user types.

#include <optional>
#include <string>
#include <string_view>

namespace mv {

// The thirteen characters removed from group names.
inline constexpr std::wstring_view kForbiddenGroupNameChars = L"\"#%&'*/:?\\{}~";

// The text without any of the forbidden characters.
std::wstring WithoutForbiddenGroupChars(std::wstring_view text);

struct TypedGroupName {
  std::wstring text;
  std::size_t caret = 0;
};

// What a group name field does after each change: when the text holds a
// forbidden character, the last such character is removed everywhere and the
// caret stays before the same character it was before (the caller beeps).
// Nothing when the text is clean.
std::optional<TypedGroupName> RejectForbiddenGroupChar(const std::wstring& text, std::size_t caret);

}  // namespace mv

#pragma once
// Group names: the characters a group name may not contain, removed from what
// the user types.

#include <optional>
#include <string>
#include <string_view>

#include "app/jobs/typed_name.h"

namespace mv {

// The thirteen characters removed from group names.
inline constexpr std::wstring_view kForbiddenGroupNameChars = L"\"#%&'*/:?\\{}~";

// The text without any of the forbidden characters.
std::wstring WithoutForbiddenGroupChars(std::wstring_view text);

using TypedGroupName = TypedName;

// What a group name field does after each change (RejectLastForbiddenChar
// with the group name's characters; the caller beeps). Nothing when the text
// is clean.
std::optional<TypedGroupName> RejectForbiddenGroupChar(const std::wstring& text, std::size_t caret);

}  // namespace mv

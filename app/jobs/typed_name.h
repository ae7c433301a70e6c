#pragma once
// The typing rule of name fields (job names, group names): after each change,
// a text that holds a forbidden character loses the last such character
// everywhere, and the caret stays before the same character it was before.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mv {

struct TypedName {
  std::wstring text;
  std::size_t caret = 0;
  bool operator==(const TypedName&) const = default;
};

// The cleaned text and caret (the caller beeps); nothing when the text holds
// none of the characters in `forbidden`.
std::optional<TypedName> RejectLastForbiddenChar(const std::wstring& text, std::size_t caret,
                                                 std::wstring_view forbidden);

}  // namespace mv

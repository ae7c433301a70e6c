#pragma once
// UTF-8 <-> UTF-16 conversion for text files, without the platform.

#include <optional>
#include <string>
#include <string_view>

namespace mv {

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string ToUtf8(std::wstring_view text);
// UTF-8 to UTF-16; nothing when the bytes are not well-formed UTF-8
// (overlong forms, surrogates, values above U+10FFFF, cut-off sequences).
std::optional<std::wstring> FromUtf8(std::string_view bytes);

}  // namespace mv

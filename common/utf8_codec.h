#pragma once
// UTF-8 <-> wide text for text files, without the platform. Wide text is
// UTF-16 on Windows; the native test build's 32-bit wchar_t holds code points.

#include <optional>
#include <string>
#include <string_view>

namespace mv {

// Wide text to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string ToUtf8(std::wstring_view text);
// UTF-8 to wide text; nothing when the bytes are not well-formed UTF-8
// (overlong forms, surrogates, values above U+10FFFF, cut-off sequences).
std::optional<std::wstring> FromUtf8(std::string_view bytes);

}  // namespace mv

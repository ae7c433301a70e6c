#pragma once
// UTF-16 bytes of a text file to wide text, without the platform. Wide text
// is UTF-16 on Windows; the native test build's 32-bit wchar_t holds code
// points, so surrogate pairs become one character there.

#include <optional>
#include <string>
#include <string_view>

namespace mv {

enum class ByteOrder { LittleEndian, BigEndian };

// The text of UTF-16 code units in the given byte order (without a
// byte-order mark); nothing for an odd number of bytes or an unpaired
// surrogate.
std::optional<std::wstring> FromUtf16(std::string_view bytes, ByteOrder order);

}  // namespace mv

#pragma once
// Wide text as the bytes of a UTF-16 file: the byte-order mark, then the code
// units in that order. Characters beyond 16 bits (held whole by a 32-bit
// wchar_t) become surrogate pairs.

#include <string>
#include <string_view>

#include "common/utf16_codec.h"

namespace mv::test {

inline std::string Utf16Bytes(std::wstring_view text, ByteOrder order) {
  std::string bytes;
  const auto unit = [&](char32_t u) {
    const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
    bytes += order == ByteOrder::LittleEndian ? std::string{low, high} : std::string{high, low};
  };
  unit(0xFEFF);
  for (wchar_t c : text) {
    const auto code = static_cast<char32_t>(c);
    if (code > 0xFFFF) {
      unit(0xD800 + ((code - 0x10000) >> 10));
      unit(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      unit(code);
    }
  }
  return bytes;
}

}  // namespace mv::test

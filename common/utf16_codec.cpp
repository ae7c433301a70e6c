/*
 * Decodes UTF-16 bytes two at a time into code units. Single units are copied, and surrogate pairs
 * are combined into one code point or kept as a pair, depending on the width of wchar_t. Any odd
 * length or stray surrogate gives nothing.
 */
#include "common/utf16_codec.h"

namespace mv {
namespace {

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

char32_t UnitAt(std::string_view bytes, std::size_t unitIndex, ByteOrder order) {
  const auto first = static_cast<unsigned char>(bytes[unitIndex * 2]);
  const auto second = static_cast<unsigned char>(bytes[unitIndex * 2 + 1]);
  // Example: the bytes 41 00 give 0x0041 in little-endian order and 0x4100 in big-endian order.
  return order == ByteOrder::LittleEndian ? static_cast<char32_t>(first | (second << 8))
                                          : static_cast<char32_t>((first << 8) | second);
}

}  // namespace

std::optional<std::wstring> FromUtf16(std::string_view bytes, ByteOrder order) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  const std::size_t units = bytes.size() / 2;
  std::wstring out;
  out.reserve(units);
  for (std::size_t i = 0; i < units; ++i) {
    const char32_t unit = UnitAt(bytes, i, order);
    if (IsLowSurrogate(unit)) return std::nullopt;
    if (!IsHighSurrogate(unit)) {
      out.push_back(static_cast<wchar_t>(unit));
      continue;
    }
    // A high surrogate at the end of the input, or one followed by anything but a low surrogate,
    // is rejected.
    if (i + 1 >= units || !IsLowSurrogate(UnitAt(bytes, i + 1, order))) return std::nullopt;
    const char32_t low = UnitAt(bytes, ++i, order);
    if constexpr (sizeof(wchar_t) == 4) {
      // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      out.push_back(static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00)));
    } else {
      out.push_back(static_cast<wchar_t>(unit));
      out.push_back(static_cast<wchar_t>(low));
    }
  }
  return out;
}

}  // namespace mv

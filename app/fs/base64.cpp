/*
 * Converts between bytes and standard Base64. Three bytes form a 24-bit group that becomes four
 * six-bit characters, and decoding reverses this. IsBase64Text checks that text has the shape the
 * encoder produces.
 */
#include "app/fs/base64.h"

#include <algorithm>
#include <cstdint>

namespace mv {
namespace {

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::uint32_t Base64Value(char c) {
  const std::size_t pos = kBase64Alphabet.find(c);
  // A character outside the alphabet decodes as zero bits instead of failing.
  return pos == std::string_view::npos ? 0u : static_cast<std::uint32_t>(pos);
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t group = 0;
    for (std::size_t j = 0; j < 3; ++j) {
      group = (group << 8) | (j < count ? static_cast<std::uint8_t>(bytes[i + j]) : 0u);
    }
    for (std::size_t j = 0; j < 4; ++j) {
      // A group of count bytes fills count + 1 characters; for example, a single last byte gives
      // two characters and "==".
      out += j <= count ? kBase64Alphabet[(group >> (18 - 6 * j)) & 0x3F] : '=';
    }
  }
  return out;
}

std::string DecodeBase64(std::string_view text) {
  std::string out;
  out.reserve(text.size() / 4 * 3 + 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const std::string_view chars = text.substr(i, 4);
    std::uint32_t group = 0;
    int byteCount = 3;
    for (std::size_t j = 0; j < 4; ++j) {
      const bool present = j < chars.size() && chars[j] != '=';
      // Each absent character removes one byte. For example, "QQ==" has two absent characters, so
      // one byte comes out.
      if (!present) --byteCount;
      group = (group << 6) | (present ? Base64Value(chars[j]) : 0u);
    }
    for (int j = 0; j < byteCount; ++j) out += static_cast<char>((group >> (16 - 8 * j)) & 0xFF);
  }
  return out;
}

bool IsBase64Text(std::string_view text) {
  if (text.size() % 4 != 0) return false;
  // For text made only of "=", find_last_not_of gives npos, and npos + 1 wraps to zero, so all of
  // it counts as padding. "====" therefore fails the limit, while empty text passes.
  const std::size_t padding = text.size() - std::min(text.size(), text.find_last_not_of('=') + 1);
  if (padding > 2) return false;
  return std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(padding),
                     [](char c) { return kBase64Alphabet.find(c) != std::string_view::npos; });
}

}  // namespace mv

#include "app/fs/coder.h"

#include <algorithm>

namespace mv {
namespace {

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Unsigned arithmetic throughout: a uint16_t operand would promote to int
// and the product could overflow it.
std::uint16_t NextKey(std::uint8_t scrambledByte, std::uint16_t key) {
  const std::uint32_t sum = std::uint32_t{scrambledByte} + key;
  return static_cast<std::uint16_t>(sum * kCoderMultiplier + kCoderAddend);
}

std::uint8_t HighByte(std::uint16_t key) { return static_cast<std::uint8_t>(key >> 8); }

std::string EncodeBase64(const std::string& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t group = 0;
    for (std::size_t j = 0; j < 3; ++j) {
      group = (group << 8) | (j < count ? static_cast<std::uint8_t>(bytes[i + j]) : 0u);
    }
    for (std::size_t j = 0; j < 4; ++j) {
      out += j <= count ? kBase64Alphabet[(group >> (18 - 6 * j)) & 0x3F] : '=';
    }
  }
  return out;
}

std::uint32_t Base64Value(char c) {
  const std::size_t pos = kBase64Alphabet.find(c);
  return pos == std::string_view::npos ? 0u : static_cast<std::uint32_t>(pos);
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
      if (!present) --byteCount;
      group = (group << 6) | (present ? Base64Value(chars[j]) : 0u);
    }
    for (int j = 0; j < byteCount; ++j) out += static_cast<char>((group >> (16 - 8 * j)) & 0xFF);
  }
  return out;
}

}  // namespace

std::string Coder(std::string_view plain, std::uint16_t key) {
  std::string scrambled;
  scrambled.reserve(plain.size());
  for (const char ch : plain) {
    const auto c = static_cast<std::uint8_t>(static_cast<std::uint8_t>(ch) ^ HighByte(key));
    scrambled += static_cast<char>(c);
    key = NextKey(c, key);
  }
  return EncodeBase64(scrambled);
}

std::string Decoder(std::string_view scrambled, std::uint16_t key) {
  std::string plain;
  for (const char ch : DecodeBase64(scrambled)) {
    const auto c = static_cast<std::uint8_t>(ch);
    plain += static_cast<char>(c ^ HighByte(key));
    key = NextKey(c, key);
  }
  return plain;
}

std::wstring EncodeStoredPassword(std::string_view passwordAnsi) {
  const std::string stored = Coder(passwordAnsi, kDrivePasswordKey);
  return std::wstring(stored.begin(), stored.end());
}

std::string DecodeStoredPassword(std::wstring_view stored) {
  std::string ascii;
  ascii.reserve(stored.size());
  for (const wchar_t c : stored) ascii += c < 0x80 ? static_cast<char>(c) : '?';
  return Decoder(ascii, kDrivePasswordKey);
}

}  // namespace mv

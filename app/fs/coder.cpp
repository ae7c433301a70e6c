/*
 * Scrambles bytes with a running 16-bit key and wraps the result in Base64. Decoder undoes this by
 * advancing the key from the same scrambled bytes, so both sides produce the same key sequence.
 */
#include "app/fs/coder.h"

#include "app/fs/base64.h"

namespace mv {
namespace {

// Unsigned arithmetic throughout: a uint16_t operand would promote to int
// and the product could overflow it.
std::uint16_t NextKey(std::uint8_t scrambledByte, std::uint16_t key) {
  const std::uint32_t sum = std::uint32_t{scrambledByte} + key;
  return static_cast<std::uint16_t>(sum * kCoderMultiplier + kCoderAddend);
}

std::uint8_t HighByte(std::uint16_t key) { return static_cast<std::uint8_t>(key >> 8); }

}  // namespace

std::string Coder(std::string_view plain, std::uint16_t key) {
  std::string scrambled;
  scrambled.reserve(plain.size());
  for (const char ch : plain) {
    const auto c = static_cast<std::uint8_t>(static_cast<std::uint8_t>(ch) ^ HighByte(key));
    scrambled += static_cast<char>(c);
    // The key advances from the scrambled byte, not the plain one; Decoder sees the same byte,
    // which lets it repeat the sequence.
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
  // Base64 output is ASCII, so widening each char keeps the text unchanged.
  return std::wstring(stored.begin(), stored.end());
}

std::string DecodeStoredPassword(std::wstring_view stored) {
  std::string ascii;
  ascii.reserve(stored.size());
  // Non-ASCII characters become "?", which is outside the Base64 alphabet, so they decode as zero
  // bits.
  for (const wchar_t c : stored) ascii += c < 0x80 ? static_cast<char>(c) : '?';
  return Decoder(ascii, kDrivePasswordKey);
}

}  // namespace mv

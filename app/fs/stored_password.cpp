#include "app/fs/stored_password.h"

#include <cstdint>

#include "app/fs/base64.h"
#include "app/fs/coder.h"

namespace mv {
namespace {

// The password's UTF-16 code units, low byte first, so that every character
// survives, not only those of the ANSI code page.
std::string Utf16LeBytes(std::wstring_view text) {
  std::string bytes;
  bytes.reserve(text.size() * 2);
  for (const wchar_t c : text) {
    const auto unit = static_cast<std::uint16_t>(c);
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

std::optional<std::wstring> TextOfUtf16LeBytes(std::string_view bytes) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  std::wstring text;
  text.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    const auto low = static_cast<std::uint8_t>(bytes[i]);
    const auto high = static_cast<std::uint8_t>(bytes[i + 1]);
    text += static_cast<wchar_t>(low | (high << 8));
  }
  return text;
}

// The text when it holds only ASCII characters; stored forms never hold others.
std::optional<std::string> AsciiOf(std::wstring_view text) {
  std::string ascii;
  ascii.reserve(text.size());
  for (const wchar_t c : text) {
    if (c >= 0x80) return std::nullopt;
    ascii += static_cast<char>(c);
  }
  return ascii;
}

std::wstring ReadProtectedForm(std::string_view base64, PasswordProtection& protection) {
  if (base64.empty() || !IsBase64Text(base64)) return {};
  const std::optional<std::string> plain = protection.Unprotect(DecodeBase64(base64));
  if (!plain) return {};
  return TextOfUtf16LeBytes(*plain).value_or(std::wstring());
}

}  // namespace

std::wstring StorePassword(std::wstring_view password, PasswordProtection& protection) {
  if (password.empty()) return {};
  const std::optional<std::string> blob = protection.Protect(Utf16LeBytes(password));
  if (!blob) return {};
  const std::string base64 = EncodeBase64(*blob);
  return std::wstring(kProtectedPasswordPrefix) + std::wstring(base64.begin(), base64.end());
}

std::wstring ReadStoredPassword(std::wstring_view stored, PasswordProtection& protection) {
  const std::optional<std::string> ascii = AsciiOf(stored);
  if (!ascii) return {};
  const std::string_view text = *ascii;
  const std::string prefix(kProtectedPasswordPrefix.begin(), kProtectedPasswordPrefix.end());
  if (text.starts_with(prefix)) return ReadProtectedForm(text.substr(prefix.size()), protection);
  if (!IsBase64Text(text)) return {};
  return protection.FromAnsi(DecodeStoredPassword(stored));
}

}  // namespace mv

/*
 * Turns a mapping's password into its stored "From" text and back, leaving the platform work to a
 * PasswordProtection. StorePassword protects the UTF-8 bytes, encodes the blob as Base64 and puts
 * the prefix in front. ReadStoredPassword first requires ASCII text, then sends prefixed text
 * through ReadProtectedForm and any other Base64 text through the old scrambled decoding. A
 * failing step ends in an empty password, not an error.
 */
#include "app/fs/stored_password.h"

#include "app/fs/base64.h"
#include "app/fs/coder.h"
#include "common/utf8_codec.h"

namespace mv {
namespace {

// The text when it holds only ASCII characters; stored forms never hold others.
std::optional<std::string> AsciiOf(std::wstring_view text) {
  std::string ascii;
  ascii.reserve(text.size());
  for (const wchar_t c : text) {
    // Any code unit of 0x80 or above rejects the whole text, so ReadStoredPassword returns empty
    // for it.
    if (c >= 0x80) return std::nullopt;
    ascii += static_cast<char>(c);
  }
  return ascii;
}

// Three cases each give an empty password: empty or non-Base64 text after the prefix, a blob
// Unprotect cannot open, and bytes FromUtf8 cannot read.
std::wstring ReadProtectedForm(std::string_view base64, PasswordProtection& protection) {
  if (base64.empty() || !IsBase64Text(base64)) return {};
  const std::optional<std::string> plain = protection.Unprotect(DecodeBase64(base64));
  if (!plain) return {};
  return FromUtf8(*plain).value_or(std::wstring());
}

}  // namespace

std::wstring StorePassword(std::wstring_view password, PasswordProtection& protection) {
  // An empty password becomes empty text without calling Protect.
  if (password.empty()) return {};
  // UTF-8 keeps every character, not only those of the ANSI code page.
  const std::optional<std::string> blob = protection.Protect(ToUtf8(password));
  if (!blob) return {};
  const std::string base64 = EncodeBase64(*blob);
  // Base64 output is ASCII, so widening each byte to a wchar_t keeps it unchanged behind the
  // prefix.
  return std::wstring(kProtectedPasswordPrefix) + std::wstring(base64.begin(), base64.end());
}

std::wstring ReadStoredPassword(std::wstring_view stored, PasswordProtection& protection) {
  const std::optional<std::string> ascii = AsciiOf(stored);
  if (!ascii) return {};
  const std::string_view text = *ascii;
  const std::string prefix(kProtectedPasswordPrefix.begin(), kProtectedPasswordPrefix.end());
  // The prefix is checked first; the old form never holds its colon, so prefixed text is always
  // read as protected.
  if (text.starts_with(prefix)) return ReadProtectedForm(text.substr(prefix.size()), protection);
  if (!IsBase64Text(text)) return {};
  // The old form is decoded and its bytes read in the system's ANSI code page.
  return protection.FromAnsi(DecodeStoredPassword(stored));
}

}  // namespace mv

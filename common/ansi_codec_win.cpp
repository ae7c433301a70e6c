/*
 * Converts between wide text and the ANSI code page with two Win32 calls each time: the first
 * measures the result, the second fills a buffer of exactly that size. ToAnsi and ToAnsiExactly
 * share Encode and differ only in the flags and in whether a substituted character is reported.
 */
#include "common/ansi_codec_win.h"

#include <windows.h>

namespace mv {
namespace {

std::optional<std::string> Encode(std::wstring_view text, DWORD flags, BOOL* usedDefault) {
  if (text.empty()) return std::string();
  const int size = static_cast<int>(text.size());
  // This call only measures; passing usedDefault lets the system report that it had to substitute
  // a character.
  const int bytes = WideCharToMultiByte(CP_ACP, flags, text.data(), size, nullptr, 0, nullptr, usedDefault);
  // A set usedDefault means at least one character had no exact form, so the exact variant gives
  // nothing.
  if (bytes <= 0 || (usedDefault && *usedDefault)) return std::nullopt;
  std::string out(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_ACP, flags, text.data(), size, out.data(), bytes, nullptr, nullptr);
  return out;
}

}  // namespace

// A failed conversion becomes an empty string here.
std::string ToAnsi(std::wstring_view text) { return Encode(text, 0, nullptr).value_or(std::string()); }

std::optional<std::string> ToAnsiExactly(std::wstring_view text) {
  BOOL usedDefault = FALSE;
  return Encode(text, WC_NO_BEST_FIT_CHARS, &usedDefault);
}

std::wstring FromAnsi(std::string_view bytes) {
  if (bytes.empty()) return std::wstring();
  const int size = static_cast<int>(bytes.size());
  const int chars = MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
  if (chars <= 0) return std::wstring();
  std::wstring text(static_cast<std::size_t>(chars), L'\0');
  MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, text.data(), chars);
  return text;
}

}  // namespace mv

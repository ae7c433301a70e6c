#pragma once
// PasswordProtection for tests: seals by reversing the bytes behind a tag, so
// a blob without the tag does not open, as a damaged DPAPI blob would not.
// ANSI bytes read as Latin-1.

#include <optional>
#include <string>
#include <string_view>

#include "app/fs/stored_password.h"

namespace mv::test {

class SealingPasswordProtection : public PasswordProtection {
 public:
  bool fails = false;  // Protect fails, as DPAPI could

  std::optional<std::string> Protect(std::string_view plain) override {
    if (fails) return std::nullopt;
    return std::string(kTag) + std::string(plain.rbegin(), plain.rend());
  }
  std::optional<std::string> Unprotect(std::string_view blob) override {
    if (!blob.starts_with(kTag)) return std::nullopt;
    blob.remove_prefix(kTag.size());
    return std::string(blob.rbegin(), blob.rend());
  }
  std::wstring FromAnsi(std::string_view bytes) override {
    std::wstring text;
    for (const char c : bytes) text += static_cast<wchar_t>(static_cast<unsigned char>(c));
    return text;
  }

 private:
  static constexpr std::string_view kTag = "SEAL";
};

}  // namespace mv::test

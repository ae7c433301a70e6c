#pragma once
// The password of a network-drive mapping as a job stores it ("From").
//
// New passwords are protected for the current user by the platform (DPAPI on
// Windows) and stored as kProtectedPasswordPrefix followed by the Base64 text
// of the protected blob; the blob holds the password's UTF-8 bytes. The prefix holds a colon, which the old scrambled
// form (Base64 of the Coder output, see coder.h) never contains, so the two
// forms cannot be mistaken for each other. Reading accepts both, so that jobs
// saved before keep their passwords.

#include <optional>
#include <string>
#include <string_view>

namespace mv {

inline constexpr std::wstring_view kProtectedPasswordPrefix = L"DPAPI:";

// What a stored password needs from the platform. The product protects with
// DPAPI (stored_password_win.h); tests stand in.
class PasswordProtection {
 public:
  virtual ~PasswordProtection() = default;
  // The protected blob of `plain`; nothing when protection fails.
  virtual std::optional<std::string> Protect(std::string_view plain) = 0;
  // The bytes a blob protects; nothing when the blob is damaged or cannot be
  // opened by this user.
  virtual std::optional<std::string> Unprotect(std::string_view blob) = 0;
  // Bytes in the system's ANSI code page as text (the old scrambled form
  // holds the password in that code page).
  virtual std::wstring FromAnsi(std::string_view bytes) = 0;
};

// The "From" text of a password: the protected form, or empty for an empty
// password or when the platform could not protect it (a password is never
// stored in a form that only scrambles it).
std::wstring StorePassword(std::wstring_view password, PasswordProtection& protection);

// The password of a "From" text in either form. Empty for an empty text, and
// for a damaged one: a protected form that does not open, or text that is
// neither form.
std::wstring ReadStoredPassword(std::wstring_view stored, PasswordProtection& protection);

}  // namespace mv

#pragma once
// Stored network-drive passwords protected with DPAPI for the current user
// (see stored_password.h). The run's connect action reads "From" with
// ReadStoredPassword; the action editor writes it with StorePassword.

#include "app/fs/stored_password.h"

namespace mv {

class DpapiPasswordProtection : public PasswordProtection {
 public:
  std::optional<std::string> Protect(std::string_view plain) override;
  std::optional<std::string> Unprotect(std::string_view blob) override;
  std::wstring FromAnsi(std::string_view bytes) override;
};

// StorePassword and ReadStoredPassword with DPAPI.
std::wstring StorePassword(std::wstring_view password);
std::wstring ReadStoredPassword(std::wstring_view stored);

}  // namespace mv

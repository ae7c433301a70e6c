#pragma once
// The program-wide choice of the outgoing mail server: the built-in relay
// account or the user's own SMTP server, as stored under the program's key.
// The relay account is a setting of the installation, kept under the
// program's key in the subkey "Relay"; the program carries no account of its
// own, so without that setting mail through the relay fails.

#include <optional>
#include <string>

#include "app/fs/stored_password.h"
#include "common/registry.h"

namespace mv {

struct RelayAccount {
  std::wstring host = {};
  std::wstring user = {};
  std::wstring password = {};
  std::wstring sender = {};  // the fixed sender address of the relay's mails
  bool operator==(const RelayAccount&) const = default;
};

struct MailSettings {
  bool internalServer = true;  // "InternalServer"; missing counts as true
  std::optional<std::wstring> server = {};  // "SMTPServer"
  std::optional<std::wstring> port = {};  // "SMTPPort", decimal digits as typed
  std::optional<std::wstring> user = {};  // "SMTPUser"
  std::optional<std::wstring> password = {};  // "SMTPPassword", stored protected for this user
  int encryption = 0;  // "SMTPEncryption": 0 none, 1 SSL, 2 TLS 1.0, 3 TLS 1.2
  std::optional<RelayAccount> relay = {};  // nothing when the installation configured none
  bool operator==(const MailSettings&) const = default;
};

// How a password is stored: REG_BINARY holding the platform's protected blob
// of the password's UTF-8 bytes (DPAPI for the current user in the product).
// Older versions stored the password as REG_SZ in the clear; the type tells
// the two forms apart, so such a value still reads, and the next save
// replaces it with the protected form under the same name. An empty password
// is stored as an empty REG_SZ, which reveals nothing.

// Reads the values afresh; a password left in the clear by an older version
// is still read. A protected password that does not open (a damaged blob, or
// one protected for another user) counts as missing.
MailSettings LoadMailSettings(Registry& registry, PasswordProtection& protection);
// Writes what the mail server dialog edits ("InternalServer", "SMTPServer",
// "SMTPUser", "SMTPPassword" protected, "SMTPPort", "SMTPEncryption"); the
// relay account is not written. False when a value could not be written.
bool SaveMailSettings(Registry& registry, PasswordProtection& protection, const MailSettings& settings);

}  // namespace mv

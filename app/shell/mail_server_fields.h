#pragma once
// What the mail server dialog shows of the stored mail settings, and the
// settings its "OK" stores: every field's text as typed (an empty port is
// stored as an empty text) and the encryption as the list's index.

#include <string>

#include "app/shell/mail_settings.h"

namespace mv {

// The entries of the dialog's list "Verschlüsselung", in the order of the
// stored "SMTPEncryption" values.
inline constexpr int kEncryptionChoiceCount = 4;
// The port the dialog shows when none is stored.
inline constexpr wchar_t kDialogDefaultPort[] = L"25";

struct MailServerFields {
  bool internalServer = true;
  std::wstring server = {};
  std::wstring port = {};
  std::wstring user = {};
  std::wstring password = {};
  int encryption = 0;  // the list's index
  bool operator==(const MailServerFields&) const = default;
};

// Missing texts show empty, a missing port "25"; an encryption value that
// names no list entry selects the first.
MailServerFields FieldsOfMailSettings(const MailSettings& settings);
// The settings "OK" stores (SaveMailSettings leaves the relay account alone).
MailSettings MailSettingsOfFields(const MailServerFields& fields);

}  // namespace mv

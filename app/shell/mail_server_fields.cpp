/*
 * Converts between the stored mail settings and the mail server dialog's fields in both
 * directions. FieldsOfMailSettings fills in missing values. MailSettingsOfFields wraps every field
 * back into a present value, so an empty field is stored as an empty text rather than left
 * missing.
 */
#include "app/shell/mail_server_fields.h"

namespace mv {

MailServerFields FieldsOfMailSettings(const MailSettings& settings) {
  // A stored encryption outside 0 to 3, for example 7 or -1, selects entry 0, so the dialog never
  // gets an index its list lacks.
  const bool listed = settings.encryption >= 0 && settings.encryption < kEncryptionChoiceCount;
  return MailServerFields{.internalServer = settings.internalServer,
                          .server = settings.server.value_or(L""),
                          .port = settings.port.value_or(kDialogDefaultPort),
                          .user = settings.user.value_or(L""),
                          .password = settings.password.value_or(L""),
                          .encryption = listed ? settings.encryption : 0};
}

// The result's relay stays empty, which is harmless because SaveMailSettings does not write the
// relay account.
MailSettings MailSettingsOfFields(const MailServerFields& fields) {
  return MailSettings{.internalServer = fields.internalServer,
                      .server = fields.server,
                      .port = fields.port,
                      .user = fields.user,
                      .password = fields.password,
                      .encryption = fields.encryption};
}

}  // namespace mv

#pragma once
// TFormReport: the mail server of the report mail. The user chooses the
// built-in relay or enters an own SMTP server with port, user name, password
// and encryption. The dialog is not modal: it stays on top of all windows,
// is centred on its owner (the main window) and moves by a press on its
// background. Opening it loads the stored values; "OK" (and Enter) stores the
// fields and closes it, "Abbrechen" (and Escape) and closing it otherwise
// store nothing. Tab moves between the fields whatever loop runs meanwhile.

#include "app/fs/stored_password.h"
#include "app/shell/mail_server_fields.h"
#include "common/registry.h"
#include "common/ui/borderless_form.h"
#include "common/ui/controls.h"
#include "common/ui/digit_field.h"
#include "common/ui/flat_button.h"
#include "common/ui/modeless_dialog_keys.h"

namespace mv {

class FormReport final : public BorderlessForm {
 public:
  // Both must outlive the dialog.
  FormReport(Registry& registry, PasswordProtection& protection);
  ~FormReport() override;

  // Creates the dialog hidden, owned by `owner`; false on failure.
  bool Create(HWND owner);
  // Loads the stored values into the fields and shows the dialog in front,
  // centred on its owner. The options page's button "Mailserver" calls it.
  void Show();
  // "OK": stores the fields and closes the dialog; false (the dialog then
  // stays open) when a value could not be stored.
  bool Accept();
  // "Abbrechen": closes the dialog without storing anything.
  void Cancel();

  MailServerFields Fields() const;
  void SetFields(const MailServerFields& fields);

  CheckBox checkInternalServer;
  Label labelServer;
  Edit editServer;
  Label labelPort;
  DigitField fieldPort;
  Label labelUser;
  Edit editUser;
  Label labelPassword;
  Edit editPassword;
  Label labelEncryption;
  ComboBox comboEncryption;
  FlatButton buttonOk;
  FlatButton buttonCancel;

 protected:
  void OnCreated() override;
  void PaintBackground(HDC dc, const RECT& client) override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Close();
  void CenterOnOwner();

  Registry& registry_;
  PasswordProtection& protection_;
  ModelessDialogKeys keys_;
};

}  // namespace mv

#pragma once
// TFormGroups: asks for the group the selected jobs go to. An editable list
// offers the existing groups; the characters a group name may not contain
// are removed as they are typed (with a beep).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/controls.h"
#include "common/ui/flat_button.h"
#include "common/ui/modal_form.h"

namespace mv {

// The editable group list: reports every change of its text.
class GroupNameCombo : public ComboBox {
 public:
  GroupNameCombo(Form& form, ControlSpec setup) : ComboBox(form, std::move(setup), ComboKind::Editable) {}
  // Sounds when a typed character is removed.
  std::function<void()> beep = [] { MessageBeep(MB_OK); };
  // The user changed the text; forbidden characters are already gone.
  void OnCommand(WORD notifyCode) override;
  // Applies the typing rule to the current text (called on every change).
  void RejectForbiddenChars();
};

class FormGroups : public ModalForm {
 public:
  FormGroups();
  ~FormGroups() override;

  // Shows the dialog with these groups; the entered text after "OK", nothing
  // after "Abbrechen".
  std::optional<std::wstring> Ask(HWND owner, const std::vector<std::wstring>& groups);
  // Fills the list and empties the text (also done by Ask).
  void Fill(const std::vector<std::wstring>& groups);

  Label labelPrompt;
  GroupNameCombo comboGroups;
  FlatButton buttonOk;
  FlatButton buttonCancel;

 protected:
  void OnCreated() override;
};

}  // namespace mv

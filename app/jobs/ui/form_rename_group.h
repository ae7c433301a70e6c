#pragma once
// The question for a group's new name ("Gruppe umbenennen").

#include <optional>
#include <string>

#include "common/ui/controls.h"
#include "common/ui/flat_button.h"
#include "common/ui/heading_label.h"
#include "common/ui/modal_form.h"

namespace mv {

class FormRenameGroup : public ModalForm {
 public:
  FormRenameGroup();
  ~FormRenameGroup() override;

  // The input after "OK", nothing after "Abbrechen"; the field starts empty.
  std::optional<std::wstring> Ask(HWND owner);

  HeadingLabel labelTitle;
  Label labelPrompt;
  Edit editName;
  FlatButton buttonOk;
  FlatButton buttonCancel;

 protected:
  void OnCreated() override;
};

}  // namespace mv

#pragma once
// TFormFilter: asks for one filter mask typed by the user, with four examples
// of the mask forms and what each filters.

#include <optional>
#include <string>

#include "common/ui/controls.h"
#include "common/ui/flat_button.h"
#include "common/ui/modal_form.h"

namespace mv {

class FormFilter : public ModalForm {
 public:
  FormFilter();
  ~FormFilter() override;

  // The typed text after "OK" (possibly empty), nothing after "Abbrechen";
  // the field starts empty.
  std::optional<std::wstring> Ask(HWND owner);

  Label labelPrompt;
  Label labelExampleExt;
  Label labelExplainExt;
  Label labelExampleFolder;
  Label labelExplainFolder;
  Label labelExampleName;
  Label labelExplainName;
  Label labelExampleText;
  Label labelExplainText;
  Edit editFilter;
  FlatButton buttonOk;
  FlatButton buttonCancel;

 protected:
  void OnCreated() override;
};

}  // namespace mv

#pragma once
// TFormInactive: deactivates the selected jobs for this session or until a
// chosen moment.

#include <optional>

#include "app/jobs/job_list_commands.h"
#include "common/ui/controls.h"
#include "common/ui/date_time_field.h"
#include "common/ui/flat_button.h"
#include "common/ui/modal_form.h"

namespace mv {

class FormInactive : public ModalForm {
 public:
  FormInactive();
  ~FormInactive() override;

  // Opens on "this session only" and `now`; the choice after "OK", nothing
  // after "Abbrechen".
  std::optional<InactiveAnswer> Ask(HWND owner, double now);
  // Sets the dialog to its opening state (also done by Ask).
  void Reset(double now);
  // What the dialog shows chosen now.
  InactiveAnswer Choice() const;

  Label labelPrompt;
  RadioButton radioSession;
  Label labelSession;
  RadioButton radioUntil;
  DateTimeField dateUntil;
  FlatButton buttonOk;
  FlatButton buttonCancel;

 protected:
  void OnCreated() override;
};

}  // namespace mv

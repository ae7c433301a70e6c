#pragma once
// TFormActions: the editor of one action of the wizard's action list. It
// shows one of eight panels, by the action's kind: file, pause, message,
// report, job, process, network (connect: all fields; disconnect: the drive
// letter only) and drive. It is modal, stays on top, has no border and moves
// by a press on its background. "OK" gives the row the panel writes (a
// network drive letter that is not A-Z or a-z is refused and the dialog stays
// open); "Abbrechen" gives nothing. Either way every field is cleared again,
// the pause returns to 30 seconds and the panels are hidden.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/fs/stored_password_win.h"
#include "app/jobs/action_fields.h"
#include "app/jobs/ui/wizard_context.h"
#include "common/ui/controls.h"
#include "common/ui/flat_button.h"
#include "common/ui/heading_label.h"
#include "common/ui/modal_form.h"

namespace mv {

class FormActions : public ModalForm {
 public:
  explicit FormActions(WizardContext& context);
  ~FormActions() override;

  // Edits a new action of `kind` at `time`, starting from cleared fields;
  // `title` names the action above the panel.
  std::optional<JobAction> AskNew(HWND owner, ActionTime time, ActionKind kind, const std::wstring& title);
  // Edits an existing row, starting from its details.
  std::optional<JobAction> AskEdit(HWND owner, const JobAction& action, const std::wstring& title);

  // The panel shown; nothing while the dialog is closed.
  std::optional<ActionPanel> ShownPanel() const { return panel_; }
  ActionFields Fields();
  // "OK": ends the dialog with the row, unless the drive letter is refused.
  void Confirm();
  bool IsLetterCaptionRed() const { return letterRed_; }

  HeadingLabel labelTitle;
  // file panel
  Label labelFile;
  Edit editFile;
  FlatButton buttonBrowseFile;
  Label labelParams;
  Edit editParams;
  CheckBox checkWait;
  // pause panel
  Label labelPause;
  Edit editPause;
  Label labelPauseUnit;
  Label labelPauseNote;
  // message panel
  Label labelMessage;
  Edit editMessage;
  CheckBox checkCancel;
  // report panel
  Label labelRecipient;
  Edit editRecipient;
  Label labelSubject;
  Edit editSubject;
  Label labelSender;
  Edit editSender;
  CheckBox checkOnlyErrors;
  // job panel
  Label labelJob;
  ComboBox comboJob;
  // process panel
  Label labelProcess;
  Edit editProcess;
  CheckBox checkForce;
  // network panel
  Label labelLetter;
  Edit editLetter;
  Label labelPath;
  Edit editPath;
  Label labelUser;
  Edit editUser;
  Label labelPassword;
  Edit editPassword;
  // drive panel
  Label labelDrive;
  ComboBox comboDrive;

  FlatButton buttonOk;
  FlatButton buttonCancel;

 protected:
  void OnCreated() override;
  void ShowInFront() override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  std::optional<JobAction> Ask(HWND owner, ActionTime time, ActionKind kind, const ActionFields& fields,
                               const std::wstring& title);
  void SetFields(const ActionFields& fields);
  void ShowPanel(ActionPanel panel, ActionTime time, ActionKind kind);
  // Back to the cleared state: default fields, no panel, black captions.
  void Clear();
  void RefuseDriveLetter();
  void BrowseFile();
  std::vector<Control*> PanelControls(ActionPanel panel);
  // Which field of ActionFields each text field and check box shows.
  using TextBinding = std::pair<Edit*, std::wstring ActionFields::*>;
  using CheckBinding = std::pair<CheckBox*, bool ActionFields::*>;
  std::vector<TextBinding> TextBindings();
  std::vector<CheckBinding> CheckBindings();

  WizardContext& context_;
  DpapiPasswordProtection protection_;
  std::optional<ActionPanel> panel_;
  ActionTime time_ = ActionTime::Before;
  ActionKind kind_ = ActionKind::RunProgram;
  bool letterRed_ = false;
};

}  // namespace mv

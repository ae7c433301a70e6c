#pragma once
// Page 7 of the job wizard ("Abschließende Einstellungen"): the job's name
// and group, the preview, the hotkey, the semi-automatic start, the high-speed
// comparison and when the report opens. Characters a job name (or group name)
// may not contain are removed as they are typed, with a beep.

#include <functional>
#include <string>

#include "app/jobs/ui/form_groups.h"
#include "app/jobs/ui/wizard_context.h"
#include "app/jobs/ui/wizard_page.h"
#include "common/ui/controls.h"
#include "common/ui/hotkey_field.h"

namespace mv {

class WizardFinalPage : public WizardPage {
 public:
  explicit WizardFinalPage(WizardContext& context);
  ~WizardFinalPage() override;

  // A job without a name shows the name for a new job (message Str52).
  void Load(const JobDefinition& job) override;
  void Store(JobDefinition& job) const override;
  // Refuses an empty name: its caption turns red and the name field gets the
  // focus.
  bool CheckBeforeSave() override;

  bool IsNameCaptionRed() const { return nameCaptionRed_; }

  // Follows every change of the name (after forbidden characters are gone),
  // and Load.
  std::function<void(const std::wstring& name)> onNameChanged;

  Label labelName;
  Edit editName;
  Label labelGroup;
  GroupNameCombo comboGroup;
  CheckBox checkPreview;
  CheckBox checkHotkey;
  Label labelHotkey;
  HotkeyField fieldHotkey;
  CheckBox checkConfirm;
  CheckBox checkHighspeed;
  Label labelReport;
  RadioButton radioReportAlways;
  RadioButton radioReportOnWarnings;
  RadioButton radioReportOnCancel;
  RadioButton radioReportNever;

 protected:
  void OnCreated() override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Applies the typing rule to the name the user changed.
  void OnNameTyped();
  void NameChanged();
  void SetNameCaptionRed(bool red);
  void FillGroups(const std::wstring& group);

  WizardContext& context_;
  bool nameCaptionRed_ = false;
  bool settingName_ = false;  // the page itself sets the name
};

}  // namespace mv

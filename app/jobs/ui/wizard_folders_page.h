#pragma once
// Page 1 of the job wizard ("Ordnerauswahl"): the two job folders with their
// browse buttons, subfolders, the verification profile ("Priorität") and the
// long-name support. While long names are supported, both folder texts are
// kept in the extended-length form: when the box is ticked, when a folder
// field is left and when a folder is chosen with a browse button.

#include <functional>

#include "app/jobs/ui/wizard_context.h"
#include "app/jobs/ui/wizard_page.h"
#include "common/ui/click_label.h"
#include "common/ui/controls.h"
#include "common/ui/flat_button.h"

namespace mv {

// A folder field that reports when it loses the focus.
class FolderEdit : public Edit {
 public:
  using Edit::Edit;
  std::function<void()> onLeave;
  void OnCommand(WORD notifyCode) override;
};

class WizardFoldersPage : public WizardPage {
 public:
  explicit WizardFoldersPage(WizardContext& context);
  ~WizardFoldersPage() override;

  void Load(const JobDefinition& job) override;
  void Store(JobDefinition& job) const override;
  void OnEnter(const JobDefinition& current) override;

  Label labelFolder1;
  FolderEdit editFolder1;
  FlatButton buttonBrowse1;
  Label labelFolder2;
  FolderEdit editFolder2;
  FlatButton buttonBrowse2;
  ClickLabel labelNetworkDrive;
  CheckBox checkSubDirs;
  CheckBox checkLongNames;
  Label labelPriority;
  RadioButton radioSpeed;
  Label labelSpeedInfo;
  RadioButton radioCustom;
  Label labelCustomInfo;
  RadioButton radioReliability;
  Label labelReliabilityInfo;

 protected:
  void OnCreated() override;

 private:
  void Browse(Edit& field);
  // Both folder texts in the extended-length form, while long names are on.
  void ApplyLongNames();
  void ShowPriorityTexts();

  WizardContext& context_;
};

}  // namespace mv

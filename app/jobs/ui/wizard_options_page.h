#pragma once
// Page 3 of the job wizard ("Weitere Optionen"): deletion of surplus items
// (directly or into the recycle bin) and further options. The two deletion
// boxes follow the directions and the criterion of page 2 (ApplyDeletionRule).

#include "app/jobs/ui/wizard_context.h"
#include "app/jobs/ui/wizard_page.h"
#include "common/ui/controls.h"

namespace mv {

class WizardOptionsPage : public WizardPage {
 public:
  explicit WizardOptionsPage(WizardContext& context);
  ~WizardOptionsPage() override;

  void Load(const JobDefinition& job) override;
  void Store(JobDefinition& job) const override;
  // Applies the deletion rule to `current`'s directions and criterion.
  void OnEnter(const JobDefinition& current) override;
  // The same, for the wizard to call when a direction or the criterion
  // changed on page 2.
  void ApplyDeletionRule(const JobDefinition& current);

  CheckBox checkDelete;
  CheckBox checkRecycle;
  CheckBox checkArchiveBit;
  CheckBox checkClearArchiveBit;
  CheckBox checkCompareContents;
  CheckBox checkIgnoreHidden;
  CheckBox checkCopyRights;
  CheckBox checkFolderAttributes;

 protected:
  void OnCreated() override;

 private:
  void ShowDeletionBoxes(bool bothDirections, bool newerFilesOnly);

  bool bothDirections_ = false;
  bool newerFilesOnly_ = false;
};

}  // namespace mv

#pragma once
// Page 2 of the job wizard ("Richtungsauswahl"): the two directions, each a
// check box with an arrow picture that toggles it, the sentence that explains
// the chosen directions, and the copy criterion with its three sub-options.

#include <functional>

#include "app/jobs/ui/wizard_context.h"
#include "app/jobs/ui/wizard_page.h"
#include "common/ui/arrow_picture.h"
#include "common/ui/controls.h"

namespace mv {

class WizardDirectionPage : public WizardPage {
 public:
  explicit WizardDirectionPage(WizardContext& context);
  ~WizardDirectionPage() override;

  void Load(const JobDefinition& job) override;
  void Store(JobDefinition& job) const override;
  // Shows the two folders, shortened to their labels.
  void OnEnter(const JobDefinition& current) override;

  // The user changed a direction or the criterion (the wizard then applies
  // the deletion rule of the options page).
  std::function<void()> onCriteriaChanged;

  Label labelFolder1;
  Label labelFolder1Path;
  Label labelFolder2;
  Label labelFolder2Path;
  CheckBox checkDown;
  ArrowPicture arrowDown;
  CheckBox checkUp;
  ArrowPicture arrowUp;
  Label labelExplanation;
  RadioButton radioAll;
  RadioButton radioNewer;
  RadioButton radioSkipSameTime;
  RadioButton radioSkipSameTimeAndSize;
  RadioButton radioCopyAlways;

 protected:
  void OnCreated() override;

 private:
  void ShowDirections();
  void ShowCriterion();
  void Changed();

  WizardContext& context_;
};

}  // namespace mv

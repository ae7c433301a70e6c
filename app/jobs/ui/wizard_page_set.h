#pragma once
// The seven pages of the job wizard, built on one context, with the ties
// between them: a change of direction or criterion on page 2 applies the
// deletion rule of page 3 at once.

#include "app/jobs/ui/job_wizard.h"
#include "app/jobs/ui/wizard_actions_page.h"
#include "app/jobs/ui/wizard_automation_page.h"
#include "app/jobs/ui/wizard_context.h"
#include "app/jobs/ui/wizard_direction_page.h"
#include "app/jobs/ui/wizard_filters_page.h"
#include "app/jobs/ui/wizard_final_page.h"
#include "app/jobs/ui/wizard_folders_page.h"
#include "app/jobs/ui/wizard_options_page.h"

namespace mv {

class WizardPageSet {
 public:
  explicit WizardPageSet(WizardContext& context);

  // The pages in the wizard's order.
  WizardPages Pages() { return {&folders, &direction, &options, &filters, &automation, &actions, &finalSettings}; }

  WizardFoldersPage folders;
  WizardDirectionPage direction;
  WizardOptionsPage options;
  WizardFiltersPage filters;
  WizardAutomationPage automation;
  WizardActionsPage actions;
  WizardFinalPage finalSettings;
};

}  // namespace mv

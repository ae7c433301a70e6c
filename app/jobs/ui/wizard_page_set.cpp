/*
 * Builds the seven pages on one context; when page 2's criteria change, its values go into a fresh
 * job for page 3's deletion rule.
 */
#include "app/jobs/ui/wizard_page_set.h"

namespace mv {

WizardPageSet::WizardPageSet(WizardContext& context)
    : folders(context),
      direction(context),
      options(context),
      filters(context),
      automation(context),
      actions(context),
      finalSettings(context) {
  direction.onCriteriaChanged = [this] {
    JobDefinition criteria;
    direction.Store(criteria);
    options.ApplyDeletionRule(criteria);
  };
}

}  // namespace mv

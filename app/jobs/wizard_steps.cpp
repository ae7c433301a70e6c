/*
 * Builds the job wizard's step label and forward-button caption from message texts and the fixed
 * page count.
 */
#include "app/jobs/wizard_steps.h"

#include "common/messages.h"

namespace mv {

std::wstring WizardStepText(const LangStrings& strings, int page) {
  return strings.Str(Msg::WizardStep) + L" " + std::to_wstring(page) + L" " + strings.Str(Msg::WizardStepOf) + L" " +
         std::to_wstring(kWizardPageCount) + L":";
}

const std::wstring& WizardNextCaption(const LangStrings& strings, int page) {
  // Only a page equal to kWizardPageCount gets the finish caption; any other number, even one out
  // of range, gets the next caption.
  return strings.Str(page == kWizardPageCount ? Msg::WizardFinish : Msg::WizardNext);
}

}  // namespace mv

#pragma once
// The texts that tell where the job wizard stands: the step label above the
// page and the caption of its forward button.

#include <string>

#include "common/language.h"

namespace mv {

inline constexpr int kWizardPageCount = 7;

// "Schritt 3 von 7:" for page 3 (pages count from 1).
std::wstring WizardStepText(const LangStrings& strings, int page);
// The forward button saves on the last page and moves on elsewhere.
const std::wstring& WizardNextCaption(const LangStrings& strings, int page);

}  // namespace mv

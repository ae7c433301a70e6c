#pragma once
// What the wizard's pages and dialogs work with besides their own controls.
// The program fills it once; everything must outlive the wizard.

#include <functional>
#include <string>
#include <vector>

#include "app/jobs/ui/wizard_prompts.h"
#include "common/language.h"
#include "common/ui/form.h"

namespace mv {

struct WizardContext {
  WizardPrompts& prompts;
  // The current language's message texts.
  const LangStrings& strings;
  // Translates one of the wizard's dialogs into the current language before
  // it is shown (may be empty).
  std::function<void(Form& dialog)> translate;
  // The names of all jobs, in the job list's order.
  std::function<std::vector<std::wstring>()> jobNames;
  // The names of the job list's groups.
  std::function<std::vector<std::wstring>()> groupNames;
  // Opens the help page on network drives that do not show in the folder
  // dialog, in the program's language.
  std::function<void()> openNetworkDriveHelp;
};

}  // namespace mv

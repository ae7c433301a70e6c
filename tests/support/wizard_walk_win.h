#pragma once
// Steps that tests of the job wizard share: walking it to its save, and
// reading back what a save wrote.

#include <optional>
#include <string>

#include "app/jobs/job_store.h"
#include "app/jobs/ui/job_wizard.h"

namespace mv::test {

// Walks to the last page with "Weiter", entering every page on the way, and
// presses it there once more, which saves.
inline void FinishWithNext(JobWizard& wizard) {
  while (wizard.CurrentPage() < kWizardPageCount) wizard.buttonNext.Click();
  wizard.buttonNext.Click();
}

// The stored job as the wizard would load it; nothing when it cannot be loaded.
inline std::optional<JobDefinition> StoredJob(Registry& reg, const std::wstring& name) {
  return LoadJob(reg, *JobName::Make(name), ReportDisplay::Always).job;
}

}  // namespace mv::test

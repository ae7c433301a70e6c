#pragma once
// One page of the job wizard. The wizard shows one page at a time in its page
// area, loads all pages from one JobDefinition and gathers the job back from
// them; each page reads and writes only the values its own controls show.
// Pages live in the main window's section ("FormMain"), so their texts are
// translated with the main window's.

#include "app/jobs/job_definition.h"
#include "common/ui/child_form.h"

namespace mv {

// The design size of the wizard's page area, in pixels at 96 dpi.
inline constexpr PixelSize kWizardPageSize{760, 520};

class WizardPage : public ChildForm {
 public:
  explicit WizardPage(PixelSize design = kWizardPageSize) : ChildForm(L"FormMain", design) {}

  // Sets every control from the job; a new job passes JobDefinition{}, whose
  // members are the defaults.
  virtual void Load(const JobDefinition& job) = 0;
  // Writes the page's values into `job`, leaving every other value alone.
  virtual void Store(JobDefinition& job) const = 0;
  // The page is about to be shown; `current` holds the values of all pages as
  // they stand (the folders, the directions, ...).
  virtual void OnEnter(const JobDefinition& current) { (void)current; }
  // Asked before the job is saved. False refuses the save: the page has
  // marked the offending field (red text, focus, its panel opened); the
  // wizard then shows this page and beeps.
  virtual bool CheckBeforeSave() { return true; }
};

}  // namespace mv

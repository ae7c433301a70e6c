#pragma once
// The job wizard: the main window's page for making, editing and copying a
// job. Around the page area it shows the step list, the heading with the job
// name (a click goes to the last page), the step label and the buttons
// "Zurück", "Weiter" (saves on the last page) and "Abbrechen". Exactly one of
// the seven pages is shown in the page area; the pages come from outside, so
// the frame knows them only as WizardPage.
//
// The wizard is closed until one of the Open... calls; it closes with
// "Abbrechen" or a successful save, and every close puts all pages back to a
// new job's values and the wizard on page 1.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "app/jobs/job_definition.h"
#include "app/jobs/job_name.h"
#include "app/jobs/job_store_hooks.h"
#include "app/jobs/ui/wizard_page.h"
#include "app/jobs/ui/wizard_prompts.h"
#include "app/jobs/wizard_steps.h"
#include "common/clock.h"
#include "common/language.h"
#include "common/program_options.h"
#include "common/registry.h"
#include "common/ui/child_form.h"
#include "common/ui/controls.h"
#include "common/ui/flat_button.h"
#include "common/ui/heading_link.h"
#include "common/ui/page_panel.h"
#include "common/ui/step_list.h"

namespace mv {

// The seven pages in their order (not owned; they must outlive the wizard).
using WizardPages = std::array<WizardPage*, kWizardPageCount>;

struct JobWizardServices {
  Registry& registry;
  JobStoreHooks& storeHooks;
  const LangStrings& strings;
  Clock& clock;
  WizardPrompts& prompts;
  // The program's report display, which a job without "ShowReport" loads with.
  std::function<ReportDisplay()> programShowReport;
};

// What the wizard asks of the program; an empty hook does nothing.
struct JobWizardHooks {
  // A job was written: the job list shows it and selects it.
  std::function<void(const JobName& job)> jobSaved;
  // Starts the saved job's folder watchers (without a pause).
  std::function<void(const JobName& job)> startFolderWatchers;
  // The wizard closed: the program shows the job list page and registers the
  // hotkeys again.
  std::function<void()> closed;
};

class JobWizard : public ChildForm, public PageContent {
 public:
  JobWizard(JobWizardServices services, JobWizardHooks hooks, WizardPages pages);
  ~JobWizard() override;

  // --- opening and closing -------------------------------------------------
  // A new job: the defaults, the name Str52, page 1.
  void OpenForNew();
  // The job's values (LoadJobData), page 1. When the job cannot be loaded:
  // warning Str61, the wizard stays closed, false.
  bool OpenForEdit(const JobName& job);
  // A new job with the values of `job` under the first free "<name> (n)"
  // name, on the last page where the name is. Fails as OpenForEdit does.
  bool OpenForCopy(const JobName& job);
  // "Abbrechen": ResetFields and the closed hook.
  void Close();
  // Forgets the job without the closed hook: the program left the wizard's
  // page by its menu.
  void Discard();
  bool IsOpen() const { return open_; }
  // The name of the job being edited; nothing while a new job is made.
  const std::optional<JobName>& EditingItem() const { return editing_; }

  // Loads every page from the stored job; false when a required value is
  // missing (the pages are then left as they were).
  bool LoadJobData(const JobName& job);
  // Every page to a new job's values, page 1.
  void ResetFields();

  // --- navigation ----------------------------------------------------------
  // The page shown, from 1.
  int CurrentPage() const { return current_; }
  // Shows page `page` (from 1) after telling it the values of all pages.
  void ShowStep(int page);
  // "Weiter": the next page, or the save on the last page.
  void Next();
  // "Zurück".
  void Back();
  // The save of "Weiter" on the last page; true when the job was written and
  // the wizard closed.
  bool Save();
  // The job as all pages hold it now.
  JobDefinition Gathered() const;
  // Refreshes the texts composed from message texts (after a language change).
  void UpdateTexts();

  // PageContent
  void OnPageResized(int widthPx, int heightPx) override;

  StepList listSteps;
  HeadingLink labelHeading;
  Label labelStep;
  FlatButton buttonBack;
  FlatButton buttonNext;
  FlatButton buttonCancel;

 protected:
  void OnCreated() override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  WizardPage& Page(int page) const { return *pages_[static_cast<std::size_t>(page - 1)]; }
  void LoadPages(const JobDefinition& job);
  void PlacePages();
  // Opens the wizard on the job as loaded, on `page`.
  void OpenOn(const JobDefinition& job, int page);
  // Shows `page`, beeps; the save stays undone.
  void RefuseOn(int page);
  // The first page whose own check refuses the save, in the order the user
  // meets the refusals: the name (page 7) before the clock times (page 5).
  std::optional<int> PageRefusingSave();
  void ShowHeading(const std::wstring& name);
  ReportDisplay ProgramShowReport() const;

  JobWizardServices services_;
  JobWizardHooks hooks_;
  WizardPages pages_;
  JobDefinition loaded_;
  std::optional<JobName> editing_;
  int current_ = 1;
  bool open_ = false;
};

}  // namespace mv

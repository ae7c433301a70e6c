#pragma once
// The job wizard as the main program holds it: its seven pages, the
// platform's prompts and the context they share, and how it meets the main
// window and the job list: opening it shows its page, closing it goes back
// to the job list, and a saved job is shown selected in the list.

#include <functional>
#include <string>
#include <vector>

#include "app/jobs/ui/job_list_page.h"
#include "app/jobs/ui/job_wizard.h"
#include "app/jobs/ui/wizard_page_set.h"
#include "app/jobs/ui/wizard_prompts_win.h"
#include "app/shell/shell_opener.h"
#include "app/shell/ui/main_window_win.h"

namespace mv {

struct ProgramWizardServices {
  Registry& registry;
  JobStoreHooks& storeHooks;
  const LangStrings& strings;
  Clock& clock;
  ShellOpener& shell;
  MainWindow& window;
  JobListPage& jobList;
  const TProgramOptions& options;
  // Translates a dialog of the wizard into the current language.
  std::function<void(Form& dialog)> translate;
  // The language file in use ("deutsch", "english", ...).
  std::function<std::wstring()> language;
  // Starts a saved job's folder watchers without a pause.
  std::function<void(const JobName& job)> startFolderWatchers;
  // The jobs' hotkeys: removed while the wizard is open, registered again
  // whenever it closes.
  std::function<void()> registerHotkeys;
  std::function<void()> unregisterHotkeys;
};

class ProgramWizard {
 public:
  explicit ProgramWizard(ProgramWizardServices services);

  // Creates the wizard's windows in the main window's wizard page, in the
  // current language, unless they exist; false when they cannot be created.
  // They are made on first use, not at start-up: most starts of the program
  // (a job run from the command line, a start into the tray) never show the
  // wizard, and its seven pages are the costliest windows the program makes.
  bool EnsureCreated();
  bool IsCreated() const { return created_; }

  // The wizard's page shows a new job, the job, or a copy of it; a job that
  // cannot be loaded is reported and the page does not change. An open
  // wizard holds no hotkeys.
  void OpenForNew();
  void OpenForEdit(const JobName& job);
  void OpenForCopy(const JobName& job);
  // The main window showed `page`: its own page by the menu opens a new job;
  // any other page leaves the wizard, which forgets the job.
  void OnPageShown(PageId page);

  // The wizard and its pages, created first when they do not exist yet.
  JobWizard& Wizard();
  WizardPageSet& Pages();
  // The windows whose texts follow a change of language (not yet created
  // ones take the language when they are created).
  std::vector<Form*> Windows();
  // The wizard's texts composed from message texts, after a change of
  // language; nothing while its windows do not exist.
  void UpdateTexts();

 private:
  JobWizardHooks Hooks();
  // The job information panel closes; the wizard's page shows.
  void ShowWizardPage();
  void ShowSavedJob(const JobName& job);
  // The wizard has closed, by its buttons or by leaving its page.
  void OnClosed();
  std::vector<std::wstring> GroupNames() const;

  ProgramWizardServices services_;
  Win32WizardPrompts prompts_;
  WizardContext context_;
  WizardPageSet pages_;
  JobWizard wizard_;
  bool created_ = false;
};

}  // namespace mv

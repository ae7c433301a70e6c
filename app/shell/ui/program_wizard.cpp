/*
 * Builds the job wizard the main program holds and ties it to the main window, the job list and
 * the hotkey callbacks. The constructor joins one WizardContext (prompts, strings, job and group
 * names, network-drive help) to the page set, and hands the pages and the hooks to JobWizard. The
 * windows are made later, by EnsureCreated. Opening the wizard unregisters the hotkeys and shows
 * its page. Closing it registers them again. A saved job is reloaded and then selected in the
 * list.
 */
#include "app/shell/ui/program_wizard.h"

#include "app/shell/network_drive_help.h"

namespace mv {

// Members initialize in declaration order (services_, prompts_, context_, pages_, wizard_). That
// order lets context_ refer to services_ and prompts_, and lets wizard_ take pages_.Pages().
// Reordering the members would hand out references to objects not yet built. The lambdas capture
// this and read services_ only when they are called.
ProgramWizard::ProgramWizard(ProgramWizardServices services)
    : services_(std::move(services)),
      context_{.prompts = prompts_,
               .strings = services_.strings,
               .translate = services_.translate,
               .jobNames = [this] { return services_.jobList.JobsInListOrder(); },
               .groupNames = [this] { return GroupNames(); },
               .openNetworkDriveHelp =
                   [this] { services_.shell.Open(NetworkDriveHelpAddress(services_.language()), L""); }},
      pages_(context_),
      wizard_({.registry = services_.registry,
               .storeHooks = services_.storeHooks,
               .strings = services_.strings,
               .clock = services_.clock,
               .prompts = prompts_,
               .programShowReport = [this] { return services_.options.ShowReport; }},
              Hooks(), pages_.Pages()) {
  // Editing the name on the final settings page retitles the wizard's heading as the user types.
  pages_.finalSettings.onNameChanged = [this](const std::wstring& name) { wizard_.labelHeading.SetText(name); };
}

JobWizardHooks ProgramWizard::Hooks() {
  // On close, the job list page is shown first, and then the hotkeys come back through OnClosed.
  return {.jobSaved = [this](const JobName& job) { ShowSavedJob(job); },
          .startFolderWatchers = services_.startFolderWatchers,
          .closed = [this] {
            services_.window.ShowPage(PageId::JobList);
            OnClosed();
          }};
}

// created_ is set only after every step succeeds, so a failed creation is tried again on the next
// call. UpdateTexts runs after translating because the composed texts come from the translated
// message texts.
bool ProgramWizard::EnsureCreated() {
  if (created_) return true;
  if (!wizard_.Create(services_.window.PageHost(PageId::Wizard))) return false;
  services_.window.AttachPageContent(PageId::Wizard, &wizard_);
  wizard_.Show();
  for (Form* window : Windows()) services_.translate(*window);
  wizard_.UpdateTexts();
  created_ = true;
  return true;
}

JobWizard& ProgramWizard::Wizard() {
  EnsureCreated();
  return wizard_;
}

WizardPageSet& ProgramWizard::Pages() {
  EnsureCreated();
  return pages_;
}

void ProgramWizard::UpdateTexts() {
  if (created_) wizard_.UpdateTexts();
}

// The wizard comes first, then each page in the set's order. The pointers are valid even before
// the windows exist.
std::vector<Form*> ProgramWizard::Windows() {
  std::vector<Form*> windows{&wizard_};
  for (WizardPage* page : pages_.Pages()) windows.push_back(page);
  return windows;
}

std::vector<std::wstring> ProgramWizard::GroupNames() const {
  std::vector<std::wstring> names;
  for (const JobListGroup& group : services_.jobList.Model().Groups()) names.push_back(group.header);
  return names;
}

void ProgramWizard::OpenForNew() {
  if (!EnsureCreated()) return;
  wizard_.OpenForNew();
  ShowWizardPage();
}

// The page changes only when the wizard could load the job.
void ProgramWizard::OpenForEdit(const JobName& job) {
  if (EnsureCreated() && wizard_.OpenForEdit(job)) ShowWizardPage();
}

void ProgramWizard::OpenForCopy(const JobName& job) {
  if (EnsureCreated() && wizard_.OpenForCopy(job)) ShowWizardPage();
}

void ProgramWizard::OnClosed() {
  if (services_.registerHotkeys) services_.registerHotkeys();
}

void ProgramWizard::ShowWizardPage() {
  if (services_.unregisterHotkeys) services_.unregisterHotkeys();
  services_.jobList.panelJobInfo.Close();
  services_.window.ShowPage(PageId::Wizard);
}

// If the wizard page is reached while a job is already open (for example, after OpenForEdit), that
// job is kept. Otherwise a new job starts. Leaving for any other page discards the open job.
void ProgramWizard::OnPageShown(PageId page) {
  if (page == PageId::Wizard) {
    if (!EnsureCreated() || wizard_.IsOpen()) return;
    wizard_.OpenForNew();
    if (services_.unregisterHotkeys) services_.unregisterHotkeys();
  } else if (wizard_.IsOpen()) {
    wizard_.Discard();
    OnClosed();
  }
}

// If the saved job is not found after the reload, nothing is selected. SelectOnly clears any other
// selection.
void ProgramWizard::ShowSavedJob(const JobName& job) {
  JobListPage& list = services_.jobList;
  list.Reload();
  if (const std::optional<std::size_t> entry = list.Model().Find(job.Text())) {
    list.Model().SelectOnly(*entry);
    list.listJobs.Refresh();
  }
}

}  // namespace mv

/*
 * Runs the job wizard's frame around a set of externally supplied pages, showing one page at a
 * time over a page area that grows with the window. Each page reads a job through Load and writes
 * its own fields back through Store. Gathered starts from loaded_ and lets every page overwrite
 * its part, so fields that no page holds keep their loaded values. ShowStep gathers the current
 * values and hands them to the target page's OnEnter before showing it, so a page can reflect what
 * the others hold. Save passes the pages' own checks, the name check, the registry check and
 * SaveJob's result in turn, and closes the wizard only after that.
 */
#include "app/jobs/ui/job_wizard.h"

#include <algorithm>

#include "app/jobs/job_store.h"
#include "app/jobs/wizard_save_check.h"
#include "common/messages.h"

namespace mv {

namespace {

// The main window's page area at its design size, so that every page gets
// its own design size.
constexpr PixelSize kWizardDesign{1008, 704};
// The page area, growing with the window.
constexpr PixelRect kPageArea{240, 84, kWizardPageSize.width, kWizardPageSize.height};
// Pages are numbered from 1, so the last page's number equals the page count; Page(n) reads
// pages_[n - 1].
constexpr int kLastPage = kWizardPageCount;

// One entry per page in page order; listSteps.onChoose adds 1 to the chosen zero-based index to
// get the page number.
const std::vector<std::wstring> kStepNames = {
    L"Ordnerauswahl",   L"Richtungsauswahl",        L"Weitere Optionen",           L"Filteroptionen",
    L"Automatisierung", L"Aktionen vorher/nachher", L"Abschlie\u00DFende Einstellungen",
};

// The refusing pages are asked in this order: the name before the times,
// then the others front to back.
constexpr int kSaveCheckOrder[kWizardPageCount] = {7, 5, 1, 2, 3, 4, 6};

}  // namespace

// Design rectangles are in kWizardDesign coordinates, and the three buttons are anchored
// bottom-right so they keep to the corner as the form grows. The pages are only stored here; their
// windows are made in OnCreated, once this form has a handle.
JobWizard::JobWizard(JobWizardServices services, JobWizardHooks hooks, WizardPages pages)
    : ChildForm(L"FormMain", kWizardDesign),
      listSteps(*this, {.name = L"WizardSteps", .design = {8, 84, 220, 260}}, kStepNames),
      labelHeading(*this, {.name = L"WizardHeading", .design = {8, 8, 992, 36}, .anchors = Anchors::TopLeftRight,
                           .textSource = TextSource::Program}),
      labelStep(*this, {.name = L"WizardStepLabel", .design = {240, 56, 760, 22}, .anchors = Anchors::TopLeftRight,
                        .textSource = TextSource::Program}),
      buttonBack(*this, {.name = L"WizardBack", .design = {650, 640, 110, 34}, .text = L"Zur\u00FCck",
                         .anchors = Anchors::BottomRight},
                 FlatButtonKind::Flat),
      buttonNext(*this, {.name = L"WizardNext", .design = {770, 640, 110, 34}, .anchors = Anchors::BottomRight,
                         .textSource = TextSource::Program},
                 FlatButtonKind::Flat),
      buttonCancel(*this, {.name = L"WizardCancel", .design = {890, 640, 110, 34}, .text = L"Abbrechen",
                           .anchors = Anchors::BottomRight},
                   FlatButtonKind::Flat),
      services_(std::move(services)),
      hooks_(std::move(hooks)),
      pages_(pages) {}

JobWizard::~JobWizard() { DestroyForm(); }

// Every page window is created as a child of this form before PlacePages, which skips pages
// without a handle. ResetFields runs after the handlers are wired and ends in ShowStep(1), so the
// wizard starts on page 1 with a new job's values. A click on the heading goes to the last page.
void JobWizard::OnCreated() {
  for (WizardPage* page : pages_) page->Create(Handle());
  PlacePages();
  listSteps.onChoose = [this](int index) { ShowStep(index + 1); };
  labelHeading.onClick = [this] { ShowStep(kLastPage); };
  buttonBack.onClick = [this] { Back(); };
  buttonNext.onClick = [this] { Next(); };
  buttonCancel.onClick = [this] { Close(); };
  ResetFields();
}

// The base handling runs first; on WM_SIZE the pages are then laid over the resized page area.
LRESULT JobWizard::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = ChildForm::OnMessage(message, wParam, lParam);
  if (message == WM_SIZE) PlacePages();
  return result;
}

// As the host's page content, this form fills the whole host area from its top-left corner.
void JobWizard::OnPageResized(int widthPx, int heightPx) { Place({0, 0, widthPx, heightPx}); }

// Scales kPageArea from the design size to the current client size with all anchors, so the area
// grows in both directions. Place receives left, top, right and bottom, hence the sums of position
// and size.
void JobWizard::PlacePages() {
  RECT client{};
  GetClientRect(Handle(), &client);
  const PixelRect area = PlaceAnchored(kPageArea, kWizardDesign, {client.right, client.bottom}, Dpi(), Anchors::All);
  for (WizardPage* page : pages_) {
    if (page->Handle()) page->Place({area.left, area.top, area.left + area.width, area.top + area.height});
  }
}

void JobWizard::LoadPages(const JobDefinition& job) {
  for (WizardPage* page : pages_) page->Load(job);
}

// Copies loaded_ first, then each page in pages_ order writes its own fields over the copy; a
// field no page stores stays as loaded.
JobDefinition JobWizard::Gathered() const {
  JobDefinition job = loaded_;
  for (const WizardPage* page : pages_) page->Store(job);
  return job;
}

// Out-of-range numbers are clamped: 0 shows page 1, and any number above kLastPage shows the last
// page.
void JobWizard::ShowStep(int page) {
  page = std::clamp(page, 1, kLastPage);
  // Gathering happens before anything is hidden, so the entered page's OnEnter sees the values
  // just typed on the page being left, and the heading shows the current name field.
  const JobDefinition current = Gathered();
  Page(page).OnEnter(current);
  for (int other = 1; other <= kLastPage; ++other) {
    if (other != page) Page(other).Show(SW_HIDE);
  }
  Page(page).Show(SW_SHOW);
  current_ = page;
  // The step list counts from 0, the pages from 1.
  listSteps.SetCurrent(page - 1);
  // "Zurück" is hidden on page 1, where Back would do nothing anyway.
  buttonBack.SetVisible(page > 1);
  UpdateTexts();
  ShowHeading(current.name);
}

// On the last page "Weiter" saves; a successful save also closes the wizard.
void JobWizard::Next() {
  if (current_ < kLastPage) {
    ShowStep(current_ + 1);
  } else {
    Save();
  }
}

void JobWizard::Back() {
  if (current_ > 1) ShowStep(current_ - 1);
}

// Both texts are built from current_, so this has to run after current_ changes; ShowStep calls it
// each time.
void JobWizard::UpdateTexts() {
  labelStep.SetText(WizardStepText(services_.strings, current_));
  buttonNext.SetText(WizardNextCaption(services_.strings, current_));
}

void JobWizard::ShowHeading(const std::wstring& name) { labelHeading.SetText(name); }

// loaded_ is reset before LoadPages, so a later Gathered also starts from a default job. editing_
// and open_ are left as they are.
void JobWizard::ResetFields() {
  loaded_ = JobDefinition{};
  LoadPages(loaded_);
  ShowStep(1);
}

// loaded_ is set before the pages load and before ShowStep gathers from it; editing_ stays as the
// caller set it.
void JobWizard::OpenOn(const JobDefinition& job, int page) {
  loaded_ = job;
  LoadPages(loaded_);
  open_ = true;
  ShowStep(page);
}

// editing_ is cleared first, so Save passes no edited name and the job is saved as a new one.
void JobWizard::OpenForNew() {
  editing_.reset();
  JobDefinition job;
  job.name = services_.strings.Str(Msg::NewJobName);
  OpenOn(job, 1);
}

// Without the program callback, jobs load with ReportDisplay::Always.
ReportDisplay JobWizard::ProgramShowReport() const {
  return services_.programShowReport ? services_.programShowReport() : ReportDisplay::Always;
}

// On failure loaded_ and the pages keep their values; neither open_ nor the shown page is touched
// here.
bool JobWizard::LoadJobData(const JobName& job) {
  JobLoad load = LoadJob(services_.registry, job, ProgramShowReport());
  if (!load.job) return false;
  loaded_ = std::move(*load.job);
  LoadPages(loaded_);
  return true;
}

// On failure editing_ is cleared and open_ is not set. On success editing_ names the job, and Save
// hands it to CheckJobBeforeSave and SaveJob.
bool JobWizard::OpenForEdit(const JobName& job) {
  if (!LoadJobData(job)) {
    editing_.reset();
    services_.prompts.Warn(Handle(), services_.strings.Str(Msg::JobSettingsDamaged));
    return false;
  }
  editing_ = job;
  open_ = true;
  ShowStep(1);
  return true;
}

// Unlike OpenForEdit, a failed load resets every page. editing_ is cleared because the copy is
// saved as a new job.
bool JobWizard::OpenForCopy(const JobName& job) {
  editing_.reset();
  JobLoad load = LoadJob(services_.registry, job, ProgramShowReport());
  if (!load.job) {
    ResetFields();
    services_.prompts.Warn(Handle(), services_.strings.Str(Msg::JobSettingsDamaged));
    return false;
  }
  // The copy is a new job: it starts under the new-job name, which the user
  // replaces (a name already taken is refused at saving).
  load.job->name = services_.strings.Str(Msg::NewJobName);
  OpenOn(*load.job, kLastPage);
  return true;
}

// Leaves the wizard closed with a new job's values on page 1, without calling the closed hook.
void JobWizard::Discard() {
  ResetFields();
  editing_.reset();
  open_ = false;
}

void JobWizard::Close() {
  Discard();
  if (hooks_.closed) hooks_.closed();
}

// Stops at the first page that refuses, so later pages are not asked; a page's check may mark its
// own fields as it refuses.
std::optional<int> JobWizard::PageRefusingSave() {
  for (const int page : kSaveCheckOrder) {
    if (!Page(page).CheckBeforeSave()) return page;
  }
  return std::nullopt;
}

void JobWizard::RefuseOn(int page) {
  ShowStep(page);
  services_.prompts.Beep();
}

// Each refusal returns false with the wizard still open and its values kept, either on the
// refusing page or with a warning.
bool JobWizard::Save() {
  if (const std::optional<int> refusing = PageRefusingSave()) {
    RefuseOn(*refusing);
    return false;
  }
  const JobDefinition job = Gathered();
  // A gathered name that JobName rejects sends the user to the last page, where the name is
  // entered.
  const std::optional<JobName> name = JobName::Make(job.name);
  if (!name) {
    RefuseOn(kLastPage);
    return false;
  }
  // The refusal's own message is shown as it is.
  const SaveCheck check = CheckJobBeforeSave(services_.registry, job, *name, editing_, services_.strings);
  if (check.refusal != SaveRefusal::None) {
    services_.prompts.Warn(Handle(), check.message);
    return false;
  }
  const JobSaveStamp stamp{.now = services_.clock.Now(),
                           .dateTimePattern = services_.strings.Str(Msg::DateTimePattern)};
  // TooManyActions shows page 6, the action list; InvalidName the name page; NameTaken only warns.
  switch (SaveJob(services_.registry, services_.storeHooks, job, editing_, stamp)) {
    case JobSaveResult::NameTaken:
      services_.prompts.Warn(Handle(), services_.strings.Str(Msg::JobNameTaken));
      return false;
    case JobSaveResult::InvalidName:
      RefuseOn(kLastPage);
      return false;
    case JobSaveResult::TooManyActions:
      RefuseOn(6);
      return false;
    case JobSaveResult::Saved:
    case JobSaveResult::WriteFailed:  // the key stays as far as it was written, as the list will show
      break;
  }
  // Both hooks get the checked name, the job list first and then the folder watchers; Close then
  // resets the pages and calls the closed hook.
  if (hooks_.jobSaved) hooks_.jobSaved(*name);
  if (hooks_.startFolderWatchers) hooks_.startFolderWatchers(*name);
  Close();
  return true;
}

}  // namespace mv

/*
 * Drives page 2 of the job wizard, which picks the sync directions and the copy criterion. Load
 * copies a job's flags into the check boxes and radio buttons, and Store writes them back. OnEnter
 * shows the two folders of the job being edited. Each user change, whether from a check box, an
 * arrow picture or a radio button, runs through Changed. Changed redraws the arrows, the
 * explanation sentence and the enabled state of the sub-options, then tells the wizard through
 * onCriteriaChanged.
 */
#include "app/jobs/ui/wizard_direction_page.h"

#include "app/jobs/direction_text.h"
#include "common/ui/path_fit.h"

namespace mv {

namespace {

// The folder labels keep this much room free at their right end.
constexpr int kPathReservePx = 10;

}  // namespace

// Two radio groups are formed. radioAll starts one that radioNewer continues, and
// radioSkipSameTime starts a second one for the three sub-options, so a sub-option stays chosen
// independently of the all/newer choice. The sub-options sit between the two main choices (y 252
// to 304) and are indented under "all files".
WizardDirectionPage::WizardDirectionPage(WizardContext& context)
    : labelFolder1(*this, {.name = L"Wiz2LabelFolder1", .design = {24, 20, 330, 20}, .text = L"Ordner 1"}),
      labelFolder1Path(
          *this, {.name = L"Wiz2LabelFolder1Path", .design = {24, 42, 330, 20}, .textSource = TextSource::Program}),
      labelFolder2(*this, {.name = L"Wiz2LabelFolder2", .design = {406, 20, 330, 20}, .text = L"Ordner 2"}),
      labelFolder2Path(
          *this, {.name = L"Wiz2LabelFolder2Path", .design = {406, 42, 330, 20}, .textSource = TextSource::Program}),
      checkDown(*this, {.name = L"Wiz2CheckDown", .design = {200, 82, 20, 20}, .textSource = TextSource::Program}),
      arrowDown(*this, {.name = L"Wiz2ArrowDown", .design = {228, 76, 320, 32}, .textSource = TextSource::Program},
                ArrowPointing::Right),
      checkUp(*this, {.name = L"Wiz2CheckUp", .design = {200, 126, 20, 20}, .textSource = TextSource::Program}),
      arrowUp(*this, {.name = L"Wiz2ArrowUp", .design = {228, 120, 320, 32}, .textSource = TextSource::Program},
              ArrowPointing::Left),
      labelExplanation(*this, {.name = L"Wiz2LabelExplanation",
                               .design = {24, 168, 712, 40},
                               .anchors = Anchors::TopLeftRight,
                               .textSource = TextSource::Program}),
      radioAll(
          *this,
          {.name = L"Wiz2RadioAll", .design = {24, 224, 700, 22}, .text = L"Alle Dateien synchronisieren (empfohlen)"},
          RadioGroup::Starts),
      radioNewer(*this,
                 {.name = L"Wiz2RadioNewer", .design = {24, 336, 700, 22}, .text = L"Neuere Dateien synchronisieren"},
                 RadioGroup::Continues),
      radioSkipSameTime(*this,
                        {.name = L"Wiz2RadioSkipSameTime",
                         .design = {48, 252, 680, 22},
                         .text = L"Dateien \u00FCberspringen, wenn Zeitstempel identisch (empfohlen)"},
                        RadioGroup::Starts),
      radioSkipSameTimeAndSize(
          *this,
          {.name = L"Wiz2RadioSkipSameTimeAndSize",
           .design = {48, 278, 680, 22},
           .text = L"Dateien \u00FCberspringen, wenn Zeitstempel und Dateigr\u00F6\u00DFen identisch"},
          RadioGroup::Continues),
      radioCopyAlways(*this,
                      {.name = L"Wiz2RadioCopyAlways",
                       .design = {48, 304, 680, 22},
                       .text = L"Dateien unabh\u00E4ngig von Zeitstempel und Dateigr\u00F6\u00DFe kopieren"},
                      RadioGroup::Continues),
      context_(context) {}

WizardDirectionPage::~WizardDirectionPage() { DestroyForm(); }

void WizardDirectionPage::OnCreated() {
  // Each toggle goes through Changed so the arrows, the sentence and the wizard stay in step with
  // the boxes.
  checkDown.onToggle = [this](bool) { Changed(); };
  checkUp.onToggle = [this](bool) { Changed(); };
  // Clicking an arrow flips its check box by hand and then calls Changed itself.
  arrowDown.onClick = [this] {
    checkDown.SetChecked(!checkDown.IsChecked());
    Changed();
  };
  arrowUp.onClick = [this] {
    checkUp.SetChecked(!checkUp.IsChecked());
    Changed();
  };
  for (RadioButton* radio : {&radioAll, &radioNewer, &radioSkipSameTime, &radioSkipSameTimeAndSize, &radioCopyAlways}) {
    radio->onToggle = [this](bool) { Changed(); };
  }
  // Lights the arrows and sets the sentence from the current boxes before any job is loaded.
  ShowDirections();
}

void WizardDirectionPage::Load(const JobDefinition& job) {
  checkDown.SetChecked(job.dirDown);
  checkUp.SetChecked(job.dirUp);
  radioAll.SetChecked(job.critAll);
  radioNewer.SetChecked(!job.critAll);
  // The stored flags are read in order of priority: critAllDate wins, critAllDateAndSize counts
  // only without it, and neither set means copy always. For example, both true selects only
  // radioSkipSameTime.
  radioSkipSameTime.SetChecked(job.critAllDate);
  radioSkipSameTimeAndSize.SetChecked(!job.critAllDate && job.critAllDateAndSize);
  radioCopyAlways.SetChecked(!job.critAllDate && !job.critAllDateAndSize);
  // Calls the two Show methods directly instead of Changed, so loading a job never fires
  // onCriteriaChanged.
  ShowDirections();
  ShowCriterion();
}

void WizardDirectionPage::Store(JobDefinition& job) const {
  job.dirDown = checkDown.IsChecked();
  job.dirUp = checkUp.IsChecked();
  // Copy always is stored as both sub-option flags false. Those flags are written even while newer
  // files is chosen, because the disabled radios keep their state.
  job.critAll = radioAll.IsChecked();
  job.critAllDate = radioSkipSameTime.IsChecked();
  job.critAllDateAndSize = radioSkipSameTimeAndSize.IsChecked();
}

void WizardDirectionPage::OnEnter(const JobDefinition& current) {
  // Each path is shortened to fit its label's current width, less kPathReservePx.
  labelFolder1Path.SetText(FitPathToControl(labelFolder1Path.Handle(), current.dir1, kPathReservePx));
  labelFolder2Path.SetText(FitPathToControl(labelFolder2Path.Handle(), current.dir2, kPathReservePx));
  ShowDirections();
}

void WizardDirectionPage::ShowDirections() {
  arrowDown.SetLit(checkDown.IsChecked());
  arrowUp.SetLit(checkUp.IsChecked());
  // The sentence is the language string that DirectionExplanation picks for the pair of
  // directions, so it follows the current language.
  labelExplanation.SetText(context_.strings.Str(DirectionExplanation(checkDown.IsChecked(), checkUp.IsChecked())));
}

// The sub-options belong to "all files" and rest while newer files are chosen.
void WizardDirectionPage::ShowCriterion() {
  const bool all = radioAll.IsChecked();
  radioSkipSameTime.SetEnabled(all);
  radioSkipSameTimeAndSize.SetEnabled(all);
  radioCopyAlways.SetEnabled(all);
}

void WizardDirectionPage::Changed() {
  ShowDirections();
  ShowCriterion();
  // The callback is optional; an empty function is skipped.
  if (onCriteriaChanged) onCriteriaChanged();
}

}  // namespace mv

/*
 * Builds the wizard's first page and moves the two folders, the subfolder and long-name flags and
 * the priority between a JobDefinition and its controls. Three events end in ApplyLongNames: a
 * folder field losing focus (reported by FolderEdit), a toggle of the long-name box, and a folder
 * chosen by a browse button. While the box is ticked, ApplyLongNames gives both folder texts the
 * long-path prefix. The priority captions and explanations come from the string table and are set
 * when the page is created and again each time it is entered.
 */
#include "app/jobs/ui/wizard_folders_page.h"

#include "app/fs/path_forms.h"
#include "common/path_text.h"

namespace mv {

namespace {

// The names of the three verification profiles and their explanations.
constexpr int kSpeedText = 249;
constexpr int kSpeedInfoText = 250;
constexpr int kCustomText = 251;
constexpr int kCustomInfoText = 252;
constexpr int kReliabilityText = 253;
constexpr int kReliabilityInfoText = 254;

// Fields and info labels stretch with the page width, while the browse buttons stay at the right
// edge.
constexpr Anchors kStretch = Anchors::TopLeftRight;

}  // namespace

// onLeave is optional and runs before the base handling; every other notification reaches Edit
// unchanged.
void FolderEdit::OnCommand(WORD notifyCode) {
  if (notifyCode == EN_KILLFOCUS && onLeave) onLeave();
  Edit::OnCommand(notifyCode);
}

WizardFoldersPage::WizardFoldersPage(WizardContext& context)
    : labelFolder1(*this, {.name = L"Wiz1LabelFolder1", .design = {24, 20, 300, 20}, .text = L"Ordner 1"}),
      editFolder1(*this, {.name = L"Wiz1EditFolder1", .design = {24, 42, 552, 26}, .anchors = kStretch}),
      buttonBrowse1(*this,
                    {.name = L"Wiz1ButtonBrowse1",
                     .design = {588, 40, 148, 30},
                     .text = L"Ordner ausw\u00E4hlen",
                     .anchors = Anchors::TopRight},
                    FlatButtonKind::Flat),
      labelFolder2(*this, {.name = L"Wiz1LabelFolder2", .design = {24, 84, 300, 20}, .text = L"Ordner 2"}),
      editFolder2(*this, {.name = L"Wiz1EditFolder2", .design = {24, 106, 552, 26}, .anchors = kStretch}),
      buttonBrowse2(*this,
                    {.name = L"Wiz1ButtonBrowse2",
                     .design = {588, 104, 148, 30},
                     .text = L"Ordner ausw\u00E4hlen",
                     .anchors = Anchors::TopRight},
                    FlatButtonKind::Flat),
      labelNetworkDrive(*this,
                        {.name = L"Wiz1LabelNetworkDrive",
                         .design = {24, 140, 320, 20},
                         .text = L"Netzlaufwerk wird nicht angezeigt?"},
                        {.underline = true}),
      checkSubDirs(*this,
                   {.name = L"Wiz1CheckSubDirs", .design = {24, 180, 500, 22}, .text = L"Unterordner synchronisieren"}),
      checkLongNames(
          *this,
          {.name = L"Wiz1CheckLongNames", .design = {24, 208, 500, 22}, .text = L"Lange Dateinamen unterst\u00FCtzen"}),
      labelPriority(*this, {.name = L"Wiz1LabelPriority", .design = {24, 252, 300, 20}, .text = L"Priorit\u00E4t"}),
      radioSpeed(*this,
                 {.name = L"Wiz1RadioSpeed",
                  .design = {40, 278, 400, 22},
                  .text = L"Geschwindigkeit",
                  .textSource = TextSource::Program},
                 RadioGroup::Starts),
      labelSpeedInfo(*this, {.name = L"Wiz1LabelSpeedInfo",
                             .design = {58, 300, 660, 20},
                             .anchors = kStretch,
                             .textSource = TextSource::Program}),
      radioCustom(*this,
                  {.name = L"Wiz1RadioCustom",
                   .design = {40, 330, 400, 22},
                   .text = L"Individuell",
                   .textSource = TextSource::Program},
                  RadioGroup::Continues),
      labelCustomInfo(*this, {.name = L"Wiz1LabelCustomInfo",
                              .design = {58, 352, 660, 20},
                              .anchors = kStretch,
                              .textSource = TextSource::Program}),
      radioReliability(*this,
                       {.name = L"Wiz1RadioReliability",
                        .design = {40, 382, 400, 22},
                        .text = L"Zuverl\u00E4ssigkeit",
                        .textSource = TextSource::Program},
                       RadioGroup::Continues),
      labelReliabilityInfo(*this, {.name = L"Wiz1LabelReliabilityInfo",
                                   .design = {58, 404, 660, 20},
                                   .anchors = kStretch,
                                   .textSource = TextSource::Program}),
      context_(context) {}

// Destroys the window in the derived destructor's body, before the control members are destroyed.
WizardFoldersPage::~WizardFoldersPage() { DestroyForm(); }

void WizardFoldersPage::OnCreated() {
  buttonBrowse1.onClick = [this] { Browse(editFolder1); };
  buttonBrowse2.onClick = [this] { Browse(editFolder2); };
  editFolder1.onLeave = [this] { ApplyLongNames(); };
  editFolder2.onLeave = [this] { ApplyLongNames(); };
  // The toggle's value is ignored because ApplyLongNames reads the box itself, so clearing the box
  // changes no text.
  checkLongNames.onToggle = [this](bool) { ApplyLongNames(); };
  // Without a help handler in the context, the link does nothing.
  labelNetworkDrive.onClick = [this] {
    if (context_.openNetworkDriveHelp) context_.openNetworkDriveHelp();
  };
  ShowPriorityTexts();
}

void WizardFoldersPage::Load(const JobDefinition& job) {
  // Folders are shown with a trailing backslash. Load itself does not call ApplyLongNames.
  editFolder1.SetText(WithTrailingBackslash(job.dir1));
  editFolder2.SetText(WithTrailingBackslash(job.dir2));
  checkSubDirs.SetChecked(job.subDirs);
  checkLongNames.SetChecked(job.uncPaths);
  radioSpeed.SetChecked(job.priority == 0);
  radioReliability.SetChecked(job.priority == 2);
  // 0 is speed and 2 is reliability; any other value shows as custom. Store writes custom as 1, so
  // a stored 5 comes back as 1.
  radioCustom.SetChecked(job.priority != 0 && job.priority != 2);
}

void WizardFoldersPage::Store(JobDefinition& job) const {
  // Stored as shown, with the trailing backslash and any long-path prefix.
  job.dir1 = editFolder1.Text();
  job.dir2 = editFolder2.Text();
  job.subDirs = checkSubDirs.IsChecked();
  job.uncPaths = checkLongNames.IsChecked();
  job.priority = radioSpeed.IsChecked() ? 0 : radioReliability.IsChecked() ? 2 : 1;
}

void WizardFoldersPage::OnEnter(const JobDefinition&) { ShowPriorityTexts(); }

void WizardFoldersPage::Browse(Edit& field) {
  // The dialog title is the first browse button's caption, for either field; the dialog opens at
  // the field's current text.
  const std::optional<std::wstring> chosen =
      context_.prompts.ChooseFolder(Handle(), buttonBrowse1.Text(), field.Text());
  // Cancelling leaves the field untouched.
  if (!chosen) return;
  field.SetText(WithTrailingBackslash(*chosen));
  ApplyLongNames();
}

void WizardFoldersPage::ApplyLongNames() {
  // With the box cleared, texts are left alone, and a prefix already present is not removed.
  if (!checkLongNames.IsChecked()) return;
  for (Edit* field : {static_cast<Edit*>(&editFolder1), static_cast<Edit*>(&editFolder2)}) {
    const std::wstring longForm = AddLongPathPrefix(field->Text());
    // Only changed texts are set, so a field already in the long form is not rewritten.
    if (longForm != field->Text()) field->SetText(longForm);
  }
}

void WizardFoldersPage::ShowPriorityTexts() {
  radioSpeed.SetText(context_.strings.Str(kSpeedText));
  radioCustom.SetText(context_.strings.Str(kCustomText));
  radioReliability.SetText(context_.strings.Str(kReliabilityText));
  labelSpeedInfo.SetText(context_.strings.Str(kSpeedInfoText));
  labelCustomInfo.SetText(context_.strings.Str(kCustomInfoText));
  labelReliabilityInfo.SetText(context_.strings.Str(kReliabilityInfoText));
}

}  // namespace mv

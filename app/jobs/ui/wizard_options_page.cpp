/*
 * Builds the wizard's third page and moves eight option flags between a JobDefinition and check
 * boxes. The delete and recycle boxes are governed by mv::ApplyDeletionRule. From page 2's
 * directions and criterion and the boxes' current states, it decides which boxes are enabled and
 * ticked. The last directions and criterion are kept in two members so that toggling the delete
 * box can apply the rule again.
 */
#include "app/jobs/ui/wizard_options_page.h"

#include "app/jobs/deletion_boxes.h"

namespace mv {

namespace {

// Every box spans 680 pixels and stretches with the page.
ControlSpec Box(const wchar_t* name, int left, int top, const wchar_t* caption) {
  return {.name = name, .design = {left, top, 680, 22}, .text = caption, .anchors = Anchors::TopLeftRight};
}

}  // namespace

WizardOptionsPage::WizardOptionsPage(WizardContext&)
    : checkDelete(*this, Box(L"Wiz3CheckDelete", 24, 24, L"\u00DCberz\u00E4hlige Dateien/Ordner l\u00F6schen")),
      checkRecycle(*this, Box(L"Wiz3CheckRecycle", 48, 50, L"In Papierkorb verschieben")),
      checkArchiveBit(*this, Box(L"Wiz3CheckArchiveBit", 24, 96, L"Archivbit gesetzt")),
      checkClearArchiveBit(*this, Box(L"Wiz3CheckClearArchiveBit", 24, 124, L"Archivbit entfernen")),
      checkCompareContents(*this, Box(L"Wiz3CheckCompareContents", 24, 170, L"Inhaltsvergleich")),
      checkIgnoreHidden(*this, Box(L"Wiz3CheckIgnoreHidden", 24, 198, L"Versteckte Dateien/Ordner ignorieren")),
      checkCopyRights(*this, Box(L"Wiz3CheckCopyRights", 24, 244, L"NTFS-Attribute kopieren")),
      checkFolderAttributes(*this, Box(L"Wiz3CheckFolderAttributes", 24, 272, L"Ordnerattribute synchronisieren")) {}

WizardOptionsPage::~WizardOptionsPage() { DestroyForm(); }

void WizardOptionsPage::OnCreated() {
  checkDelete.onToggle = [this](bool) { ShowDeletionBoxes(bothDirections_, newerFilesOnly_); };
  // Until a job is entered, the rule starts from one direction and not newer files only.
  ShowDeletionBoxes(false, false);
}

void WizardOptionsPage::Load(const JobDefinition& job) {
  checkDelete.SetChecked(job.delOthers);
  checkRecycle.SetChecked(job.recycle);
  checkArchiveBit.SetChecked(job.archivBit);
  checkClearArchiveBit.SetChecked(job.deleteBit);
  checkCompareContents.SetChecked(job.crc32);
  checkIgnoreHidden.SetChecked(job.ignoreHidden);
  checkCopyRights.SetChecked(job.copyRights);
  checkFolderAttributes.SetChecked(job.folderAttributes);
  checkDelete.SetEnabled(true);
  // Recycle is usable only when deletion is on; OnEnter applies the full rule again before the
  // page shows.
  checkRecycle.SetEnabled(job.delOthers);
}

void WizardOptionsPage::Store(JobDefinition& job) const {
  job.delOthers = checkDelete.IsChecked();
  job.recycle = checkRecycle.IsChecked();
  job.archivBit = checkArchiveBit.IsChecked();
  job.deleteBit = checkClearArchiveBit.IsChecked();
  job.crc32 = checkCompareContents.IsChecked();
  job.ignoreHidden = checkIgnoreHidden.IsChecked();
  job.copyRights = checkCopyRights.IsChecked();
  job.folderAttributes = checkFolderAttributes.IsChecked();
}

void WizardOptionsPage::OnEnter(const JobDefinition& current) { ApplyDeletionRule(current); }

void WizardOptionsPage::ApplyDeletionRule(const JobDefinition& current) {
  // Both directions needs dirDown and dirUp together; any criterion other than critAll counts as
  // newer files only.
  ShowDeletionBoxes(current.dirDown && current.dirUp, !current.critAll);
}

void WizardOptionsPage::ShowDeletionBoxes(bool bothDirections, bool newerFilesOnly) {
  // Kept for the delete box's toggle handler.
  bothDirections_ = bothDirections;
  newerFilesOnly_ = newerFilesOnly;
  // The qualified name calls the free function from deletion_boxes.h, not this member of the same
  // name.
  const DeletionBoxes boxes = mv::ApplyDeletionRule(bothDirections, newerFilesOnly,
                                                    {.deleteEnabled = checkDelete.IsEnabled(),
                                                     .deleteTicked = checkDelete.IsChecked(),
                                                     .recycleEnabled = checkRecycle.IsEnabled(),
                                                     .recycleTicked = checkRecycle.IsChecked()});
  checkDelete.SetEnabled(boxes.deleteEnabled);
  checkDelete.SetChecked(boxes.deleteTicked);
  checkRecycle.SetEnabled(boxes.recycleEnabled);
  checkRecycle.SetChecked(boxes.recycleTicked);
}

}  // namespace mv

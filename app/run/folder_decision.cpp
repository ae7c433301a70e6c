/*
 * Turns a folder's probed facts and the run's rules into verdicts: whether the folder phase
 * creates a missing counterpart, whether the deletion phase removes a folder present on one side
 * only, and whether a preview's new-list texts mention a path. The probe is asked for attributes
 * and creation dates only after cheaper checks leave them needed.
 */
#include "app/run/folder_decision.h"

#include <algorithm>

namespace mv {

namespace {

FolderSide Other(FolderSide side) { return side == FolderSide::One ? FolderSide::Two : FolderSide::One; }

}  // namespace

FolderPassResult DecideFolderPass(FolderProbe& probe, FolderSide source, const FolderRules& rules) {
  const FolderSide target = Other(source);
  if (rules.archiveBitFilter || rules.ignoreHidden) {
    const std::uint32_t attributes = probe.Attributes(source);
    // A source that does not exist reads as all bits set, so it passes the archive-bit check but
    // is dropped by the hidden check.
    if (rules.archiveBitFilter && (attributes & kAttributeArchive) == 0) return FolderPassResult::Nothing;
    if (rules.ignoreHidden && (attributes & kAttributeHidden) != 0) return FolderPassResult::Nothing;
  }
  if (probe.Filtered(target) || probe.Exists(target)) return FolderPassResult::Nothing;
  if (rules.direction == SyncDirection::BothWays && rules.deleteOthers &&
      !(probe.CreationDate(source) > rules.stateDate)) {
    return FolderPassResult::LeftForDeletion;
  }
  return FolderPassResult::CreateInTarget;
}

SurplusFolder DecideSurplusFolder(FolderProbe& probe, const FolderRules& rules) {
  const bool one = probe.Exists(FolderSide::One);
  const bool two = probe.Exists(FolderSide::Two);
  // Present on both sides or on neither: nothing is surplus.
  if (one == two) return SurplusFolder::Keep;
  const FolderSide present = one ? FolderSide::One : FolderSide::Two;
  switch (rules.direction) {
    case SyncDirection::OneToTwo:
      if (present != FolderSide::Two) return SurplusFolder::Keep;
      break;
    case SyncDirection::TwoToOne:
      if (present != FolderSide::One) return SurplusFolder::Keep;
      break;
    case SyncDirection::BothWays:
      // Only strictly earlier creation counts, so an equal date keeps the folder. With no state
      // file, both dates are -1.0 and the folder is kept.
      if (!(probe.CreationDate(present) < rules.stateDate)) return SurplusFolder::Keep;
      break;
  }
  if (rules.ignoreHidden && (probe.Attributes(present) & kAttributeHidden) != 0) return SurplusFolder::Keep;
  return present == FolderSide::One ? SurplusFolder::RemoveInOne : SurplusFolder::RemoveInTwo;
}

bool CounterpartPlannedAsNew(const std::vector<std::wstring>& newListTexts, const std::wstring& counterpartPath) {
  // A plain substring search, so a text naming a longer path under the counterpart also matches.
  // An empty list never matches.
  return std::any_of(newListTexts.begin(), newListTexts.end(),
                     [&](const std::wstring& text) { return text.find(counterpartPath) != std::wstring::npos; });
}

}  // namespace mv

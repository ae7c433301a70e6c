#include "app/run/run_phases_win.h"

#include "app/run/file_operations_win.h"
#include "app/run/folder_probe_win.h"
#include "app/run/phase_progress_win.h"
#include "app/run/run_sides.h"

namespace mv {

namespace {

std::vector<std::wstring> NewListTexts(const PreviewLists& preview) {
  std::vector<std::wstring> texts;
  for (const PreviewEntry& entry : preview.Entries(PreviewList::New)) texts.push_back(entry.text);
  return texts;
}

// A folder that could not be listed, or holds or lies in one, may have
// content nobody saw. A folder behind a link lies outside the job folder,
// and a link itself stays too: not every platform removes only the link
// (Wine removes the empty folder it points to).
bool LeftAlone(const RunContext& run, std::wstring_view key, FolderSide side) {
  const FolderMarks& marks = side == FolderSide::One ? run.marks.one : run.marks.two;
  return run.marks.InUnknown(key) || run.marks.HoldsUnknown(key) || marks.IsLink(key) || marks.BehindLink(key);
}

void HandleFolder(RunContext& run, RunFolderProbe& probe, std::wstring_view key, const FolderRules& rules,
                  const std::vector<std::wstring>& plannedNew) {
  const SurplusFolder verdict = DecideSurplusFolder(probe, rules);
  if (verdict == SurplusFolder::Keep) return;
  const FolderSide side = verdict == SurplusFolder::RemoveInOne ? FolderSide::One : FolderSide::Two;
  if (LeftAlone(run, key, side)) return;
  // A two-way preview keeps a folder whose counterpart a planned copy or
  // creation brings back.
  if (run.settings.preview && run.settings.TwoWay() &&
      CounterpartPlannedAsNew(plannedNew, probe.Path(OtherSide(side)))) {
    return;
  }
  RemoveFolderItem(run, probe.Path(side), side, probe.Entry());
}

}  // namespace

void RunFolderDeletionPhase(RunContext& run) {
  if (!run.settings.delOthers) return;
  const FolderRules rules = FolderRulesFor(run.settings, run.twoWay ? run.twoWay->StateDate() : -1.0);
  const std::vector<std::wstring> plannedNew =
      run.settings.preview && run.settings.TwoWay() ? NewListTexts(run.preview) : std::vector<std::wstring>{};
  const std::size_t count = run.dirList.Count();
  for (std::size_t done = 0; done < count; ++done) {
    auto& item = run.dirList.At(count - 1 - done);
    if (!item.key.empty()) {
      RunFolderProbe probe(run, item.key, item.entry);
      HandleFolder(run, probe, item.key, rules, plannedNew);
    }
    ShowItemProgress(run, done + 1, count);
    run.progress.Pump();
    if (run.state.CancelSynchronisation) return;
  }
}

}  // namespace mv

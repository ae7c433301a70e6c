/*
 * Creates the folders a copy direction lacks. Each directory-list entry not marked unknown gets a
 * probe of both sides, the folder rules decide for each enabled direction whether the other side
 * needs the folder, and it is created there. Cancellation is checked after every entry.
 */
#include "app/run/file_operations_win.h"
#include "app/run/folder_probe_win.h"
#include "app/run/phase_progress_win.h"
#include "app/run/run_phases_win.h"
#include "app/run/run_sides.h"

namespace mv {

namespace {

void RunFolderPass(RunContext& run, RunFolderProbe& probe, FolderSide source, const FolderRules& rules) {
  if (DecideFolderPass(probe, source, rules) != FolderPassResult::CreateInTarget) return;
  const FolderSide target = OtherSide(source);
  CreateTargetFolder(run, probe.Path(source), probe.Path(target), target, probe.Entry());
}

}  // namespace

void RunFolderPhase(RunContext& run) {
  // Without two-way state the rules get -1.0 as the state date.
  const FolderRules rules = FolderRulesFor(run.settings, run.twoWay ? run.twoWay->StateDate() : -1.0);
  const std::size_t count = run.dirList.Count();
  // The maximum includes the files, so this phase fills only the folder share of the bar: 10
  // folders and 90 files end at 10 of 100.
  const std::size_t totalMaximum = run.fileList.Count() + count;
  for (std::size_t i = 0; i < count; ++i) {
    auto& item = run.dirList.At(i);
    if (!run.marks.InUnknown(item.key)) {
      RunFolderProbe probe(run, item.key, item.entry);
      if (run.settings.dirDown) RunFolderPass(run, probe, FolderSide::One, rules);
      if (run.settings.dirUp) RunFolderPass(run, probe, FolderSide::Two, rules);
    }
    ShowTotalProgress(run, i + 1, totalMaximum);
    run.progress.Pump();
    if (run.state.CancelSynchronisation) return;
  }
}

}  // namespace mv

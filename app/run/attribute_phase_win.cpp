#include "app/run/run_phases_win.h"

#include "app/fs/scan_win.h"
#include "app/run/file_operations_win.h"
#include "app/run/folder_probe_win.h"
#include "app/run/phase_progress_win.h"
#include "app/run/run_sides.h"

namespace mv {

namespace {

// The folder date the two-way attribute rule compares: the scan's
// last-access date in the two-sided scan, else the last-access date now.
double FolderDate(const RunContext& run, const TSyncDirEntry& entry, const std::wstring& path, FolderSide side) {
  if (run.settings.twoSidedScan) return side == FolderSide::One ? entry.Date1 : entry.Date2;
  return GetDirLastAccessDate(path);
}

// The side whose folder carries its attributes across, if any.
std::optional<FolderSide> AttributeSource(const RunContext& run, RunFolderProbe& probe) {
  const SyncDirection direction = DecisionSettingsFor(run.settings).direction;
  switch (direction) {
    case SyncDirection::OneToTwo: return FolderSide::One;
    case SyncDirection::TwoToOne: return FolderSide::Two;
    case SyncDirection::BothWays: break;
  }
  const double date1 = FolderDate(run, probe.Entry(), probe.Path(FolderSide::One), FolderSide::One);
  const double date2 = FolderDate(run, probe.Entry(), probe.Path(FolderSide::Two), FolderSide::Two);
  if (date1 > date2) return FolderSide::One;
  if (date1 < date2) return FolderSide::Two;
  return std::nullopt;
}

void HandleFolder(RunContext& run, RunFolderProbe& probe) {
  // Only a folder present on both sides: the target of a folder that was not
  // created (filtered, unchecked in the preview, failed) has nothing to receive.
  if (!probe.Exists(FolderSide::One) || !probe.Exists(FolderSide::Two)) return;
  const std::optional<FolderSide> source = AttributeSource(run, probe);
  if (!source) return;
  SyncDirAttributes(probe.Path(*source), probe.Path(OtherSide(*source)),
                    FolderRightsCopy(run), run.strings, run.progress);
}

}  // namespace

void RunAttributePhase(RunContext& run) {
  if (!run.settings.folderAttributes || run.state.CancelSynchronisation) return;
  run.view.SetActionText(run.strings.Str(Msg::SyncingFolderAttributes));
  const std::size_t count = run.dirList.Count();
  for (std::size_t i = 0; i < count && !run.state.CancelSynchronisation; ++i) {
    auto& item = run.dirList.At(i);
    RunFolderProbe probe(run, item.key, item.entry);
    HandleFolder(run, probe);
    ShowItemProgress(run, i + 1, count);
    run.progress.Pump();
  }
}

}  // namespace mv

#include "app/run/run_phases_win.h"

#include "app/fs/path_system_win.h"
#include "app/run/phase_progress_win.h"

namespace mv {

namespace {

// Whether the full path `path` lies in a folder the run could not list.
bool InUnknownFolder(const RunContext& run, const std::wstring& path) {
  if (!run.marks.one.AnyUnknown() && !run.marks.two.AnyUnknown()) return false;
  for (const std::wstring* folder : {&run.settings.folder1, &run.settings.folder2}) {
    const std::wstring_view view(path);
    if (view.size() >= folder->size() && SyncKeyEqual(view.substr(0, folder->size()), *folder)) {
      return run.marks.InUnknown(view.substr(folder->size()));
    }
  }
  return false;
}

}  // namespace

void PruneTwoWayState(RunContext& run) {
  if (!run.twoWay) return;
  run.view.SetActionText(run.strings.Str(Msg::UpdatingSyncState));
  // An entry in a folder that could not be listed is kept: its file may exist.
  const auto keptOrExists = [&run](const std::wstring& path) {
    return InUnknownFolder(run, path) || PathExists(path);
  };
  run.twoWay->Prune(keptOrExists,
                    [&run](std::size_t done, std::size_t total) {
                      run.progress.WaitWhilePaused();
                      if (run.state.CancelSynchronisation) return TwoWayState::PruneStep::Stop;
                      ShowItemProgress(run, done, total);
                      run.progress.Pump();
                      return TwoWayState::PruneStep::Continue;
                    });
}

}  // namespace mv

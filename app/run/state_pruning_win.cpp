#include "app/run/run_phases_win.h"

#include "app/fs/path_system_win.h"
#include "app/run/phase_progress_win.h"

namespace mv {

void PruneTwoWayState(RunContext& run) {
  if (!run.twoWay) return;
  run.view.SetActionText(run.strings.Str(Msg::UpdatingSyncState));
  run.twoWay->Prune([](const std::wstring& path) { return PathExists(path); },
                    [&run](std::size_t done, std::size_t total) {
                      run.progress.WaitWhilePaused();
                      if (run.state.CancelSynchronisation) return TwoWayState::PruneStep::Stop;
                      ShowItemProgress(run, done, total);
                      run.progress.Pump();
                      return TwoWayState::PruneStep::Continue;
                    });
}

}  // namespace mv

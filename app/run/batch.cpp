#include "app/run/batch.h"

namespace mv {

void BeginBatch(RunState& state, int jobCount) {
  state.SelectedPowerAction = PowerAction::None;
  state.SyncsInQueue = jobCount;
}

}  // namespace mv

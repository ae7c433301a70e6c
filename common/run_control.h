#pragma once
// The flags by which the windows steer the run in progress and the run tells
// them where it stands, owned by the main program and passed by reference.

#include <cstdint>
#include <string>

#include "common/shared_flag.h"

namespace mv {

// The preview's answer: still waiting, carry out the checked entries, cancel.
enum class PreviewAnswer { Waiting = 0, Execute = 1, Cancel = 2 };

// What the computer does after the last run of a batch (the power-action
// panels of the progress panel select it).
enum class PowerAction { None, Standby, ShutDown, Restart };

struct RunControl {
  bool IsSynchronisation = false;
  // Read by the copy workers as well.
  SharedFlag CancelSynchronisation = false;
  SharedFlag PauseSynchronisation = false;
  bool ActionsCancelled = false;
  bool IsShutdown = false;
  PreviewAnswer PreviewClicked = PreviewAnswer::Waiting;
  PowerAction SelectedPowerAction = PowerAction::None;
  std::wstring CurrentJob;
  int SyncsInQueue = 0;

  // Throttled message pump: the tick of the last message processing.
  std::uint64_t LastTick = 0;
};

}  // namespace mv

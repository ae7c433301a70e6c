/*
 * Asks Windows to keep the system and away mode awake while a run goes on, and clears that request
 * again with ES_CONTINUOUS alone.
 */
#include "app/run/basic_run_hooks_win.h"

#include <windows.h>

namespace mv {

void BasicRunHooks::KeepSystemRunning() {
  SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED | ES_AWAYMODE_REQUIRED);
}

void BasicRunHooks::ReleaseSystemRunning() { SetThreadExecutionState(ES_CONTINUOUS); }

}  // namespace mv

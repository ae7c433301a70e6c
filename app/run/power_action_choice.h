#pragma once
// The power-action panels of the progress panel ("SB", "SD", "RB"): at most
// one is selected; the selection is what the computer does after the last run
// of a batch.

#include <string>

#include "app/run/run_state.h"
#include "common/language.h"

namespace mv {

// The selection after a click on the panel of `clicked`: a click on the
// selected panel leaves none selected, a click on another selects it alone.
PowerAction PowerActionAfterClick(PowerAction selected, PowerAction clicked);

// A panel's hint: its caption, a blank and the action's message text
// (restart Str138, shut down Str139, standby Str140). Empty for None.
std::wstring PowerPanelHint(const std::wstring& caption, PowerAction action, const LangStrings& strings);

}  // namespace mv

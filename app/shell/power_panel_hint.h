#pragma once
// Hints of the power-state panels of the progress page.

#include <string>

#include "app/run/run_state.h"
#include "common/language.h"

namespace mv {

// The panel's caption, a blank and the action's message text: Str138
// (restart), Str139 (shut down), Str140 (stand-by). PowerAction::None gives
// the caption alone.
std::wstring PowerPanelHint(const std::wstring& caption, PowerAction action, const LangStrings& strings);

}  // namespace mv

/*
 * Joins a power panel's caption, one blank and the action's message text; None keeps the caption
 * as it is.
 */
#include "app/shell/power_panel_hint.h"

namespace mv {

std::wstring PowerPanelHint(const std::wstring& caption, PowerAction action, const LangStrings& strings) {
  switch (action) {
    case PowerAction::Restart:
      return caption + L" " + strings.Str(138);
    case PowerAction::ShutDown:
      return caption + L" " + strings.Str(139);
    case PowerAction::Standby:
      return caption + L" " + strings.Str(140);
    case PowerAction::None:
      break;
  }
  // None breaks out to here and gets the caption with no trailing blank.
  return caption;
}

}  // namespace mv

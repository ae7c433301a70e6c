/*
 * Toggles the single power-action selection and builds each panel's hint text.
 */
#include "app/run/power_action_choice.h"

namespace mv {

PowerAction PowerActionAfterClick(PowerAction selected, PowerAction clicked) {
  // With Restart selected, a click on Restart gives None, and a click on ShutDown gives ShutDown.
  return selected == clicked ? PowerAction::None : clicked;
}

std::wstring PowerPanelHint(const std::wstring& caption, PowerAction action, const LangStrings& strings) {
  Msg text = Msg::RestartWindows;
  switch (action) {
    case PowerAction::Restart: text = Msg::RestartWindows; break;
    case PowerAction::ShutDown: text = Msg::ShutDownWindows; break;
    case PowerAction::Standby: text = Msg::StandbyWindows; break;
    case PowerAction::None:
      // None has no hint, so its caption is not shown either.
      return L"";
  }
  return caption + L" " + strings.Str(text);
}

}  // namespace mv

#include "app/run/power_action_choice.h"

namespace mv {

PowerAction PowerActionAfterClick(PowerAction selected, PowerAction clicked) {
  return selected == clicked ? PowerAction::None : clicked;
}

std::wstring PowerPanelHint(const std::wstring& caption, PowerAction action, const LangStrings& strings) {
  int text = 0;
  switch (action) {
    case PowerAction::Restart:
      text = 138;
      break;
    case PowerAction::ShutDown:
      text = 139;
      break;
    case PowerAction::Standby:
      text = 140;
      break;
    case PowerAction::None:
      return L"";
  }
  return caption + L" " + strings.Str(text);
}

}  // namespace mv

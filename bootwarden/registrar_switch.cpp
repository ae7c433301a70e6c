/*
 * Picks the registrar's switch by plain substring search of the command line, trying /create
 * before /delete before /uninstall; a line holding both "/delete" and "/create" therefore yields
 * Create.
 */
#include "bootwarden/registrar_switch.h"

#include <utility>

namespace mv {

RegistrarSwitch FindRegistrarSwitch(std::wstring_view commandLine) {
  constexpr std::pair<std::wstring_view, RegistrarSwitch> kByPrecedence[] = {
      {L"/create", RegistrarSwitch::Create},
      {L"/delete", RegistrarSwitch::Delete},
      {L"/uninstall", RegistrarSwitch::Uninstall},
  };
  for (const auto& [text, found] : kByPrecedence) {
    if (commandLine.find(text) != std::wstring_view::npos) return found;
  }
  return RegistrarSwitch::None;
}

}  // namespace mv

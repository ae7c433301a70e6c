/*
 * Turns the "UpdateServer" registry setting into a host and port, falling back to the maker's
 * HTTPS server when the value is missing or ParseUpdateServer rejects it.
 */
#include "app/shell/update_server.h"

namespace mv {

std::optional<UpdateServer> ParseUpdateServer(std::wstring_view setting) {
  UpdateServer server;
  // The last colon splits host from port; without one the whole setting is the host and the port
  // stays 443.
  const std::size_t colon = setting.rfind(L':');
  std::wstring_view host = setting.substr(0, colon);
  if (colon != std::wstring_view::npos) {
    const std::wstring_view port = setting.substr(colon + 1);
    // At most five digits keep the number below 100000 before the range check, so "0" and "70000"
    // are rejected.
    if (port.empty() || port.size() > 5) return std::nullopt;
    std::uint32_t number = 0;
    for (wchar_t c : port) {
      if (c < L'0' || c > L'9') return std::nullopt;
      number = number * 10 + static_cast<std::uint32_t>(c - L'0');
    }
    if (number == 0 || number > 65535) return std::nullopt;
    server.port = static_cast<std::uint16_t>(number);
  }
  if (host.empty() || host.find_first_of(L"/\\ \t") != std::wstring_view::npos) return std::nullopt;
  server.host = host;
  return server;
}

UpdateServer ReadUpdateServer(Registry& registry) {
  if (const std::optional<std::wstring> setting = registry.ReadText(kProgramKey, kUpdateServerValue))
    if (std::optional<UpdateServer> server = ParseUpdateServer(*setting)) return *server;
  return UpdateServer{kMakerUpdateHost, kHttpsPort};
}

}  // namespace mv

#pragma once
// Where the update information and the setup file come from: the server is
// the registry value "UpdateServer" under the program key ("host" or
// "host:port", HTTPS), the maker's server when the value is missing or unusable.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/registry.h"

namespace mv {

inline constexpr wchar_t kUpdateServerValue[] = L"UpdateServer";
inline constexpr wchar_t kMakerUpdateHost[] = L"update.korvex.example";
inline constexpr std::uint16_t kHttpsPort = 443;

inline constexpr wchar_t kUpdateInfoPath[] = L"/update.ini";
inline constexpr wchar_t kSetupFilePath[] = L"/mirrovan.exe";
inline constexpr wchar_t kUpdateUserAgent[] = L"KORVEX UpdInfo";
inline constexpr wchar_t kUpdateInfoReferer[] = L"Mirrovantica - Auto Update Wizard";
inline constexpr wchar_t kSetupFileReferer[] = L"Mirrovantica - Update Wizard";

struct UpdateServer {
  std::wstring host;
  std::uint16_t port = kHttpsPort;
  bool operator==(const UpdateServer&) const = default;
};

// "host" or "host:port" (port 1..65535); nothing for an empty host, a host
// with a "/" or blank, or a bad port.
std::optional<UpdateServer> ParseUpdateServer(std::wstring_view setting);

// The stored server, or the maker's server.
UpdateServer ReadUpdateServer(Registry& registry);

}  // namespace mv

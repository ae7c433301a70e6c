// shadowhost64.exe: the shadow-copy helper. The main program starts it
// without parameters after writing its request into the registry; the helper
// answers through the registry (see shadowhost/host_session.h) and ends once
// the program has released the snapshot.
//
// Test mode: "/testsnapshot <folder>" serves the folder as the snapshot of
// any drive, "/testdelay <ms>" makes it answer only after that long.
// Exit codes: the HostOutcome, or 3 for a command line it does not understand.

#include <windows.h>
#include <objbase.h>
#include <shellapi.h>

#include <cwchar>
#include <optional>
#include <string>
#include <vector>

#include "common/clock_win.h"
#include "common/reg_values.h"
#include "common/registry_win.h"
#include "common/shadow_handshake.h"
#include "shadowhost/folder_snapshot_win.h"
#include "shadowhost/host_log_win.h"
#include "shadowhost/vss_snapshot_win.h"

namespace mv {
namespace {

constexpr int kBadCommandLine = 3;

struct HostOptions {
  std::optional<std::wstring> testSnapshotDir;
  std::uint32_t testDelayMs = 0;
};

std::vector<std::wstring> Arguments() {
  int count = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::wstring> arguments;
  for (int i = 1; argv && i < count; ++i) arguments.emplace_back(argv[i]);
  LocalFree(argv);
  return arguments;
}

std::optional<std::uint32_t> ParseMs(const std::wstring& text) {
  if (text.empty() || text.size() > 9 || text.find_first_not_of(L"0123456789") != std::wstring::npos) {
    return std::nullopt;
  }
  return static_cast<std::uint32_t>(std::wcstoul(text.c_str(), nullptr, 10));
}

// Nothing when a switch is unknown or lacks its value.
std::optional<HostOptions> ParseOptions(const std::vector<std::wstring>& arguments) {
  HostOptions options;
  for (size_t i = 0; i < arguments.size(); i += 2) {
    if (i + 1 >= arguments.size()) return std::nullopt;
    const std::wstring& value = arguments[i + 1];
    if (_wcsicmp(arguments[i].c_str(), L"/testsnapshot") == 0) {
      options.testSnapshotDir = value;
    } else if (_wcsicmp(arguments[i].c_str(), L"/testdelay") == 0) {
      const auto delayMs = ParseMs(value);
      if (!delayMs) return std::nullopt;
      options.testDelayMs = *delayMs;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

// COM for the Volume Shadow Copy API: the multithreaded apartment, and the
// process security a requester needs (identify-level impersonation, packet
// privacy) so that the service can call back.
class ComForRequester {
 public:
  ComForRequester() : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {
    if (initialised_) {
      CoInitializeSecurity(nullptr, -1, nullptr, nullptr, RPC_C_AUTHN_LEVEL_PKT_PRIVACY, RPC_C_IMP_LEVEL_IDENTIFY,
                           nullptr, EOAC_DYNAMIC_CLOAKING, nullptr);
    }
  }
  ~ComForRequester() {
    if (initialised_) CoUninitialize();
  }
  ComForRequester(const ComForRequester&) = delete;
  ComForRequester& operator=(const ComForRequester&) = delete;

 private:
  bool initialised_;
};

int RunHelper() {
  Win32Registry registry;
  Win32Clock clock;
  FileHostLog log(RegValues(registry, kProgramKey).TextOr(kVssLogValue));
  const auto options = ParseOptions(Arguments());
  if (!options) {
    log.Line(L"Command line not understood: " + std::wstring(GetCommandLineW()));
    return kBadCommandLine;
  }
  if (options->testSnapshotDir) {
    FolderSnapshot maker(clock, *options->testSnapshotDir, options->testDelayMs);
    return static_cast<int>(RunHostSession(registry, clock, maker, log));
  }
  const ComForRequester com;
  VssSnapshot maker(clock);
  return static_cast<int>(RunHostSession(registry, clock, maker, log));
}

}  // namespace
}  // namespace mv

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return mv::RunHelper(); }

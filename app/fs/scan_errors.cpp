/*
 * Sorts a failed enumeration step's system error code into Transient or Lasting by looking it up
 * in a fixed list of network and device codes. Also builds the warning line the scan records for a
 * folder it could not read completely.
 */
#include "app/fs/scan_errors.h"

#include <algorithm>
#include <array>

namespace mv {

namespace {

constexpr std::array<std::uint32_t, 11> kTransientCodes{
    21,    // ERROR_NOT_READY
    53,    // ERROR_BAD_NETPATH
    54,    // ERROR_NETWORK_BUSY
    55,    // ERROR_DEV_NOT_EXIST
    59,    // ERROR_UNEXP_NET_ERR
    64,    // ERROR_NETNAME_DELETED
    121,   // ERROR_SEM_TIMEOUT
    1231,  // ERROR_NETWORK_UNREACHABLE
    1232,  // ERROR_HOST_UNREACHABLE
    1235,  // ERROR_REQUEST_ABORTED
    1236,  // ERROR_CONNECTION_ABORTED
};

bool Holds(const auto& codes, std::uint32_t code) { return std::find(codes.begin(), codes.end(), code) != codes.end(); }

}  // namespace

ScanErrorKind ClassifyScanError(std::uint32_t code) {
  return Holds(kTransientCodes, code) ? ScanErrorKind::Transient : ScanErrorKind::Lasting;
}

std::wstring ScanWarningLine(const LangStrings& strings, const std::wstring& folderWithBackslash, const TSyncError& error) {
  std::wstring folder = folderWithBackslash;
  // Only one trailing backslash is dropped, so "C:\Data\" appears as "C:\Data"; an empty path
  // stays empty.
  if (!folder.empty() && folder.back() == L'\\') folder.pop_back();
  return strings.Str(Msg::TheFolderUnread) + folder + strings.Str(Msg::CouldNotBeReadCompletely) + L" (" +
         error.Format() + L")";
}

}  // namespace mv

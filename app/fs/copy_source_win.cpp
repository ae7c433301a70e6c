/*
 * Opens the file a copy reads and maps a live path into the run's shadow copy. SnapshotSourcePath
 * tries to connect at most once per run through the shared ShadowCopyState, then compares drive
 * roots before rewriting the path.
 */
#include "app/fs/copy_source_win.h"

#include "app/fs/path_forms.h"

namespace mv {

namespace {

bool AsciiEqualNoCase(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  // Only A to Z are folded, so "C:\" equals "c:\"; every other character must match exactly.
  auto lower = [](wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c; };
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

bool DriveMayHaveSnapshot(const std::wstring& root) {
  const UINT type = GetDriveTypeW(root.c_str());
  return type == DRIVE_REMOVABLE || type == DRIVE_FIXED;
}

}  // namespace

UniqueFileHandle OpenCopySource(const std::wstring& path, DWORD& error) {
  SetLastError(0);
  UniqueFileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_ATTRIBUTE_NORMAL, nullptr));
  error = file ? 0 : GetLastError();
  return file;
}

std::wstring SnapshotSourcePath(const std::wstring& liveSource, ShadowCopyState& shadow,
                                ShadowCopyConnector& connector) {
  const std::wstring root = GetDriveRoot(liveSource);
  if (root.empty()) return {};
  if (!shadow.VSSRunning && !shadow.VSSConnectionTried && DriveMayHaveSnapshot(root)) {
    // Set before connecting, so a failed connection is not tried again for later files.
    shadow.VSSConnectionTried = true;
    connector.ConnectVSS(root, shadow);
  }
  // A snapshot serves only the drive it was made for.
  if (!shadow.VSSRunning || !AsciiEqualNoCase(root, shadow.VSSDrive)) return {};
  // The added one skips the separator after the drive part; a path that holds no more than that
  // gives the snapshot root alone.
  const std::size_t restStart = GetDrivePart(liveSource).size() + 1;
  return shadow.VSSSnapshotDir + (restStart < liveSource.size() ? liveSource.substr(restStart) : std::wstring());
}

}  // namespace mv

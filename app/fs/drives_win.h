#pragma once
// Network drives, volume ejection and volume queries through Win32, and the
// product's DriveActions.

#include <windows.h>

#include <string>
#include <vector>

#include "app/fs/drive_actions.h"
#include "common/sync_error.h"

namespace mv {

// Maps drive (such as "Z:") to remotePath with the given credentials; the
// owner window parents any credential prompt and the error box. Returns 0 on
// success, else the system's error code; with ErrorDisplay::MessageBox a
// failure is also shown in a box titled "Mirrovantica". Never throws.
std::uint32_t ConnectDrive(HWND owner, const std::wstring& drive, const std::wstring& remotePath,
                           const std::wstring& user, const std::wstring& password, ErrorDisplay display,
                           ConnectMode mode);

// Removes a network connection (a drive name such as "Z:" or a remote path).
// Returns 0 on success, else the system's error code; shown as ConnectDrive does.
std::uint32_t DisconnectDrive(HWND owner, const std::wstring& name, ErrorDisplay display, DisconnectForce force,
                              ProfileUpdate profile);

// Locks, dismounts, unlocks and ejects the medium of a removable or CD drive.
// Other drive types are left alone (NotEjectable). The volume lock is tried
// 20 times, 500 ms apart (VolumeBusy when it never succeeds). On Failed, err
// names the failing step and its system error.
EjectResult EjectDrive(wchar_t driveLetter, TSyncError& err);

// "A:" ... "Z:" for every drive letter in use, in that order.
std::vector<std::wstring> GetDriveLetters();

// The file-system name ("NTFS", "FAT32" ...) of the volume holding the path;
// empty when the volume cannot be queried (an extended UNC path included).
std::wstring GetFileSystemName(const std::wstring& path);

class Win32DriveActions final : public DriveActions {
 public:
  explicit Win32DriveActions(HWND owner) : owner_(owner) {}
  std::uint32_t ConnectDrive(const std::wstring& drive, const std::wstring& remotePath, const std::wstring& user,
                             const std::wstring& password, ErrorDisplay display, ConnectMode mode) override;
  std::uint32_t DisconnectDrive(const std::wstring& name, ErrorDisplay display, DisconnectForce force,
                                ProfileUpdate profile) override;
  EjectResult EjectDrive(wchar_t driveLetter) override;
  bool RemoveDriveDefinition(const std::wstring& deviceName) override;

 private:
  HWND owner_;
};

}  // namespace mv

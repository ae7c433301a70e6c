#pragma once
// The drive part of the system actions: mapping and removing network drives,
// ejecting a removable volume and removing a drive-letter definition. The
// product implements it with the Win32 calls of drives_win.h; tests use a
// recording stand-in, so nothing is mapped or ejected for real.

#include <cstdint>
#include <string>

namespace mv {

enum class ErrorDisplay { Silent, MessageBox };
// Interactive lets the system ask the user for credentials.
enum class ConnectMode { Interactive, NonInteractive };
enum class DisconnectForce { IfUnused, Force };
enum class ProfileUpdate { Keep, Update };

enum class EjectResult {
  Ejected,
  NotEjectable,  // not a removable or CD drive: nothing was done
  VolumeBusy,    // the volume could not be locked: nothing was done
  Failed,        // opening, dismounting, unlocking the media or ejecting failed
};

class DriveActions {
 public:
  virtual ~DriveActions() = default;
  // 0 on success, else the system's error code.
  virtual std::uint32_t ConnectDrive(const std::wstring& drive, const std::wstring& remotePath,
                                     const std::wstring& user, const std::wstring& password, ErrorDisplay display,
                                     ConnectMode mode) = 0;
  // 0 on success, else the system's error code.
  virtual std::uint32_t DisconnectDrive(const std::wstring& name, ErrorDisplay display, DisconnectForce force,
                                        ProfileUpdate profile) = 0;
  virtual EjectResult EjectDrive(wchar_t driveLetter) = 0;
  // Removes the most recent definition of a device name ("E:"); false on failure.
  virtual bool RemoveDriveDefinition(const std::wstring& deviceName) = 0;
};

}  // namespace mv

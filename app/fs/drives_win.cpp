/*
 * Carries out drive actions through Win32. Network connections go through WNet calls, and their
 * failures can be shown in a message box. Ejection works only on removable or CD drives: it opens
 * the volume device, locks it with retries, then dismounts, allows media removal and ejects, in
 * that order. It also lists drive letters and queries file-system names. Win32DriveActions
 * forwards to these free functions with its owner window and drops EjectDrive's error detail.
 */
#include "app/fs/drives_win.h"

#include <winioctl.h>
#include <winnetwk.h>

#include "app/fs/drive_action_text.h"
#include "common/ansi_codec_win.h"
#include "common/sync_error_win.h"
#include "common/handles_win.h"

namespace mv {
namespace {

constexpr int kVolumeLockTries = 20;
constexpr DWORD kVolumeLockPauseMs = 500;

// Empty user or password: the system's defaults (the user's own logon)
// rather than an explicitly empty credential.
const wchar_t* NullWhenEmpty(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }

std::uint32_t ShowWhenFailed(HWND owner, std::uint32_t code, ErrorDisplay display) {
  // Success and silent mode pass the code through untouched; the box only reports, and the caller
  // still receives the code.
  if (code != NO_ERROR && display == ErrorDisplay::MessageBox) {
    MessageBoxW(owner, SystemMessage(code).c_str(), L"Mirrovantica", MB_OK | MB_ICONWARNING);
  }
  return code;
}

bool VolumeControl(HANDLE volume, DWORD code, void* input, DWORD inputBytes) {
  DWORD returned = 0;
  return DeviceIoControl(volume, code, input, inputBytes, nullptr, 0, &returned, nullptr) != FALSE;
}

bool LockVolume(HANDLE volume) {
  // Up to 20 attempts with a 500 ms pause between them and none after the last, so a busy volume
  // holds the caller for about 9.5 s.
  for (int attempt = 1; attempt <= kVolumeLockTries; ++attempt) {
    if (VolumeControl(volume, FSCTL_LOCK_VOLUME, nullptr, 0)) return true;
    if (attempt < kVolumeLockTries) Sleep(kVolumeLockPauseMs);
  }
  return false;
}

// The access an ejectable drive is opened with; nothing for other drive types.
std::optional<DWORD> EjectAccess(wchar_t driveLetter) {
  const std::wstring root = std::wstring(1, driveLetter) + L":\\";
  switch (GetDriveTypeW(root.c_str())) {
    // Removable drives are opened for reading and writing and CD drives for reading only. Every
    // other type makes EjectDrive return NotEjectable before anything is opened.
    case DRIVE_REMOVABLE: return GENERIC_READ | GENERIC_WRITE;
    case DRIVE_CDROM: return GENERIC_READ;
    default: return std::nullopt;
  }
}

}  // namespace

std::uint32_t ConnectDrive(HWND owner, const std::wstring& drive, const std::wstring& remotePath,
                           const std::wstring& user, const std::wstring& password, ErrorDisplay display,
                           ConnectMode mode) {
  // NETRESOURCEW holds non-const pointers, so the names are copied into local strings that outlive
  // the call.
  std::wstring localName = drive, remoteName = remotePath;
  NETRESOURCEW resource{};
  resource.dwType = RESOURCETYPE_DISK;
  resource.lpLocalName = localName.data();
  resource.lpRemoteName = remoteName.data();
  const DWORD flags = mode == ConnectMode::Interactive ? CONNECT_INTERACTIVE : 0;
  // WNetAddConnection3W takes the password before the user name; empty ones become null.
  const DWORD code = WNetAddConnection3W(owner, &resource, NullWhenEmpty(password), NullWhenEmpty(user), flags);
  return ShowWhenFailed(owner, code, display);
}

std::uint32_t DisconnectDrive(HWND owner, const std::wstring& name, ErrorDisplay display, DisconnectForce force,
                              ProfileUpdate profile) {
  const DWORD flags = profile == ProfileUpdate::Update ? CONNECT_UPDATE_PROFILE : 0;
  const DWORD code = WNetCancelConnection2W(name.c_str(), flags, force == DisconnectForce::Force);
  return ShowWhenFailed(owner, code, display);
}

EjectResult EjectDrive(wchar_t driveLetter, TSyncError& err) {
  err.Reset();
  const auto access = EjectAccess(driveLetter);
  if (!access) return EjectResult::NotEjectable;
  // The \\.\X: form opens the volume device itself, which the volume controls below need.
  const std::wstring device = L"\\\\.\\" + std::wstring(1, driveLetter) + L":";
  const UniqueFileHandle volume(
      CreateFileW(device.c_str(), *access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
  if (!volume) {
    SetSyncError(L"CreateFile", err);
    return EjectResult::Failed;
  }
  // VolumeBusy returns with err still reset, and the volume handle closes as it leaves scope.
  if (!LockVolume(volume.Get())) return EjectResult::VolumeBusy;
  PREVENT_MEDIA_REMOVAL allowRemoval{};
  allowRemoval.PreventMediaRemoval = FALSE;
  const struct {
    const wchar_t* name;
    DWORD code;
    void* input;
    DWORD inputBytes;
  } steps[] = {
      {L"FSCTL_DISMOUNT_VOLUME", FSCTL_DISMOUNT_VOLUME, nullptr, 0},
      {L"IOCTL_STORAGE_MEDIA_REMOVAL", IOCTL_STORAGE_MEDIA_REMOVAL, &allowRemoval, sizeof(allowRemoval)},
      {L"IOCTL_STORAGE_EJECT_MEDIA", IOCTL_STORAGE_EJECT_MEDIA, nullptr, 0},
  };
  // Dismount, allow removal and eject run in that order while the volume is locked. The first
  // failing control stops the sequence and puts its name into err.
  for (const auto& step : steps) {
    if (!VolumeControl(volume.Get(), step.code, step.input, step.inputBytes)) {
      SetSyncError(step.name, err);
      return EjectResult::Failed;
    }
  }
  return EjectResult::Ejected;
}

std::vector<std::wstring> GetDriveLetters() { return DriveLettersOfMask(GetLogicalDrives()); }

std::wstring GetFileSystemName(const std::wstring& path) {
  wchar_t name[MAX_PATH + 1] = {};
  const std::wstring root = VolumeQueryRoot(path);
  // The root from VolumeQueryRoot ends in a backslash, as GetVolumeInformationW expects. Any
  // failure gives empty text.
  if (!GetVolumeInformationW(root.c_str(), nullptr, 0, nullptr, nullptr, nullptr, name, MAX_PATH + 1)) return L"";
  return name;
}

std::uint32_t Win32DriveActions::ConnectDrive(const std::wstring& drive, const std::wstring& remotePath,
                                              const std::wstring& user, const std::wstring& password,
                                              ErrorDisplay display, ConnectMode mode) {
  return mv::ConnectDrive(owner_, drive, remotePath, user, password, display, mode);
}

std::uint32_t Win32DriveActions::DisconnectDrive(const std::wstring& name, ErrorDisplay display, DisconnectForce force,
                                                 ProfileUpdate profile) {
  return mv::DisconnectDrive(owner_, name, display, force, profile);
}

EjectResult Win32DriveActions::EjectDrive(wchar_t driveLetter) {
  // The error detail is discarded; callers through DriveActions see only the EjectResult.
  TSyncError ignored;
  return mv::EjectDrive(driveLetter, ignored);
}

bool Win32DriveActions::RemoveDriveDefinition(const std::wstring& deviceName) {
  // With DDD_REMOVE_DEFINITION and a null target, the most recent definition of the name is
  // removed.
  return DefineDosDeviceW(DDD_REMOVE_DEFINITION | DDD_RAW_TARGET_PATH, deviceName.c_str(), nullptr) != FALSE;
}

}  // namespace mv

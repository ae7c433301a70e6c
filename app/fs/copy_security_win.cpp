/*
 * Carries a file's rights and alternate data streams onto its copy. CopyFileSecurity reads owner,
 * group, DACL and SACL from the source by path and writes them by path, under a process-wide lock
 * while the security privilege is on. KeepTargetSecurity reads the old target's descriptor through
 * a handle and puts it on the replacement's handle. Stream copying first lists the named streams
 * with backup reads, then opens each ":name" path on both files and copies it through one shared
 * buffer, restoring the destination's time stamps afterwards.
 */
#include "app/fs/copy_security_win.h"

#include <aclapi.h>

#include <new>

#include "common/scope_guard.h"
#include "common/sync_error_win.h"

namespace mv {

namespace {

// The header is read alone first, so the name length and the stream size are known before the name
// itself is read.
constexpr DWORD kStreamHeaderBytes = 20;  // id, attributes, 64-bit size, name length
// A header that gives a longer name ends the listing instead of overrunning the name buffer.
constexpr DWORD kMaxStreamNameBytes = 522;

// ":name:$DATA" as the backup stream reports it becomes ":name".
std::wstring StreamNameFromBackup(const std::wstring& reported) {
  // Drops the leading colon and keeps everything up to the next colon: ":data:$DATA" gives rest
  // "data:$DATA" and the result ":data". A name of one character or none gives just ":".
  const std::wstring rest = reported.size() > 1 ? reported.substr(1) : std::wstring();
  return L":" + rest.substr(0, rest.find(L':'));
}

// The attribute word of path with the read-only bit cleared for the writes;
// puts the word back when it goes out of scope.
class WritableWhileAlive {
 public:
  // old_ is read before any change, so the destructor restores exactly the word it found; when the
  // attributes cannot be read, nothing is changed and nothing is restored.
  explicit WritableWhileAlive(const std::wstring& path) : path_(path), old_(GetFileAttributesW(path.c_str())) {
    if (old_ != INVALID_FILE_ATTRIBUTES) SetFileAttributesW(path_.c_str(), old_ & ~FILE_ATTRIBUTE_READONLY);
  }
  WritableWhileAlive(const WritableWhileAlive&) = delete;
  WritableWhileAlive& operator=(const WritableWhileAlive&) = delete;
  ~WritableWhileAlive() {
    if (old_ != INVALID_FILE_ATTRIBUTES) SetFileAttributesW(path_.c_str(), old_);
  }

 private:
  std::wstring path_;
  DWORD old_;
};

// True only when a read returns 0 bytes and every write before it was complete. The destination
// stream is created or truncated and is opened without sharing.
bool CopyOneStream(const std::wstring& source, const std::wstring& destination, std::vector<std::uint8_t>& buffer) {
  UniqueFileHandle in(CreateFileW(source.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!in) return false;
  UniqueFileHandle out(CreateFileW(destination.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!out) return false;
  for (;;) {
    DWORD read = 0;
    if (!ReadFile(in.Get(), buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr)) return false;
    if (read == 0) return true;
    DWORD written = 0;
    // A short write counts as failure, because the loop has no way to send the rest again.
    if (!WriteFile(out.Get(), buffer.data(), read, &written, nullptr) || written < read) return false;
  }
}

// The owner, group and DACL of a file in self-relative form; empty when the
// file cannot be opened for them or the system gives none.
std::vector<std::uint8_t> ReadSecurityDescriptor(const std::wstring& path) {
  constexpr SECURITY_INFORMATION kParts =
      OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
  UniqueFileHandle file(CreateFileW(path.c_str(), READ_CONTROL, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file) return {};
  DWORD needed = 0;
  // Called without a buffer only to learn the size it needs; when this call fails for any other
  // reason, needed stays 0 and the next line returns empty.
  GetKernelObjectSecurity(file.Get(), kParts, nullptr, 0, &needed);
  std::vector<std::uint8_t> descriptor(needed);
  if (needed == 0 || !GetKernelObjectSecurity(file.Get(), kParts, descriptor.data(), needed, &needed)) return {};
  return descriptor;
}

bool RestoreTimesAfterStreams(const std::wstring& destination, const FileTimes& times) {
  UniqueFileHandle file(CreateFileW(destination.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file) return false;
  WriteFileTimes(file.Get(), times);
  return true;
}

}  // namespace

bool SetPrivilege(const std::wstring& name, bool enable) {
  HANDLE raw = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &raw)) return false;
  UniqueKernelHandle token(raw);
  TOKEN_PRIVILEGES privileges{};
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = enable ? SE_PRIVILEGE_ENABLED : 0;
  if (!LookupPrivilegeValueW(nullptr, name.c_str(), &privileges.Privileges[0].Luid)) return false;
  // Cleared first because the call can succeed without assigning the privilege; it then reports
  // ERROR_NOT_ALL_ASSIGNED, which makes the result false.
  SetLastError(0);
  AdjustTokenPrivileges(token.Get(), FALSE, &privileges, sizeof(privileges), nullptr, nullptr);
  return GetLastError() == 0;
}

bool CopyFileSecurity(const std::wstring& Source, const std::wstring& Destination) {
  // The privilege belongs to the whole process: copies on several threads
  // take turns, so that one does not switch it off while another needs it.
  static SRWLOCK privilegeTurn = SRWLOCK_INIT;
  AcquireSRWLockExclusive(&privilegeTurn);
  ScopeGuard endTurn([] { ReleaseSRWLockExclusive(&privilegeTurn); });
  // The result is ignored; without the privilege, the read that includes the SACL fails and the
  // function returns false.
  SetPrivilege(SE_SECURITY_NAME, true);
  // Guards run in reverse order, so the privilege is switched off before the lock is released for
  // the next thread.
  ScopeGuard dropPrivilege([] { SetPrivilege(SE_SECURITY_NAME, false); });
  constexpr SECURITY_INFORMATION kParts =
      OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION | SACL_SECURITY_INFORMATION;
  PSID owner = nullptr, group = nullptr;
  PACL dacl = nullptr, sacl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetNamedSecurityInfoW(Source.c_str(), SE_FILE_OBJECT, kParts, &owner, &group, &dacl, &sacl, &descriptor) !=
      ERROR_SUCCESS)
    return false;
  // owner, group, dacl and sacl all point into descriptor, so it may be freed only after the write
  // below has used them.
  ScopeGuard freeDescriptor([descriptor] { LocalFree(descriptor); });
  return SetNamedSecurityInfoW(const_cast<wchar_t*>(Destination.c_str()), SE_FILE_OBJECT, kParts, owner, group, dacl,
                               sacl) == ERROR_SUCCESS;
}

bool KeepTargetSecurity(const std::wstring& target, HANDLE replacement, TSyncError& err) {
  std::vector<std::uint8_t> descriptor = ReadSecurityDescriptor(target);
  if (descriptor.empty()) return true;
  const PSECURITY_DESCRIPTOR sd = descriptor.data();
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  // SE_DACL_PROTECTED decides which flag goes with the DACL, so the replacement blocks inheritance
  // from its folder, or takes it, exactly as the target did.
  GetSecurityDescriptorControl(sd, &control, &revision);
  const SECURITY_INFORMATION dacl =
      DACL_SECURITY_INFORMATION |
      ((control & SE_DACL_PROTECTED) ? PROTECTED_DACL_SECURITY_INFORMATION : UNPROTECTED_DACL_SECURITY_INFORMATION);
  if (SetKernelObjectSecurity(replacement, dacl | OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION, sd))
    return true;
  // Another owner takes the right to change owners (or a privilege); the
  // rights themselves are what must not change.
  if (SetKernelObjectSecurity(replacement, dacl, sd)) return true;
  SetSyncError(L"SetKernelObjectSecurity", err);
  return false;
}

std::vector<FileStream> GetFileStreams(const std::wstring& FileName) {
  std::vector<FileStream> streams;
  UniqueFileHandle file(CreateFileW(FileName.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file) return streams;
  void* context = nullptr;
  // Calling BackupRead with abort set frees the context the reads allocated; the guard makes this
  // happen however the loop ends.
  ScopeGuard releaseContext([&] {
    DWORD ignored = 0;
    BackupRead(file.Get(), nullptr, 0, &ignored, TRUE, FALSE, &context);
  });
  std::uint8_t header[kStreamHeaderBytes];
  wchar_t name[kMaxStreamNameBytes / sizeof(wchar_t)];
  for (;;) {
    DWORD got = 0;
    // A short or failed header read marks the end of the backup data.
    if (!BackupRead(file.Get(), header, kStreamHeaderBytes, &got, FALSE, TRUE, &context) || got < kStreamHeaderBytes)
      break;
    const auto* id = reinterpret_cast<const WIN32_STREAM_ID*>(header);
    const std::int64_t size = id->Size.QuadPart;
    // Records without a name, such as the main data, are not listed, but their bodies are still
    // skipped below.
    if (id->dwStreamNameSize > 0) {
      if (id->dwStreamNameSize > kMaxStreamNameBytes) break;
      if (!BackupRead(file.Get(), reinterpret_cast<BYTE*>(name), id->dwStreamNameSize, &got, FALSE, TRUE, &context) ||
          got != id->dwStreamNameSize)
        break;
      streams.push_back({StreamNameFromBackup(std::wstring(name, got / sizeof(wchar_t))), size});
    }
    DWORD seekedLow = 0, seekedHigh = 0;
    // Skips the body to reach the next header; the size is split into 32-bit halves, so
    // 0x100000010 gives low 0x10 and high 1.
    if (size > 0) BackupSeek(file.Get(), static_cast<DWORD>(size), static_cast<DWORD>(size >> 32), &seekedLow,
                             &seekedHigh, &context);
  }
  return streams;
}

bool CopyFileStreams(const std::wstring& Source, const std::wstring& Destination, const FileTimes& times,
                     std::uint32_t bufferBytes) {
  try {
    const std::vector<FileStream> streams = GetFileStreams(Source);
    // When the source has no named streams, nothing is opened, allocated or changed.
    if (streams.empty()) return true;
    // One buffer serves every stream; a failed allocation here, or during the listing, ends in the
    // catch as false.
    std::vector<std::uint8_t> buffer(bufferBytes);
    // Lives until the return, so the attributes come back only after the time stamps are written.
    WritableWhileAlive writable(Destination);
    for (const FileStream& stream : streams) {
      // Appending ":name" addresses the stream directly by path; the first failure stops the copy,
      // and the streams copied before it stay.
      if (!CopyOneStream(Source + stream.name, Destination + stream.name, buffer)) return false;
    }
    // The times are written last because each stream write updated them.
    return RestoreTimesAfterStreams(Destination, times);
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace mv

#include "app/run/state_file_win.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "app/run/state_file.h"
#include "common/ole_date.h"
#include "common/scope_guard.h"
#include "common/win_handles.h"

namespace mv {

namespace {

// Files larger than this are not state files of ours.
constexpr LONGLONG kMaxStateFileBytes = 1LL << 30;

std::optional<double> LocalOleDate(const FILETIME& utc) {
  FILETIME local{};
  SYSTEMTIME st{};
  if (!FileTimeToLocalFileTime(&utc, &local) || !FileTimeToSystemTime(&local, &st)) return std::nullopt;
  return EncodeOleDate(DateTimeParts{st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond,
                                     st.wMilliseconds});
}

bool ReadAll(HANDLE file, std::string& bytes) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size) || size.QuadPart > kMaxStateFileBytes) return false;
  bytes.resize(static_cast<std::size_t>(size.QuadPart));
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD read = 0;
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
    if (!ReadFile(file, bytes.data() + done, want, &read, nullptr) || read == 0) return false;
    done += read;
  }
  return true;
}

bool WriteAll(HANDLE file, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD written = 0;
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
    if (!WriteFile(file, bytes.data() + done, want, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return FlushFileBuffers(file) != 0;
}

std::wstring FolderOf(const std::wstring& file) {
  const std::size_t slash = file.find_last_of(L'\\');
  return slash == std::wstring::npos ? std::wstring() : file.substr(0, slash);
}

}  // namespace

std::optional<TwoWayState> LoadProt(const std::wstring& file) {
  UniqueFileHandle handle(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!handle) return std::nullopt;
  FILETIME lastWrite{};
  std::string bytes;
  if (!GetFileTime(handle.Get(), nullptr, nullptr, &lastWrite) || !ReadAll(handle.Get(), bytes)) return std::nullopt;
  const std::optional<double> stateDate = LocalOleDate(lastWrite);
  std::optional<StateList> list = DecodeStateFile(bytes);
  if (!stateDate || !list) return std::nullopt;
  return TwoWayState(std::move(*list), *stateDate);
}

bool SaveProt(const StateList& list, const std::wstring& file) {
  const std::wstring folder = FolderOf(file);
  if (!folder.empty() && GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES) {
    CreateDirectoryW(folder.c_str(), nullptr);
  }
  const std::wstring temporary = file + L".tmp";
  ScopeGuard removeTemporary([&] { DeleteFileW(temporary.c_str()); });
  {
    UniqueFileHandle handle(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle || !WriteAll(handle.Get(), EncodeStateFile(list))) return false;
  }
  if (!MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return false;
  removeTemporary.Dismiss();
  return true;
}

}  // namespace mv

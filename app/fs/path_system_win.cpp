/*
 * Answers path questions through Win32 and shell calls: names as stored on disk, environment
 * expansion, temp, system and special folders, and existence checks. LongPathFormOf resolves a
 * path one component at a time with single-item finds. The temp-folder functions pass their text
 * through it or through ExpandEnvironment, then confirm with DirExists that the folder exists.
 * Buffers have fixed or queried sizes, and a result that does not fit counts as a failure instead
 * of being cut short.
 */
#include "app/fs/path_system_win.h"

#include <shlobj.h>

#include <optional>

#include "app/fs/path_forms.h"
#include "common/path_text.h"
#include "common/registry_win.h"
#include "common/handles_win.h"

namespace mv {
namespace {

constexpr DWORD kExpandBufferChars = 32768;
constexpr DWORD kShortBufferChars = MAX_PATH;
constexpr wchar_t kMachineEnvironmentKey[] = L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";

// The directory entry of exactly one item. A wildcard outside the extended
// prefix would make the find return some other entry, so such a path counts
// as not found.
std::optional<WIN32_FIND_DATAW> FindSingleItem(const std::wstring& path) {
  if (RemoveLongPathPrefix(path).find_first_of(L"*?") != std::wstring::npos) return std::nullopt;
  WIN32_FIND_DATAW data{};
  UniqueFindHandle find(FindFirstFileW(path.c_str(), &data));
  if (!find) return std::nullopt;
  return data;
}

std::optional<std::wstring> FullPath(const std::wstring& path) {
  // With a zero-sized buffer the call returns the size needed including the terminator. The second
  // call returns the length without it, so a length of at least needed means the result did not
  // fit.
  const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return std::nullopt;
  std::wstring full(needed, L'\0');
  const DWORD length = GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
  if (length == 0 || length >= needed) return std::nullopt;
  full.resize(length);
  return full;
}

// Expands into a buffer of bufferChars characters; nothing when the system
// fails or the result does not fit.
std::optional<std::wstring> ExpandInto(const std::wstring& text, DWORD bufferChars) {
  std::wstring buffer(bufferChars, L'\0');
  const DWORD withTerminator = ExpandEnvironmentStringsW(text.c_str(), buffer.data(), bufferChars);
  // The count includes the terminator: a 20-character expansion returns 21, and the buffer is cut
  // to 20.
  if (withTerminator == 0 || withTerminator > bufferChars) return std::nullopt;
  buffer.resize(withTerminator - 1);
  return buffer;
}

// Blanks and control characters removed at both ends.
std::wstring TrimControls(const std::wstring& text) {
  const auto isBlank = [](wchar_t c) { return c <= L' '; };
  std::size_t begin = 0, end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

std::wstring ExistingFolderOrEmpty(const std::wstring& folder) {
  return !folder.empty() && DirExists(folder) ? WithTrailingBackslash(folder) : std::wstring();
}

}  // namespace

std::wstring LongPathFormOf(const std::wstring& APath) {
  const std::optional<std::wstring> full = FullPath(APath);
  if (!full) return APath;
  const std::size_t firstSlash = full->find(L'\\');
  if (firstSlash == std::wstring::npos) return *full;
  std::wstring result = full->substr(0, firstSlash + 1);
  std::wstring_view rest = std::wstring_view(*full).substr(firstSlash + 1);
  while (!rest.empty()) {
    const std::size_t slash = rest.find(L'\\');
    const std::wstring_view component = rest.substr(0, slash);
    // An empty component (the second backslash of a UNC or extended path)
    // names nothing to look up.
    const auto entry = component.empty() ? std::nullopt : FindSingleItem(result + std::wstring(component));
    if (!entry) return result.append(rest);
    // cFileName holds the stored name, so a short 8.3 component or a different letter case is
    // replaced by the name on disk.
    result += entry->cFileName;
    if (slash == std::wstring_view::npos) break;
    // A trailing backslash leaves an empty rest after this step, which ends the loop with the
    // backslash kept.
    result += L'\\';
    rest.remove_prefix(slash + 1);
  }
  return result;
}

std::wstring ExpandEnvironment(const std::wstring& text) {
  return ExpandInto(text, kExpandBufferChars).value_or(std::wstring());
}

std::wstring GetUserTempDir() {
  const std::optional<std::wstring> temp = ExpandInto(L"%temp%", kShortBufferChars);
  if (!temp) return {};
  return ExistingFolderOrEmpty(LongPathFormOf(TrimControls(*temp)));
}

std::wstring GetWindowsTempDir() {
  const std::optional<std::wstring> temp = Win32Registry(HKEY_LOCAL_MACHINE).ReadText(kMachineEnvironmentKey, L"Temp");
  if (!temp) return {};
  return ExistingFolderOrEmpty(ExpandEnvironment(*temp));
}

std::wstring GetSystemDir() {
  wchar_t buffer[kShortBufferChars];
  const UINT length = GetSystemDirectoryW(buffer, kShortBufferChars);
  // A length at or above the buffer size is the size the call needs, not a copied path.
  if (length == 0 || length >= kShortBufferChars) return {};
  return WithTrailingBackslash(std::wstring(buffer, length));
}

std::wstring GetSpecialFolder(int csidl) {
  PIDLIST_ABSOLUTE items = nullptr;
  if (FAILED(SHGetSpecialFolderLocation(nullptr, csidl, &items)) || items == nullptr) return {};
  wchar_t buffer[kShortBufferChars] = {};
  const BOOL hasPath = SHGetPathFromIDListW(items, buffer);
  CoTaskMemFree(items);
  return hasPath ? std::wstring(buffer) : std::wstring();
}

bool DirExists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Uses a find rather than attributes, so the wildcard rule of FindSingleItem applies here as well.
bool PathExists(const std::wstring& path) { return FindSingleItem(path).has_value(); }

}  // namespace mv

/*
 * Converts paths between their plain and extended-length text forms and extracts a path's drive or
 * share part. It only compares fixed prefixes at the start of the text and never touches the disk.
 * GetDriveRoot chains GetDrivePart and RemoveLongPathPrefix, so an extended path's root comes out
 * in plain form.
 */
#include "app/fs/path_forms.h"

#include "common/path_text.h"

namespace mv {
namespace {

constexpr std::wstring_view kExtendedPrefix = L"\\\\?\\";
constexpr std::wstring_view kExtendedUncPrefix = L"\\\\?\\UNC\\";
constexpr std::wstring_view kDeviceUncPrefix = L"\\\\.\\UNC\\";
constexpr std::wstring_view kDevicePrefix = L"\\\\.\\";
constexpr std::wstring_view kUncPrefix = L"\\\\";
constexpr std::size_t kLongPathChars = 248;

// The text up to, not including, the backslash that ends the `levels`-th
// component after `prefixLength` characters; the whole text when it has fewer.
std::wstring UpToComponentEnd(std::wstring_view path, std::size_t prefixLength, int levels) {
  std::size_t end = prefixLength;
  for (int level = 0; level < levels; ++level) {
    // The first level searches from prefixLength itself; later levels start one past the backslash
    // just found, else find would return it again. For \\srv\s\a with prefix 2 and two levels, the
    // finds give 5 and then 7, so the result is \\srv\s.
    end = path.find(L'\\', end + (level == 0 ? 0 : 1));
    if (end == std::wstring_view::npos) return std::wstring(path);
  }
  return std::wstring(path.substr(0, end));
}

}  // namespace

std::wstring AddLongPathPrefix(std::wstring_view path) {
  if (path.starts_with(kExtendedPrefix)) return std::wstring(path);
  if (path.size() >= 2 && path[1] == L':') return std::wstring(kExtendedPrefix).append(path);
  // The extended prefix is tested first because it also starts with \\; this line would otherwise
  // turn \\?\x into \\?\UNC\?\x.
  if (path.starts_with(kUncPrefix)) return std::wstring(kExtendedUncPrefix).append(path.substr(kUncPrefix.size()));
  return std::wstring(path);
}

std::wstring RemoveLongPathPrefix(std::wstring_view path) {
  if (path.starts_with(kExtendedUncPrefix)) return std::wstring(kUncPrefix).append(path.substr(kExtendedUncPrefix.size()));
  if (path.starts_with(kExtendedPrefix)) return std::wstring(path.substr(kExtendedPrefix.size()));
  return std::wstring(path);
}

std::wstring ExtendedPathWhenLong(std::wstring_view path) {
  return path.size() >= kLongPathChars ? AddLongPathPrefix(path) : std::wstring(path);
}

std::wstring GetDrivePart(std::wstring_view path) {
  // Extended and device paths have a backslash at index 1, so only drive-letter paths stop here.
  // The UNC test comes last because every other prefix also starts with \\.
  if (path.size() >= 2 && path[1] == L':') return std::wstring(path.substr(0, 2));
  if (path.starts_with(kExtendedUncPrefix)) return UpToComponentEnd(path, kExtendedUncPrefix.size(), 2);
  if (path.starts_with(kDeviceUncPrefix)) return UpToComponentEnd(path, kDeviceUncPrefix.size(), 2);
  if (path.starts_with(kExtendedPrefix)) return UpToComponentEnd(path, kExtendedPrefix.size(), 1);
  if (path.starts_with(kDevicePrefix)) return UpToComponentEnd(path, kDevicePrefix.size(), 1);
  if (path.starts_with(kUncPrefix)) return UpToComponentEnd(path, kUncPrefix.size(), 2);
  return {};
}

std::wstring GetDriveRoot(std::wstring_view path) {
  return WithTrailingBackslash(RemoveLongPathPrefix(GetDrivePart(path)));
}

}  // namespace mv

/*
 * Implements the registry seam on the Win32 registry API below the object's root key. Each call
 * opens its key through OpenKey or CreateOrOpenKey into a handle wrapper scoped to that call. The
 * typed reads share ReadRaw, which fetches a value's type and bytes together, and then give
 * nothing for a wrong type or size. The typed writes share Write, which creates a missing key
 * first. Name listings size one buffer from the key's longest name and then enumerate by index.
 */
#include "common/registry_win.h"

#include <cstring>

#include "common/handles_win.h"

namespace mv {
namespace {

UniqueRegKey OpenKey(HKEY root, const std::wstring& path, REGSAM access) {
  UniqueRegKey key;
  // On failure the handle is reset, and the callers test it before any use.
  if (RegOpenKeyExW(root, path.c_str(), 0, access, key.Receive()) != ERROR_SUCCESS) key.Reset();
  return key;
}

UniqueRegKey CreateOrOpenKey(HKEY root, const std::wstring& path) {
  UniqueRegKey key;
  // Opens the key or creates it together with any missing parents, with read and write access, as
  // a key that persists.
  if (RegCreateKeyExW(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, nullptr,
                      key.Receive(), nullptr) != ERROR_SUCCESS)
    key.Reset();
  return key;
}

// Enumerates subkey or value names, with buffers sized from RegQueryInfoKeyW.
template <class EnumFn>
std::vector<std::wstring> EnumNames(HKEY key, DWORD count, DWORD maxLength, EnumFn enumAt) {
  std::vector<std::wstring> names;
  // The reported longest length excludes the terminating NUL, hence the extra character: a longest
  // name of 5 characters needs a buffer of 6.
  std::wstring buffer(maxLength + 1, L'\0');
  for (DWORD i = 0; i < count; ++i) {
    // The enumerator takes the length as the buffer's capacity and overwrites it with the name's
    // length, so it must be set again for each index.
    DWORD length = static_cast<DWORD>(buffer.size());
    // A failure, such as an entry removed since the count was taken, ends the listing early with
    // the names gathered so far.
    if (enumAt(key, i, buffer.data(), &length) != ERROR_SUCCESS) break;
    names.emplace_back(buffer.data(), length);
  }
  return names;
}

}  // namespace

bool Win32Registry::KeyExists(const std::wstring& path) { return OpenKey(root_, path, KEY_READ).Valid(); }

bool Win32Registry::CreateKey(const std::wstring& path) { return CreateOrOpenKey(root_, path).Valid(); }

bool Win32Registry::DeleteTree(const std::wstring& path) {
  const LSTATUS status = RegDeleteTreeW(root_, path.c_str());
  // A tree that was not there counts as deleted, so repeated deletes of one path all succeed.
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

std::vector<std::wstring> Win32Registry::SubkeyNames(const std::wstring& path) {
  UniqueRegKey key = OpenKey(root_, path, KEY_READ);
  DWORD count = 0, maxLength = 0;
  // Only the subkey count and the longest subkey name are asked for; an unopened key or a failed
  // query gives an empty list.
  if (!key || RegQueryInfoKeyW(key.Get(), nullptr, nullptr, nullptr, &count, &maxLength, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr) != ERROR_SUCCESS)
    return {};
  return EnumNames(key.Get(), count, maxLength, [](HKEY k, DWORD i, wchar_t* buf, DWORD* len) {
    return RegEnumKeyExW(k, i, buf, len, nullptr, nullptr, nullptr, nullptr);
  });
}

std::vector<std::wstring> Win32Registry::ValueNames(const std::wstring& path) {
  UniqueRegKey key = OpenKey(root_, path, KEY_READ);
  DWORD count = 0, maxLength = 0;
  // Here the value count and the longest value name are asked for instead.
  if (!key || RegQueryInfoKeyW(key.Get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &maxLength,
                               nullptr, nullptr, nullptr) != ERROR_SUCCESS)
    return {};
  return EnumNames(key.Get(), count, maxLength, [](HKEY k, DWORD i, wchar_t* buf, DWORD* len) {
    return RegEnumValueW(k, i, buf, len, nullptr, nullptr, nullptr, nullptr);
  });
}

std::optional<std::vector<std::uint8_t>> Win32Registry::ReadRaw(const std::wstring& path, const std::wstring& name,
                                                                DWORD& type) {
  UniqueRegKey key = OpenKey(root_, path, KEY_READ);
  if (!key) return std::nullopt;
  // The value may grow between the size query and the read; try again then.
  for (int attempt = 0; attempt < 3; ++attempt) {
    DWORD size = 0;
    // The first query passes no buffer and only learns the type and the byte size; a missing value
    // ends the read with nothing.
    if (RegQueryValueExW(key.Get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
      return std::nullopt;
    std::vector<std::uint8_t> data(size);
    const LSTATUS status = RegQueryValueExW(key.Get(), name.c_str(), nullptr, &type, data.data(), &size);
    if (status == ERROR_SUCCESS) {
      // The second query reports the bytes actually written, which may be fewer than the buffer
      // holds.
      data.resize(size);
      return data;
    }
    // Only ERROR_MORE_DATA, the value having grown since the size query, earns another try; after
    // three tries the read gives nothing.
    if (status != ERROR_MORE_DATA) return std::nullopt;
  }
  return std::nullopt;
}

std::optional<RegValueKind> Win32Registry::ValueKind(const std::wstring& path, const std::wstring& name) {
  UniqueRegKey key = OpenKey(root_, path, KEY_READ);
  DWORD type = 0;
  // The type is read without the data. Only the three encodings the store uses get their own kind;
  // REG_EXPAND_SZ and every other type report Other.
  if (!key || RegQueryValueExW(key.Get(), name.c_str(), nullptr, &type, nullptr, nullptr) != ERROR_SUCCESS)
    return std::nullopt;
  switch (type) {
    case REG_DWORD: return RegValueKind::Dword;
    case REG_SZ: return RegValueKind::Text;
    case REG_BINARY: return RegValueKind::Binary;
    default: return RegValueKind::Other;
  }
}

std::optional<std::uint32_t> Win32Registry::ReadDword(const std::wstring& path, const std::wstring& name) {
  DWORD type = 0;
  auto data = ReadRaw(path, name, type);
  // A DWORD must be exactly 4 bytes, so a truncated value reads as nothing, as does
  // REG_DWORD_BIG_ENDIAN.
  if (!data || type != REG_DWORD || data->size() != sizeof(std::uint32_t)) return std::nullopt;
  std::uint32_t value;
  std::memcpy(&value, data->data(), sizeof value);
  return value;
}

std::optional<std::wstring> Win32Registry::ReadText(const std::wstring& path, const std::wstring& name) {
  DWORD type = 0;
  auto data = ReadRaw(path, name, type);
  if (!data || (type != REG_SZ && type != REG_EXPAND_SZ)) return std::nullopt;
  // The division drops an odd trailing byte: 11 bytes give 5 characters.
  std::wstring text(data->size() / sizeof(wchar_t), L'\0');
  if (!text.empty()) std::memcpy(text.data(), data->data(), text.size() * sizeof(wchar_t));
  // The stored text may or may not carry its terminating NUL.
  const std::size_t end = text.find(L'\0');
  // The first NUL ends the text, so anything stored after an embedded NUL is dropped as well.
  if (end != std::wstring::npos) text.resize(end);
  return text;
}

std::optional<std::vector<std::uint8_t>> Win32Registry::ReadBinary(const std::wstring& path,
                                                                   const std::wstring& name) {
  DWORD type = 0;
  auto data = ReadRaw(path, name, type);
  if (!data || type != REG_BINARY) return std::nullopt;
  return data;
}

bool Win32Registry::Write(const std::wstring& path, const std::wstring& name, DWORD type, const void* data,
                          DWORD size) {
  UniqueRegKey key = CreateOrOpenKey(root_, path);
  // The key is created when it is missing, and then the value is written; a failure of either step
  // gives false.
  return key && RegSetValueExW(key.Get(), name.c_str(), 0, type, static_cast<const BYTE*>(data), size) ==
                    ERROR_SUCCESS;
}

bool Win32Registry::WriteDword(const std::wstring& path, const std::wstring& name, std::uint32_t value) {
  return Write(path, name, REG_DWORD, &value, sizeof value);
}

bool Win32Registry::WriteText(const std::wstring& path, const std::wstring& name, const std::wstring& value) {
  // The size counts the terminating NUL, so "abc" is written as (3 + 1) * 2 = 8 bytes.
  return Write(path, name, REG_SZ, value.c_str(), static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

bool Win32Registry::WriteBinary(const std::wstring& path, const std::wstring& name,
                                const std::vector<std::uint8_t>& value) {
  return Write(path, name, REG_BINARY, value.data(), static_cast<DWORD>(value.size()));
}

bool Win32Registry::DeleteValue(const std::wstring& path, const std::wstring& name) {
  UniqueRegKey key;
  // The key is opened only with the right to set values, which is all that a delete needs.
  const LSTATUS opened = RegOpenKeyExW(root_, path.c_str(), 0, KEY_SET_VALUE, key.Receive());
  if (opened == ERROR_FILE_NOT_FOUND) return true;  // no key, no value
  if (opened != ERROR_SUCCESS) return false;
  const LSTATUS status = RegDeleteValueW(key.Get(), name.c_str());
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

}  // namespace mv

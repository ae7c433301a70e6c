#pragma once
// The registry seam. Every program setting, job, filter and action lives in the
// current user's hive; logic reaches it only through this interface so tests can
// stand in with an in-memory registry.
//
// Paths are relative to the registry root the object was made for and use
// backslashes ("Software\\KORVEX\\Mirrovantica\\Jobs"). Names compare
// case-insensitively, as the Windows registry does. Every operation opens its
// key, does its work and closes it again; nothing stays open between calls.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mv {

// The program's own key below HKEY_CURRENT_USER.
inline constexpr wchar_t kProgramKey[] = L"Software\\KORVEX\\Mirrovantica";

enum class RegValueKind { Dword, Text, Binary, Other };

class Registry {
 public:
  virtual ~Registry() = default;

  virtual bool KeyExists(const std::wstring& path) = 0;
  // Creates the key and any missing parents; true when the key exists afterwards.
  virtual bool CreateKey(const std::wstring& path) = 0;
  // Deletes the key with all its subkeys and values; true when it is gone
  // afterwards (also when it never existed).
  virtual bool DeleteTree(const std::wstring& path) = 0;

  // Subkey names in the registry's own order (sorted case-insensitively); empty
  // when the key does not exist.
  virtual std::vector<std::wstring> SubkeyNames(const std::wstring& path) = 0;
  // Value names in the registry's own order. Windows returns creation order,
  // Wine returns them sorted: callers must not depend on the order.
  virtual std::vector<std::wstring> ValueNames(const std::wstring& path) = 0;

  // The kind of a value, or nothing when the key or the value is missing.
  virtual std::optional<RegValueKind> ValueKind(const std::wstring& path, const std::wstring& name) = 0;
  // Typed reads: nothing when the key or value is missing or has another type.
  virtual std::optional<std::uint32_t> ReadDword(const std::wstring& path, const std::wstring& name) = 0;
  virtual std::optional<std::wstring> ReadText(const std::wstring& path, const std::wstring& name) = 0;
  virtual std::optional<std::vector<std::uint8_t>> ReadBinary(const std::wstring& path,
                                                              const std::wstring& name) = 0;

  // Writes create the key when it is missing; true on success.
  virtual bool WriteDword(const std::wstring& path, const std::wstring& name, std::uint32_t value) = 0;
  virtual bool WriteText(const std::wstring& path, const std::wstring& name, const std::wstring& value) = 0;
  virtual bool WriteBinary(const std::wstring& path, const std::wstring& name,
                           const std::vector<std::uint8_t>& value) = 0;
  // True when the value is gone afterwards (also when it never existed).
  virtual bool DeleteValue(const std::wstring& path, const std::wstring& name) = 0;

  bool ValueExists(const std::wstring& path, const std::wstring& name) {
    return ValueKind(path, name).has_value();
  }
};

// Joins registry path pieces with one backslash.
std::wstring RegPath(const std::wstring& parent, const std::wstring& child);

}  // namespace mv

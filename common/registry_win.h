/*
 * Declares the seam on the real registry, bound to one predefined root key chosen at construction
 * and defaulting to the current user's hive. Every override takes paths relative to that root. Two
 * private helpers carry the shared work: ReadRaw fetches a value's bytes and type for the typed
 * reads, and Write creates the key and stores a value for the typed writes.
 */
#pragma once
#include <windows.h>

#include "common/registry.h"

namespace mv {

// The registry seam on the real registry, below one predefined root key
// (HKEY_CURRENT_USER for the store, HKEY_LOCAL_MACHINE for the few values read
// from there).
class Win32Registry final : public Registry {
 public:
  explicit Win32Registry(HKEY root = HKEY_CURRENT_USER) : root_(root) {}

  bool KeyExists(const std::wstring& path) override;
  bool CreateKey(const std::wstring& path) override;
  bool DeleteTree(const std::wstring& path) override;
  std::vector<std::wstring> SubkeyNames(const std::wstring& path) override;
  std::vector<std::wstring> ValueNames(const std::wstring& path) override;
  std::optional<RegValueKind> ValueKind(const std::wstring& path, const std::wstring& name) override;
  std::optional<std::uint32_t> ReadDword(const std::wstring& path, const std::wstring& name) override;
  std::optional<std::wstring> ReadText(const std::wstring& path, const std::wstring& name) override;
  std::optional<std::vector<std::uint8_t>> ReadBinary(const std::wstring& path, const std::wstring& name) override;
  bool WriteDword(const std::wstring& path, const std::wstring& name, std::uint32_t value) override;
  bool WriteText(const std::wstring& path, const std::wstring& name, const std::wstring& value) override;
  bool WriteBinary(const std::wstring& path, const std::wstring& name,
                   const std::vector<std::uint8_t>& value) override;
  bool DeleteValue(const std::wstring& path, const std::wstring& name) override;

 private:
  bool Write(const std::wstring& path, const std::wstring& name, DWORD type, const void* data, DWORD size);
  // `type` receives the stored registry type even when the bytes are then rejected by the typed
  // caller.
  std::optional<std::vector<std::uint8_t>> ReadRaw(const std::wstring& path, const std::wstring& name, DWORD& type);
  // Used only as the parent handle of each open, create and tree delete; this class never closes
  // it.
  HKEY root_;
};

}  // namespace mv

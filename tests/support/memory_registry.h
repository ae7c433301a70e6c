#pragma once
// An in-memory registry for tests. Names are case-insensitive and keep the
// spelling they were created with; subkeys enumerate sorted case-insensitively
// and values in creation order, as Windows does.

#include <map>
#include <memory>

#include "common/registry.h"
#include "common/text_fold.h"

namespace mv::test {

class MemoryRegistry final : public Registry {
 public:
  MemoryRegistry();
  ~MemoryRegistry() override;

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

  // Makes every later write fail, to test what callers do when the registry refuses.
  void FailWritesAfter(int successfulWrites) { writesLeft_ = successfulWrites; }

 private:
  struct Key;
  struct Value;
  Key* Find(const std::wstring& path);
  Key* FindOrCreate(const std::wstring& path);
  const Value* FindValue(const std::wstring& path, const std::wstring& name);
  bool Store(const std::wstring& path, const std::wstring& name, RegValueKind kind, std::vector<std::uint8_t> data);
  bool WriteAllowed();

  std::unique_ptr<Key> root_;
  int writesLeft_ = -1;  // negative: no limit
};

}  // namespace mv::test

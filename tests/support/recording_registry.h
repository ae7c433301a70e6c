#pragma once
// Passes every call to another registry and records the writes, so a test can
// check the order in which values were written and deleted.

#include <string>
#include <vector>

#include "common/registry.h"

namespace mv::test {

class RecordingRegistry final : public Registry {
 public:
  explicit RecordingRegistry(Registry& inner) : inner_(inner) {}

  // One entry per write: "set <path>|<name>", "delete <path>|<name>", "tree <path>", "key <path>".
  std::vector<std::wstring> log;
  // The names of the values set or deleted directly in `path`, in order.
  std::vector<std::wstring> ChangesIn(const std::wstring& path) const;

  bool KeyExists(const std::wstring& path) override { return inner_.KeyExists(path); }
  bool CreateKey(const std::wstring& path) override;
  bool DeleteTree(const std::wstring& path) override;
  std::vector<std::wstring> SubkeyNames(const std::wstring& path) override { return inner_.SubkeyNames(path); }
  std::vector<std::wstring> ValueNames(const std::wstring& path) override { return inner_.ValueNames(path); }
  std::optional<RegValueKind> ValueKind(const std::wstring& path, const std::wstring& name) override {
    return inner_.ValueKind(path, name);
  }
  std::optional<std::uint32_t> ReadDword(const std::wstring& path, const std::wstring& name) override {
    return inner_.ReadDword(path, name);
  }
  std::optional<std::wstring> ReadText(const std::wstring& path, const std::wstring& name) override {
    return inner_.ReadText(path, name);
  }
  std::optional<std::vector<std::uint8_t>> ReadBinary(const std::wstring& path, const std::wstring& name) override {
    return inner_.ReadBinary(path, name);
  }
  bool WriteDword(const std::wstring& path, const std::wstring& name, std::uint32_t value) override;
  bool WriteText(const std::wstring& path, const std::wstring& name, const std::wstring& value) override;
  bool WriteBinary(const std::wstring& path, const std::wstring& name,
                   const std::vector<std::uint8_t>& value) override;
  bool DeleteValue(const std::wstring& path, const std::wstring& name) override;

 private:
  Registry& inner_;
};

}  // namespace mv::test

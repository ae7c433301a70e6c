#pragma once
// The value encodings of the store, on one key:
//   Boolean   REG_DWORD written as 0/1; any non-zero value reads as true
//   Integer   REG_DWORD holding a signed 32-bit number
//   Text      REG_SZ
//   Date-time REG_BINARY of 8 bytes, an OLE Automation date (0 = no date)
// Reads give nothing when the value is missing or not stored in its encoding.

#include <optional>
#include <string>

#include "common/registry.h"

namespace mv {

class RegValues {
 public:
  RegValues(Registry& registry, std::wstring keyPath) : reg_(registry), path_(std::move(keyPath)) {}

  const std::wstring& Path() const { return path_; }
  Registry& Reg() const { return reg_; }

  bool Exists(const std::wstring& name) const { return reg_.ValueExists(path_, name); }

  std::optional<bool> Bool(const std::wstring& name) const;
  std::optional<std::int32_t> Int(const std::wstring& name) const;
  std::optional<std::wstring> Text(const std::wstring& name) const;
  std::optional<double> Date(const std::wstring& name) const;

  bool BoolOr(const std::wstring& name, bool whenAbsent) const { return Bool(name).value_or(whenAbsent); }
  std::int32_t IntOr(const std::wstring& name, std::int32_t whenAbsent) const {
    return Int(name).value_or(whenAbsent);
  }
  // An absent Text reads as the empty string unless another default is given.
  std::wstring TextOr(const std::wstring& name, const std::wstring& whenAbsent = {}) const {
    return Text(name).value_or(whenAbsent);
  }
  double DateOr(const std::wstring& name, double whenAbsent) const { return Date(name).value_or(whenAbsent); }

  bool SetBool(const std::wstring& name, bool value) const;
  bool SetInt(const std::wstring& name, std::int32_t value) const;
  bool SetText(const std::wstring& name, const std::wstring& value) const;
  bool SetDate(const std::wstring& name, double value) const;
  bool Delete(const std::wstring& name) const { return reg_.DeleteValue(path_, name); }

 private:
  Registry& reg_;
  std::wstring path_;
};

}  // namespace mv

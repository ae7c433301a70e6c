/*
 * Turns the registry seam's raw DWORD, text and binary values on one key into the store's
 * booleans, signed integers, text and dates, and writes them back in the same encodings. Each read
 * gives nothing whenever the seam gives nothing or the bytes do not fit the encoding.
 */
#include "common/reg_values.h"

#include <bit>
#include <cstring>

namespace mv {

std::optional<bool> RegValues::Bool(const std::wstring& name) const {
  auto raw = reg_.ReadDword(path_, name);
  if (!raw) return std::nullopt;
  return *raw != 0;
}

std::optional<std::int32_t> RegValues::Int(const std::wstring& name) const {
  auto raw = reg_.ReadDword(path_, name);
  if (!raw) return std::nullopt;
  // The unsigned DWORD is reinterpreted bit for bit, so 0xFFFFFFFF reads as -1, and SetInt writes
  // -1 back as 0xFFFFFFFF.
  return static_cast<std::int32_t>(*raw);
}

std::optional<std::wstring> RegValues::Text(const std::wstring& name) const { return reg_.ReadText(path_, name); }

std::optional<double> RegValues::Date(const std::wstring& name) const {
  auto raw = reg_.ReadBinary(path_, name);
  // A binary value of any other length, such as 4 or 0 bytes, counts as not stored in the date
  // encoding rather than being read in part.
  if (!raw || raw->size() != sizeof(double)) return std::nullopt;
  double value;
  // The bytes are copied rather than the vector's storage being read through a double pointer.
  std::memcpy(&value, raw->data(), sizeof value);
  return value;
}

bool RegValues::SetBool(const std::wstring& name, bool value) const {
  return reg_.WriteDword(path_, name, value ? 1u : 0u);
}

bool RegValues::SetInt(const std::wstring& name, std::int32_t value) const {
  return reg_.WriteDword(path_, name, static_cast<std::uint32_t>(value));
}

bool RegValues::SetText(const std::wstring& name, const std::wstring& value) const {
  return reg_.WriteText(path_, name, value);
}

bool RegValues::SetDate(const std::wstring& name, double value) const {
  // The double's bytes are stored in the machine's own order, so the build stops unless that order
  // is the little-endian layout the stored date uses.
  static_assert(std::endian::native == std::endian::little, "the stored date is a little-endian double");
  std::vector<std::uint8_t> raw(sizeof(double));
  std::memcpy(raw.data(), &value, sizeof value);
  return reg_.WriteBinary(path_, name, raw);
}

}  // namespace mv

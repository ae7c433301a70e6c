#pragma once
// What the fuzz targets share: the input as text, and a check that stops the
// fuzzer (an abort that libFuzzer keeps as a crash input) when a property of
// the parser under test does not hold.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "common/utf8_codec.h"

namespace mv::fuzz {

inline std::string_view BytesOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The input as wide text when it is well-formed UTF-8, the form the seeds of
// text parsers are kept in; nothing otherwise, so such inputs are skipped.
inline std::optional<std::wstring> TextOf(const std::uint8_t* data, std::size_t size) {
  return FromUtf8(BytesOf(data, size));
}

inline void Check(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", property);
  std::abort();
}

}  // namespace mv::fuzz

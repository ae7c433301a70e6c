#pragma once
// Integer codes kept in the registry and the enums that name them in memory.
//
// Each such enum has a fixed underlying type, so it holds every number the
// registry can give, not only the named ones. A value read with CodeFromStored
// and written back with StoredCodeOf is the number that was stored, named or
// not; the code acting on a value gives an unnamed number the meaning noted at
// its enum.

#include <cstdint>
#include <type_traits>

namespace mv {

template <class Code>
constexpr Code CodeFromStored(std::int32_t stored) {
  static_assert(std::is_same_v<std::underlying_type_t<Code>, std::int32_t>);
  return static_cast<Code>(stored);
}

template <class Code>
constexpr std::int32_t StoredCodeOf(Code code) {
  static_assert(std::is_same_v<std::underlying_type_t<Code>, std::int32_t>);
  return static_cast<std::int32_t>(code);
}

}  // namespace mv

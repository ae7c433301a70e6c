#pragma once
// The error record of a failed file operation: the failing API, the system
// error code read right after the call, and the system's message for it.

#include <cstdint>
#include <string>

namespace mv {

struct TSyncError {
  std::wstring Api;
  std::uint32_t Code = 0;
  std::wstring Msg;

  void Reset() { *this = {}; }
  // "Api: Msg [Code n]", the code printed as a signed 32-bit number.
  std::wstring Format() const;
};

}  // namespace mv

#pragma once
// The system's own CRC-32 (RtlComputeCrc32 of ntdll), which the verification
// digest used before it had its own: the reference ours must match, and the
// baseline of the CRC benchmark.

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace mv::test {

inline bool HasSystemCrc32() {
  return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlComputeCrc32") != nullptr;
}

// Chained like ChainedCrc32; `length` must fit in an INT. Call it only when
// HasSystemCrc32().
inline std::uint32_t SystemCrc32(std::uint32_t crcSoFar, const std::uint8_t* data, std::size_t length) {
  using RtlComputeCrc32Fn = DWORD(WINAPI*)(DWORD initial, const BYTE* data, INT length);
  static const auto rtlComputeCrc32 = reinterpret_cast<RtlComputeCrc32Fn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlComputeCrc32")));
  return rtlComputeCrc32(crcSoFar, data, static_cast<INT>(length));
}

}  // namespace mv::test

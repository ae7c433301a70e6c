#pragma once
// CRC-32 as the verification digest uses it: reflected polynomial 0xEDB88320,
// register starting at all ones, final inversion ("123456789" gives
// CBF43926). Every function here is chained: the CRC of the bytes so far
// (0 at the start) and the next bytes give the CRC of all of them.

#include <cstddef>
#include <cstdint>

namespace mv {

// The polynomial with the coefficient of x^31 in bit 0 (the bit order of the data).
inline constexpr std::uint32_t kCrc32ReflectedPolynomial = 0xEDB88320u;

using ChainedCrc32 = std::uint32_t (*)(std::uint32_t crcSoFar, const std::uint8_t* data, std::size_t length);

// Sixteen bytes per step through sixteen 256-entry tables; runs anywhere.
std::uint32_t TableCrc32(std::uint32_t crcSoFar, const std::uint8_t* data, std::size_t length);

// Folds 16-byte blocks with carry-less multiplication (PCLMULQDQ with
// SSE4.1). Call it only when CpuCanFoldCrc32() is true.
std::uint32_t FoldedCrc32(std::uint32_t crcSoFar, const std::uint8_t* data, std::size_t length);
bool CpuCanFoldCrc32();

// Folds 64-byte blocks in 512-bit registers (VPCLMULQDQ with AVX-512).
// Call it only when CpuCanWideFoldCrc32() is true.
std::uint32_t WideFoldedCrc32(std::uint32_t crcSoFar, const std::uint8_t* data, std::size_t length);
bool CpuCanWideFoldCrc32();

// The fastest of the above that this processor runs, chosen once per process.
ChainedCrc32 FastestCrc32();

}  // namespace mv

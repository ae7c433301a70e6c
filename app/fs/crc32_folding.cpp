// CRC-32 by folding: the data is cut into 128-bit blocks, and a block already
// taken in is carried forward over the following bits by carry-less
// multiplication, without changing its remainder modulo the polynomial P.
// Only the last block is reduced, through the tables.
//
// A 128-bit block loaded little-endian holds the coefficient of x^(127 - i)
// in bit i, the data's own order. Its two 64-bit halves are H (the higher
// powers, the low half) and L, so the block is H x^64 + L, and carried D bits
// further it becomes H x^(D+64) + L x^D, both products reduced modulo P to
// fewer than 96 bits. A carry-less product of two halves in that order lands
// one bit higher than the polynomial product, so the multiplier for a
// distance D is x^(D-1) mod P.

#include <cpuid.h>
#include <immintrin.h>

#include <cstdint>

#include "app/fs/crc32.h"

namespace mv {

namespace {

constexpr std::uint32_t Reverse32(std::uint32_t v) {
  std::uint32_t r = 0;
  for (int bit = 0; bit < 32; ++bit, v >>= 1) r = (r << 1) | (v & 1u);
  return r;
}

// x^n mod P, with the coefficient of x^d in bit d.
constexpr std::uint32_t XPowerModP(unsigned n) {
  constexpr std::uint64_t polynomial = (std::uint64_t{1} << 32) | Reverse32(kCrc32ReflectedPolynomial);
  std::uint64_t r = 1;
  for (unsigned i = 0; i < n; ++i) {
    r <<= 1;
    if (r >> 32) r ^= polynomial;
  }
  return static_cast<std::uint32_t>(r);
}

// The multiplier that carries a 64-bit half `bits` further, in the order of
// the data within a 64-bit lane (coefficient of x^d in bit 63 - d).
constexpr std::uint64_t Multiplier(unsigned bits) {
  return static_cast<std::uint64_t>(Reverse32(XPowerModP(bits - 1))) << 32;
}

// Both multipliers of a block carried `bits` further: the one for H in the
// low half, the one for L in the high half.
struct FoldDistance {
  std::uint64_t forH;
  std::uint64_t forL;
};

constexpr FoldDistance Distance(unsigned bits) { return {Multiplier(bits + 64), Multiplier(bits)}; }

constexpr FoldDistance kOneBlock = Distance(128);
constexpr FoldDistance kFourBlocks = Distance(4 * 128);
constexpr FoldDistance kSixteenBlocks = Distance(16 * 128);

constexpr std::size_t kBlockBytes = 16;

inline __m128i Multipliers128(FoldDistance d) {
  return _mm_set_epi64x(static_cast<long long>(d.forL), static_cast<long long>(d.forH));
}

__attribute__((target("pclmul"), always_inline)) inline __m128i Fold128(__m128i block, __m128i multipliers,
                                                                         __m128i next) {
  return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(block, multipliers, 0x00),
                                     _mm_clmulepi64_si128(block, multipliers, 0x11)),
                       next);
}

__attribute__((target("pclmul"), always_inline)) inline __m128i Load128(const std::uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Reduces the folded block, then takes in the bytes that do not fill a block.
__attribute__((target("pclmul"), always_inline)) inline std::uint32_t Finish(__m128i folded,
                                                                              const std::uint8_t* rest,
                                                                              std::size_t length) {
  alignas(16) std::uint8_t block[kBlockBytes];
  _mm_store_si128(reinterpret_cast<__m128i*>(block), folded);
  // A register of zero (the chained form ~0) takes the block in as it is.
  return TableCrc32(TableCrc32(~std::uint32_t{0}, block, kBlockBytes), rest, length);
}

// Folds the 16-byte blocks that follow into `folded`, then finishes.
__attribute__((target("pclmul"), always_inline)) inline std::uint32_t FoldBlocksAndFinish(__m128i folded,
                                                                                           const std::uint8_t* data,
                                                                                           std::size_t length) {
  const __m128i oneBlock = Multipliers128(kOneBlock);
  for (; length >= kBlockBytes; length -= kBlockBytes, data += kBlockBytes)
    folded = Fold128(folded, oneBlock, Load128(data));
  return Finish(folded, data, length);
}

__attribute__((target("avx512f"), always_inline)) inline __m512i Multipliers512(FoldDistance d) {
  return _mm512_set4_epi64(static_cast<long long>(d.forL), static_cast<long long>(d.forH),
                           static_cast<long long>(d.forL), static_cast<long long>(d.forH));
}

__attribute__((target("avx512f"), always_inline)) inline __m512i Load512(const std::uint8_t* p) {
  return _mm512_loadu_si512(p);
}

// Each 512-bit register holds four blocks; a fold carries all four at once.
__attribute__((target("avx512f,vpclmulqdq"), always_inline)) inline __m512i Fold512(__m512i blocks,
                                                                                    __m512i multipliers,
                                                                                    __m512i next) {
  constexpr int kXorOfThree = 0x96;
  return _mm512_ternarylogic_epi64(_mm512_clmulepi64_epi128(blocks, multipliers, 0x00),
                                   _mm512_clmulepi64_epi128(blocks, multipliers, 0x11), next, kXorOfThree);
}

std::uint32_t ReadXcr0() {
  std::uint32_t low = 0, high = 0;
  __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
  return low;
}

}  // namespace

bool CpuCanFoldCrc32() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  return __get_cpuid(1, &a, &b, &c, &d) && (c & bit_PCLMUL);
}

bool CpuCanWideFoldCrc32() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_PCLMUL) || !(c & bit_OSXSAVE)) return false;
  // The system must save the SSE, AVX and AVX-512 registers (XCR0 bits 1, 2, 5, 6 and 7).
  constexpr std::uint32_t kVectorStates = 0xE6u;
  if ((ReadXcr0() & kVectorStates) != kVectorStates) return false;
  return __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & bit_AVX512F) && (c & bit_VPCLMULQDQ);
}

__attribute__((target("pclmul"))) std::uint32_t FoldedCrc32(std::uint32_t crcSoFar, const std::uint8_t* data,
                                                             std::size_t length) {
  constexpr std::size_t kStepBytes = 4 * kBlockBytes;
  if (length < kStepBytes) return TableCrc32(crcSoFar, data, length);
  // The register starting value is the first 32 bits of the message XORed in.
  __m128i x0 = _mm_xor_si128(Load128(data), _mm_cvtsi32_si128(static_cast<int>(~crcSoFar)));
  __m128i x1 = Load128(data + 16);
  __m128i x2 = Load128(data + 32);
  __m128i x3 = Load128(data + 48);
  data += kStepBytes;
  length -= kStepBytes;
  // Four independent chains, each carried over the other three's blocks.
  const __m128i fourBlocks = Multipliers128(kFourBlocks);
  for (; length >= kStepBytes; length -= kStepBytes, data += kStepBytes) {
    x0 = Fold128(x0, fourBlocks, Load128(data));
    x1 = Fold128(x1, fourBlocks, Load128(data + 16));
    x2 = Fold128(x2, fourBlocks, Load128(data + 32));
    x3 = Fold128(x3, fourBlocks, Load128(data + 48));
  }
  const __m128i oneBlock = Multipliers128(kOneBlock);
  const __m128i folded = Fold128(Fold128(Fold128(x0, oneBlock, x1), oneBlock, x2), oneBlock, x3);
  return FoldBlocksAndFinish(folded, data, length);
}

__attribute__((target("avx512f,vpclmulqdq,pclmul"))) std::uint32_t WideFoldedCrc32(std::uint32_t crcSoFar,
                                                                                    const std::uint8_t* data,
                                                                                    std::size_t length) {
  constexpr std::size_t kWideBytes = 4 * kBlockBytes;
  constexpr std::size_t kStepBytes = 4 * kWideBytes;
  if (length < kStepBytes) return FoldedCrc32(crcSoFar, data, length);
  __m512i z0 = _mm512_xor_si512(Load512(data), _mm512_zextsi128_si512(_mm_cvtsi32_si128(static_cast<int>(~crcSoFar))));
  __m512i z1 = Load512(data + kWideBytes);
  __m512i z2 = Load512(data + 2 * kWideBytes);
  __m512i z3 = Load512(data + 3 * kWideBytes);
  data += kStepBytes;
  length -= kStepBytes;
  const __m512i sixteenBlocks = Multipliers512(kSixteenBlocks);
  for (; length >= kStepBytes; length -= kStepBytes, data += kStepBytes) {
    z0 = Fold512(z0, sixteenBlocks, Load512(data));
    z1 = Fold512(z1, sixteenBlocks, Load512(data + kWideBytes));
    z2 = Fold512(z2, sixteenBlocks, Load512(data + 2 * kWideBytes));
    z3 = Fold512(z3, sixteenBlocks, Load512(data + 3 * kWideBytes));
  }
  const __m512i fourBlocks = Multipliers512(kFourBlocks);
  __m512i z = Fold512(Fold512(Fold512(z0, fourBlocks, z1), fourBlocks, z2), fourBlocks, z3);
  for (; length >= kWideBytes; length -= kWideBytes, data += kWideBytes) z = Fold512(z, fourBlocks, Load512(data));
  const __m128i oneBlock = Multipliers128(kOneBlock);
  constexpr __mmask8 kAllFour = 0xF;
  __m128i folded = _mm512_maskz_extracti32x4_epi32(kAllFour, z, 0);
  folded = Fold128(folded, oneBlock, _mm512_maskz_extracti32x4_epi32(kAllFour, z, 1));
  folded = Fold128(folded, oneBlock, _mm512_maskz_extracti32x4_epi32(kAllFour, z, 2));
  folded = Fold128(folded, oneBlock, _mm512_maskz_extracti32x4_epi32(kAllFour, z, 3));
  return FoldBlocksAndFinish(folded, data, length);
}

}  // namespace mv

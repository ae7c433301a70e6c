#include "app/fs/crc32.h"

#include <array>

namespace mv {

namespace {

constexpr std::size_t kSlices = 16;

using CrcTables = std::array<std::array<std::uint32_t, 256>, kSlices>;

// tables[0][n] is the register after shifting byte n through it; tables[k][n]
// the same byte followed by k zero bytes, so that the sixteen bytes of a step
// are looked up independently and combined.
constexpr CrcTables MakeCrcTables() {
  CrcTables tables{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? kCrc32ReflectedPolynomial ^ (c >> 1) : c >> 1;
    tables[0][n] = c;
  }
  for (std::size_t k = 1; k < kSlices; ++k) {
    for (std::size_t n = 0; n < 256; ++n) {
      const std::uint32_t previous = tables[k - 1][n];
      tables[k][n] = (previous >> 8) ^ tables[0][previous & 0xFFu];
    }
  }
  return tables;
}

constexpr CrcTables kTables = MakeCrcTables();

std::uint32_t LoadLittleEndian32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

std::uint32_t TableCrc32(std::uint32_t crcSoFar, const std::uint8_t* data, std::size_t length) {
  // The register holds the inverted CRC; chaining undoes the final inversion.
  std::uint32_t c = ~crcSoFar;
  for (; length >= kSlices; length -= kSlices, data += kSlices) {
    const std::uint32_t head = c ^ LoadLittleEndian32(data);
    std::uint32_t next = kTables[15][head & 0xFFu] ^ kTables[14][(head >> 8) & 0xFFu] ^
                         kTables[13][(head >> 16) & 0xFFu] ^ kTables[12][head >> 24];
    for (std::size_t i = 4; i < kSlices; ++i) next ^= kTables[kSlices - 1 - i][data[i]];
    c = next;
  }
  for (; length > 0; --length, ++data) c = kTables[0][(c ^ *data) & 0xFFu] ^ (c >> 8);
  return ~c;
}

ChainedCrc32 FastestCrc32() {
  static const ChainedCrc32 fastest = CpuCanWideFoldCrc32() ? &WideFoldedCrc32
                                      : CpuCanFoldCrc32()   ? &FoldedCrc32
                                                            : &TableCrc32;
  return fastest;
}

}  // namespace mv

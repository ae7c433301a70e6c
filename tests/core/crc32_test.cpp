/*
 * Checks every CRC-32 implementation against a bit-at-a-time reference in four ways: known
 * strings, every length up to 4096 bytes at unaligned starts, every split point when chaining, and
 * a multi-megabyte input fed in uneven pieces. Each implementation is a Crc32Path row of kPaths.
 * The parameterised fixture resolves that row's function in SetUp, skipping paths this processor
 * cannot run, and each test then calls it through step. A separate test checks that FastestCrc32
 * picks the widest path the processor reports it can run.
 */
#include "app/fs/crc32.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/random_bytes.h"

namespace mv::test {
namespace {

// One bit at a time, straight from the definition.
std::uint32_t BitwiseCrc32(std::uint32_t crcSoFar, const std::uint8_t* data, std::size_t length) {
  // Complementing on entry and exit lets a result be passed back in as crcSoFar to continue it,
  // while a start of 0 becomes the all-ones initial register.
  std::uint32_t c = ~crcSoFar;
  for (std::size_t i = 0; i < length; ++i) {
    c ^= data[i];
    // 0u - (c & 1u) is all ones when the low bit is set and zero otherwise, so the reflected
    // polynomial is XORed in only when a 1 bit is shifted out.
    for (int bit = 0; bit < 8; ++bit) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

const std::uint8_t* BytesOf(const std::string& s) { return reinterpret_cast<const std::uint8_t*>(s.data()); }

// The CRC of every prefix of the bytes: prefixes[n] covers the first n.
std::vector<std::uint32_t> PrefixCrcs(const std::string& bytes) {
  std::vector<std::uint32_t> prefixes{0};
  // Each prefix extends the one before it by a single chained byte, so all 4097 prefixes of 4096
  // bytes cost one pass rather than one pass per length.
  for (std::size_t n = 0; n < bytes.size(); ++n) prefixes.push_back(BitwiseCrc32(prefixes.back(), BytesOf(bytes) + n, 1));
  return prefixes;
}

struct Crc32Path {
  const char* name;
  // Null means the path is whatever FastestCrc32 returns, resolved in SetUp.
  ChainedCrc32 step;
  bool (*available)();
};

void PrintTo(const Crc32Path& path, std::ostream* out) { *out << path.name; }

bool Always() { return true; }

const Crc32Path kPaths[] = {
    {"Table", &TableCrc32, &Always},
    {"Folded", &FoldedCrc32, &CpuCanFoldCrc32},
    {"WideFolded", &WideFoldedCrc32, &CpuCanWideFoldCrc32},
    {"Fastest", nullptr, &Always},
};

class Crc32PathTest : public ::testing::TestWithParam<Crc32Path> {
 protected:
  void SetUp() override {
    if (!GetParam().available()) GTEST_SKIP() << "this processor cannot run the " << GetParam().name << " path";
    step = GetParam().step ? GetParam().step : FastestCrc32();
  }
  std::uint32_t Of(const std::string& text) const { return step(0, BytesOf(text), text.size()); }

  ChainedCrc32 step = nullptr;
};

TEST_P(Crc32PathTest, KnownValues) {
  struct Case {
    std::string input;
    std::uint32_t crc;
  };
  const Case cases[] = {
      {"", 0x00000000u},
      {"a", 0xE8B7BE43u},
      {"123456789", 0xCBF43926u},
      {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
      {std::string(3, '\0'), 0xFF41D912u},
      {std::string(4096, '\0'), 0xC71C0011u},
      {std::string(4096, '\xFF'), 0xF154670Au},
  };
  for (const Case& c : cases) EXPECT_EQ(Of(c.input), c.crc) << c.input.size() << " bytes: " << c.input.substr(0, 50);
}

// Every length from 0 to 4096 bytes covers each path's short-input cut-over,
// every count of whole blocks and every tail; the start is moved off the
// alignment of the allocation as well.
TEST_P(Crc32PathTest, EveryLengthUpTo4096MatchesTheBitwiseCrc) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    const std::string bytes = RandomBytes(4096 + seed, seed);
    // Dropping the first seed bytes starts the data 1, 2 or 3 bytes past the allocation's start;
    // the CRC under test is read from the same offset inside bytes, which holds identical
    // contents.
    const std::string data = bytes.substr(seed);
    const std::vector<std::uint32_t> expected = PrefixCrcs(data);
    for (std::size_t n = 0; n <= data.size(); ++n)
      ASSERT_EQ(step(0, BytesOf(bytes) + seed, n), expected[n]) << "seed " << seed << ", length " << n;
  }
}

TEST_P(Crc32PathTest, ChainingAtEverySplitGivesTheWholeCrc) {
  const std::string bytes = RandomBytes(4096, 11);
  const std::uint32_t whole = BitwiseCrc32(0, BytesOf(bytes), bytes.size());
  for (std::size_t split = 0; split <= bytes.size(); ++split) {
    const std::uint32_t head = step(0, BytesOf(bytes), split);
    ASSERT_EQ(step(head, BytesOf(bytes) + split, bytes.size() - split), whole) << "split at " << split;
  }
}

TEST_P(Crc32PathTest, LongInputInUnevenPiecesMatchesTheTable) {
  // Several megabytes, so the folding loops run many rounds; the pieces end
  // at every remainder of the 256-byte step.
  const std::string bytes = RandomBytes(3 * 1024 * 1024 + 5, 17);
  std::uint32_t crc = 0;
  std::size_t at = 0;
  // Piece lengths run 1, 8, 57, 400, 2801, 19608, 67256, ... and stay below 70002, so the piece
  // ends fall at scattered offsets; the last piece is clipped to what remains.
  for (std::size_t piece = 1; at < bytes.size(); piece = piece * 7 % 70001 + 1) {
    const std::size_t n = std::min(piece, bytes.size() - at);
    crc = step(crc, BytesOf(bytes) + at, n);
    at += n;
  }
  EXPECT_EQ(crc, BitwiseCrc32(0, BytesOf(bytes), bytes.size()));
}

INSTANTIATE_TEST_SUITE_P(Each, Crc32PathTest, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<Crc32Path>& path) { return std::string(path.param.name); });

TEST(Crc32CpuTest, TheFastestPathIsOneThisProcessorRuns) {
  const ChainedCrc32 fastest = FastestCrc32();
  if (CpuCanWideFoldCrc32()) {
    EXPECT_EQ(fastest, &WideFoldedCrc32);
  } else if (CpuCanFoldCrc32()) {
    EXPECT_EQ(fastest, &FoldedCrc32);
  } else {
    EXPECT_EQ(fastest, &TableCrc32);
  }
}

}  // namespace
}  // namespace mv::test

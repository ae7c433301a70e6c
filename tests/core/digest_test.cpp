/*
 * Checks the digest helpers and the transfer rate display. A CRC-32 state is fed in pieces and
 * gives its result as upper-case hex. Raw digests turn into lower-case hex text. A stored
 * verification method picks a hash kind, and each SHA kind has a digest length. A KB count and an
 * elapsed time pick the value and unit shown for a transfer.
 */
#include "app/fs/digest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/fs/transfer_rate.h"

namespace mv::test {
namespace {

TEST(Crc32StateTest, FeedsInPiecesAndGivesUpperCaseText) {
  Crc32State state(&TableCrc32);
  const std::string text = "123456789";
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  // The input is split as 4, 0 and 5 bytes, so an empty piece must leave the state alone and the
  // result must match one pass over all nine bytes. CBF43926 is the well-known CRC-32 check value
  // for "123456789".
  state.Update({bytes, 4});
  state.Update({bytes + 4, 0});
  state.Update({bytes + 4, 5});
  EXPECT_EQ(state.FinalText(), L"CBF43926");
}

TEST(DigestTextTest, Crc32TextIsEightUpperCaseDigits) {
  EXPECT_EQ(Crc32Text(0), L"00000000");
  EXPECT_EQ(Crc32Text(0x1u), L"00000001");
  EXPECT_EQ(Crc32Text(0xABCDEF09u), L"ABCDEF09");
  EXPECT_EQ(Crc32Text(0xFFFFFFFFu), L"FFFFFFFF");
}

TEST(DigestTextTest, LowerHexTextKeepsLeadingZerosOfEveryByte) {
  const std::vector<std::uint8_t> bytes{0x00, 0x0f, 0xa9, 0x99, 0xff};
  EXPECT_EQ(LowerHexText(bytes), L"000fa999ff");
  EXPECT_EQ(LowerHexText({}), L"");
}

TEST(DigestKindTest, VerificationMethodGivesKind) {
  const std::pair<std::int32_t, std::uint32_t> cases[] = {
      {0, kHashCrc32}, {1, kHashSha512}, {2, kHashSha1}, {3, kHashSha256}, {4, kHashCrc32}, {-1, kHashCrc32}};
  for (const auto& [method, kind] : cases) {
    EXPECT_EQ(HashKindForVerificationMethod(CodeFromStored<VerificationMethod>(method)), kind) << method;
  }
}

TEST(DigestKindTest, ShaDigestLengths) {
  EXPECT_EQ(ShaDigestBytes(kHashSha1), 20u);
  EXPECT_EQ(ShaDigestBytes(kHashSha256), 32u);
  EXPECT_EQ(ShaDigestBytes(kHashSha512), 64u);
  EXPECT_FALSE(ShaDigestBytes(kHashCrc32).has_value());
  // Only the three SHA kinds have a length, so CRC-32 or any other number gives an empty optional.
  EXPECT_FALSE(ShaDigestBytes(271).has_value());
}

TEST(TransferRateTest, UnitAndValue) {
  struct Case {
    std::int64_t kb;
    std::uint64_t ms;
    bool shown;
    double value;
    const wchar_t* unit;
  };
  // For 1024 KB in 501 ms the rate is 1024 / 0.501 KB/s, about 2044, which divided by 1024 shows
  // about 2.0 MB/s. For 3,145,728 KB in 1000 ms the rate is 3,145,728 KB/s, which divided by 1024
  // twice gives 3.0 GB/s.
  const Case cases[] = {
      {4096, 500, false, 0, L""},                     // not more than 500 ms yet
      {4096, 0, false, 0, L""},                       // no time at all: never a division by zero
      {1024, 501, true, 1024.0 / 0.501 / 1024.0, L" MB/s"},
      {2048, 1000, true, 2.0, L" MB/s"},
      {1048576, 1000, true, 1024.0, L" MB/s"},        // exactly 1,048,576 KB/s stays in MB/s
      {3145728, 1000, true, 3.0, L" GB/s"},
      {0, 2000, true, 0.0, L" MB/s"},
  };
  for (const Case& c : cases) {
    const auto rate = TransferRateToShow(c.kb, c.ms);
    ASSERT_EQ(rate.has_value(), c.shown) << c.kb << " KB in " << c.ms << " ms";
    if (c.shown) {
      // EXPECT_DOUBLE_EQ allows a few units of rounding in the last place, so the quotient for 501
      // ms need not be built in the same order.
      EXPECT_DOUBLE_EQ(rate->value, c.value);
      EXPECT_STREQ(rate->unit, c.unit);
    }
  }
}

}  // namespace
}  // namespace mv::test

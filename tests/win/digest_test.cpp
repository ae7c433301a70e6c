/*
 * Tests the digest engine in three ways. It feeds the incremental HashInit/HashUpdate/HashFinal
 * calls fixed vectors, both whole and in pieces. It checks the result codes for a null, unstarted
 * or finished context. It compares each CRC-32 routine with the system's CRC at every length and
 * split point. The file tests run GetFileHash and HashFileRange through a RunProgress pump built
 * on a test clock and a scripted view, covering empty, missing and unsupported input, pausing and
 * cancelling. A last test checks the unit and threshold of the transfer-rate text.
 */
#include "app/fs/digest_win.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/fs/transfer_rate_win.h"
#include "app/run/run_progress.h"
#include "common/number_format_win.h"
#include "tests/support/file_write_win.h"
#include "tests/support/scripted_run_view.h"
#include "tests/support/system_crc32_win.h"
#include "tests/support/test_clock.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

// Feeds `bytes` to a fresh context in chunks of at most `pieceBytes` and returns the final text.
// std::min clips the last chunk, so 10 bytes in pieces of 3 go as 3, 3, 3, 1. Empty input makes no
// HashUpdate call at all. pieceBytes must be above zero, or `at` never advances.
std::wstring DigestOf(std::uint32_t kind, const std::string& bytes, std::size_t pieceBytes) {
  HashContext ctx;
  EXPECT_EQ(HashInit(&ctx, kind), kHashOk);
  for (std::size_t at = 0; at < bytes.size(); at += pieceBytes)
    EXPECT_EQ(HashUpdate(&ctx, bytes.data() + at, std::min(pieceBytes, bytes.size() - at)), kHashOk);
  std::wstring text;
  EXPECT_EQ(HashFinal(&ctx, text), kHashOk);
  return text;
}

// One expected result: the kind constant, the input bytes and the exact text HashFinal must give.
// The comparison is case-sensitive, so CRC-32 text is expected in upper case and SHA text in lower
// case.
struct Vector {
  std::uint32_t kind;
  std::string input;
  std::wstring digest;
};

const Vector kVectors[] = {
    {kHashCrc32, "123456789", L"CBF43926"},
    {kHashCrc32, "The quick brown fox jumps over the lazy dog", L"414FA339"},
    {kHashSha1, "abc", L"a9993e364706816aba3e25717850c26c9cd0d89d"},
    {kHashSha1, "", L"da39a3ee5e6b4b0d3255bfef95601890afd80709"},
    {kHashSha256, "abc", L"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {kHashSha256, "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     L"248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {kHashSha512, "abc",
     L"ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a"
     L"9ac94fa54ca49f"},
};

TEST(DigestEngineTest, KnownVectorsWholeAndInPieces) {
  for (const Vector& v : kVectors) {
    const std::string& bytes = v.input;
    // A piece size one past the length sends the input in a single update, or none for the empty
    // input. Pieces of 3 cut across internal block boundaries, and both paths must reach the same
    // text.
    EXPECT_EQ(DigestOf(v.kind, bytes, bytes.size() + 1), v.digest) << v.kind << " " << v.input;
    EXPECT_EQ(DigestOf(v.kind, bytes, 3), v.digest) << v.kind << " " << v.input << " in pieces";
  }
}

TEST(DigestEngineTest, ResultCodes) {
  std::wstring text = L"kept";
  // Each call with a null context yields kHashNoContext, even when the kind is valid.
  EXPECT_EQ(HashInit(nullptr, kHashCrc32), kHashNoContext);
  EXPECT_EQ(HashUpdate(nullptr, "x", 1), kHashNoContext);
  EXPECT_EQ(HashFinal(nullptr, text), kHashNoContext);

  HashContext ctx;
  // A default-constructed context counts as not started. A HashInit that fails on the unsupported
  // kind 271 leaves it in that state.
  EXPECT_EQ(HashUpdate(&ctx, "x", 1), kHashNotStarted);
  EXPECT_EQ(HashInit(&ctx, 271), kHashUnsupportedKind);
  EXPECT_EQ(HashUpdate(&ctx, "x", 1), kHashNotStarted);

  ASSERT_EQ(HashInit(&ctx, kHashSha256), kHashOk);
  ASSERT_EQ(HashFinal(&ctx, text), kHashOk);
  // HashFinal releases the state: the context has to be started again.
  EXPECT_EQ(HashUpdate(&ctx, "x", 1), kHashNotStarted);
  EXPECT_EQ(HashFinal(&ctx, text), kHashNotStarted);
}

TEST(DigestEngineTest, OurCrcMatchesTheSystemRoutineAtEveryLengthAndSplit) {
  // A CRC text stored by an earlier version, which took the system's, must still compare equal.
  ASSERT_TRUE(HasSystemCrc32());
  const std::string bytes = RandomBytes(4096, 23);
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const std::uint32_t whole = SystemCrc32(0, data, bytes.size());
  // The routine FastestCrc32 picks is checked next to the table routine, and the folded routine is
  // added only where the CPU supports it.
  std::vector<ChainedCrc32> paths{FastestCrc32(), &TableCrc32};
  if (CpuCanFoldCrc32()) paths.push_back(&FoldedCrc32);
  for (const ChainedCrc32 ours : paths) {
    // All 4097 lengths from 0 to 4096 are compared, so every tail length left after whole blocks
    // is covered.
    for (std::size_t n = 0; n <= bytes.size(); ++n)
      ASSERT_EQ(ours(0, data, n), SystemCrc32(0, data, n)) << "length " << n;
    // Each continues what the other began.
    for (std::size_t split = 0; split <= bytes.size(); ++split) {
      // The first argument is a running CRC. Starting either routine from the other's result at
      // each split must reproduce the CRC of the whole buffer.
      ASSERT_EQ(ours(SystemCrc32(0, data, split), data + split, bytes.size() - split), whole) << split;
      ASSERT_EQ(SystemCrc32(ours(0, data, split), data + split, bytes.size() - split), whole) << split;
    }
  }
}

// The pump is built from clock, view and run, so those members must stay declared before it. Each
// test gets fresh instances and its own folder.
class FileDigestTest : public ::testing::Test {
 protected:
  TestClock clock;
  ScriptedRunView view;
  RunState run;
  RunProgress pump{view, clock, run};
  std::wstring folder = MakeTestFolder(L"file_digest");
};

TEST_F(FileDigestTest, WholeFileDigestEqualsDigestOfItsBytesForEveryKind) {
  // Larger than the 4 MiB buffer, so the read loop goes round three times.
  const auto bytes = RandomBytes(9 * 1024 * 1024 + 17, 3);
  const std::wstring path = folder + L"data.bin";
  WriteFileBytes(path, bytes);
  for (std::uint32_t kind : {kHashCrc32, kHashSha1, kHashSha256, kHashSha512}) {
    std::wstring text;
    // The file is read once per kind, and each result must match the in-memory digest of the same
    // bytes fed in one piece.
    EXPECT_EQ(GetFileHash(kind, path, text, pump), kHashOk);
    EXPECT_EQ(text, DigestOf(kind, bytes, bytes.size())) << kind;
  }
  // The item progress range given to the view is 100, whatever the file size.
  EXPECT_EQ(view.itemMaximum, 100);
}

TEST_F(FileDigestTest, EmptyMissingAndUnsupported) {
  const std::wstring empty = folder + L"empty.bin";
  const std::wstring small = folder + L"small.bin";
  WriteFileBytes(empty, {});
  WriteFileBytes(small, "abc");
  struct Case {
    std::uint32_t kind;
    std::wstring path;
    int result;
    std::wstring text;
  };
  const Case cases[] = {
      {kHashCrc32, empty, kHashOk, L"00000000"},
      {kHashSha512, empty, kHashOk, L"00000000"},
      {271, empty, kHashOk, L"00000000"},  // an empty file gives the same text for every kind
      {271, small, kHashUnsupportedKind, L"ERROR"},
      {kHashSha1, folder + L"missing.bin", kFileHashNotReadable, L"ERROR"},
  };
  for (const Case& c : cases) {
    // Each case starts from "stale", so the expected text shows that every outcome overwrites it:
    // "00000000" for any empty file and "ERROR" for every failure.
    std::wstring text = L"stale";
    EXPECT_EQ(GetFileHash(c.kind, c.path, text, pump), c.result) << c.kind << " " << c.path.size();
    EXPECT_EQ(text, c.text);
  }
}

TEST_F(FileDigestTest, RangeFeedsOnlyItsBytes) {
  const std::string bytes = "0123456789abcdef";
  const std::wstring path = folder + L"range.bin";
  WriteFileBytes(path, bytes);
  HashContext ctx;
  ASSERT_EQ(HashInit(&ctx, kHashSha256), kHashOk);
  // Offsets 4 to 10 select the six bytes "456789", so the end offset is exclusive.
  ASSERT_TRUE(HashFileRange(&ctx, path, 4, 10, pump));
  std::wstring text;
  HashFinal(&ctx, text);
  EXPECT_EQ(text, DigestOf(kHashSha256, "456789", 6));

  ASSERT_EQ(HashInit(&ctx, kHashSha256), kHashOk);
  // An empty range (10 to 10), a reversed range (10 to 4) and a missing file each make
  // HashFileRange return false.
  EXPECT_FALSE(HashFileRange(&ctx, path, 10, 10, pump));
  EXPECT_FALSE(HashFileRange(&ctx, path, 10, 4, pump));
  EXPECT_FALSE(HashFileRange(&ctx, folder + L"missing.bin", 0, 4, pump));
}

TEST_F(FileDigestTest, CancelEndsTheReadAndPauseHoldsIt) {
  const std::wstring path = folder + L"data.bin";
  WriteFileBytes(path, RandomBytes(5 * 1024 * 1024, 5));
  std::wstring expected;
  // An unpaused read first gives the reference CRC that the paused read must match.
  ASSERT_EQ(GetFileHash(kHashCrc32, path, expected, pump), kHashOk);

  run.PauseSynchronisation = true;
  // The round counter is reset so the callback counts only the rounds of the paused read.
  view.messageRounds = 0;
  // Round 1 is the message processing at the start; rounds 2 to 4 follow the sleeps.
  view.onMessages = [&] {
    if (view.messageRounds == 4) run.PauseSynchronisation = false;
  };
  const std::uint64_t before = clock.TickMs();
  std::wstring text;
  EXPECT_EQ(GetFileHash(kHashCrc32, path, text, pump), kHashOk);
  EXPECT_EQ(text, expected);
  EXPECT_GE(clock.TickMs() - before, 300u);  // three rounds of 100 ms while paused

  // With cancel set before the call, the read ends with kFileHashReadFailed rather than a code of
  // its own, and the text becomes "ERROR".
  run.CancelSynchronisation = true;
  EXPECT_EQ(GetFileHash(kHashCrc32, path, text, pump), kFileHashReadFailed);
  EXPECT_EQ(text, L"ERROR");
}

TEST(TransferRateTextTest, UnitAndValueInTheUsersFormat) {
  // 2048 becomes 2.0 MB/s and 3145728 (3 × 1024 × 1024) becomes 3.0 GB/s, so each unit step
  // divides by 1024. The number is formatted with one decimal through FormatGroupedNumber. A
  // second argument of 500 instead of 1000 gives empty text.
  EXPECT_EQ(TransferRateText(2048, 1000), FormatGroupedNumber(2.0, 1, nullptr) + L" MB/s");
  EXPECT_EQ(TransferRateText(3145728, 1000), FormatGroupedNumber(3.0, 1, nullptr) + L" GB/s");
  EXPECT_EQ(TransferRateText(2048, 500), L"");
}

}  // namespace
}  // namespace mv::test

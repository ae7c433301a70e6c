#include "app/fs/chunk_digester_win.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "app/fs/digest_win.h"
#include "tests/support/random_bytes.h"
#include "tests/support/recording_hash_state_win.h"

namespace mv::test {
namespace {

std::span<const std::uint8_t> Part(const std::string& bytes, std::size_t from, std::size_t count) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()) + from, count};
}

// More chunks than may wait at once, of uneven sizes and digested slower
// than they are handed over: each arrives whole, once and in order, on the
// digester's own thread.
TEST(ChunkDigesterTest, DigestsChunksInOrderOnItsOwnThread) {
  const std::string data = RandomBytes(12000, 1);
  RecordingHashState* recorder = nullptr;
  HashContext digest = RecordingContext(recorder, 5);
  ChunkDigester digester;
  ASSERT_TRUE(digester.Start());
  ASSERT_TRUE(digester.Start());  // a second start keeps the running thread
  std::size_t at = 0;
  for (std::size_t size : {1u, 4096u, 333u, 2000u, 17u, 3570u}) {
    digester.HandOver(digest, Part(data, at, size));
    at += size;
  }
  digester.WaitForAll();
  EXPECT_EQ(recorder->Bytes(), data.substr(0, at));
  EXPECT_EQ(recorder->Threads().size(), 1u);
  EXPECT_NE(*recorder->Threads().begin(), GetCurrentThreadId());
}

TEST(ChunkDigesterTest, WaitingForAChunkWaitsForItAndThoseBefore) {
  const std::string data = RandomBytes(300, 2);
  RecordingHashState* recorder = nullptr;
  HashContext digest = RecordingContext(recorder, 30);
  ChunkDigester digester;
  ASSERT_TRUE(digester.Start());
  digester.WaitFor(ChunkDigester::Ticket{});  // no chunk: returns at once
  const ChunkDigester::Ticket first = digester.HandOver(digest, Part(data, 0, 100));
  const ChunkDigester::Ticket second = digester.HandOver(digest, Part(data, 100, 100));
  digester.HandOver(digest, Part(data, 200, 100));
  digester.WaitFor(first);
  EXPECT_EQ(recorder->Bytes().substr(0, 100), data.substr(0, 100));
  digester.WaitFor(second);
  EXPECT_EQ(recorder->Bytes().substr(0, 200), data.substr(0, 200));
  digester.WaitForAll();
  EXPECT_EQ(recorder->Bytes(), data);
}

TEST(ChunkDigesterTest, EndingDigestsWhatIsStillHandedOver) {
  const std::string data = RandomBytes(3000, 3);
  RecordingHashState* recorder = nullptr;
  HashContext digest = RecordingContext(recorder, 10);
  {
    ChunkDigester digester;
    ASSERT_TRUE(digester.Start());
    for (std::size_t at = 0; at < data.size(); at += 1000) digester.HandOver(digest, Part(data, at, 1000));
  }
  EXPECT_EQ(recorder->Bytes(), data);
}

// Copies on several threads at once, each with its own digester (made on
// another thread, as a run makes its workers' digesters), each get the same
// digest as computed inline, for every engine.
TEST(ChunkDigesterTest, DigestersOnSeveralThreadsGiveTheInlineDigests) {
  const std::string data = RandomBytes(1 << 20, 4);
  const std::uint32_t kinds[] = {kHashCrc32, kHashSha1, kHashSha256, kHashSha512};
  constexpr std::size_t kCount = std::size(kinds);
  std::wstring inlineDigests[kCount], handedOverDigests[kCount];
  for (std::size_t i = 0; i < kCount; ++i) {
    HashContext whole;
    ASSERT_EQ(HashInit(&whole, kinds[i]), kHashOk);
    HashUpdate(&whole, data.data(), data.size());
    HashFinal(&whole, inlineDigests[i]);
  }

  ChunkDigester digesters[kCount];
  std::vector<std::thread> copies;
  for (std::size_t i = 0; i < kCount; ++i) {
    copies.emplace_back([&, i] {
      HashContext digest;
      if (HashInit(&digest, kinds[i]) != kHashOk || !digesters[i].Start()) return;
      // Chunk sizes that do not divide the engines' block sizes.
      const std::size_t chunk = 40000 + 7 * i;
      for (std::size_t at = 0; at < data.size(); at += chunk)
        digesters[i].HandOver(digest, Part(data, at, std::min(chunk, data.size() - at)));
      digesters[i].WaitForAll();
      HashFinal(&digest, handedOverDigests[i]);
    });
  }
  for (std::thread& copy : copies) copy.join();
  for (std::size_t i = 0; i < kCount; ++i) {
    EXPECT_FALSE(inlineDigests[i].empty()) << kinds[i];
    EXPECT_EQ(handedOverDigests[i], inlineDigests[i]) << kinds[i];
  }
}

}  // namespace
}  // namespace mv::test

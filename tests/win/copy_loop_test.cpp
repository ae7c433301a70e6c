#include "app/fs/copy_loop_win.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/run/run_progress.h"
#include "common/handles_win.h"
#include "tests/support/file_write_win.h"
#include "tests/support/random_bytes.h"
#include "tests/support/recording_hash_state_win.h"
#include "tests/support/scripted_run_view.h"
#include "tests/support/test_clock.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

constexpr std::uint32_t kChunkBytes = 32 * 1024;

enum class Loop { Copy, ReadBack };

UniqueFileHandle Open(const std::wstring& path, DWORD access, DWORD disposition) {
  return UniqueFileHandle(CreateFileW(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition, 0, nullptr));
}

// Both loops give a file of more than one chunk to the digester's thread and
// digest a smaller one themselves. The digest takes its time over every
// chunk, so a loop that read into a chunk before its digest was done, or
// returned before the last one was, would show other bytes in the digest.
TEST(CopyLoopTest, FilesOfSeveralChunksAreDigestedOnTheWorkerAndEveryByteInOrder) {
  struct Case {
    const char* name;
    std::size_t bytes;
    bool onWorker;
  };
  const Case cases[] = {
      {"empty", 0, false},
      {"one byte", 1, false},
      {"a chunk less a byte", kChunkBytes - 1, false},
      {"exactly a chunk", kChunkBytes, false},
      {"a chunk and a byte", kChunkBytes + 1, true},
      {"five chunks and some", 5 * kChunkBytes + 77, true},
  };
  TestClock clock;
  ScriptedRunView view;
  RunState run;
  RunProgress progress{view, clock, run};
  CopyBuffer buffer;
  ChunkDigester digester;  // one for every file, as a copying thread keeps it
  const std::wstring folder = MakeTestFolder(L"copy_loop");
  const std::wstring source = folder + L"source.dat";
  const std::wstring target = folder + L"target.dat";
  for (const Loop loop : {Loop::Copy, Loop::ReadBack}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(loop == Loop::Copy ? "copy, " : "read back, ") + c.name);
      const std::string data = RandomBytes(c.bytes, 5);
      WriteFileBytes(source, data);
      RecordingHashState* recorder = nullptr;
      HashContext digest = RecordingContext(recorder, 2);
      const UniqueFileHandle in = Open(source, GENERIC_READ, OPEN_EXISTING);
      ASSERT_TRUE(in);
      const auto size = static_cast<std::int64_t>(c.bytes);
      if (loop == Loop::Copy) {
        const UniqueFileHandle out = Open(target, GENERIC_WRITE, CREATE_ALWAYS);
        ASSERT_TRUE(out);
        std::int64_t written = 0;
        TSyncError err;
        EXPECT_EQ(RunCopyLoop({in.Get(), out.Get()}, buffer.Get(kChunkBytes), size, {&digest, &digester},
                              SystemCopyIo(), progress, written, err),
                  CopyLoopEnd::Complete);
        EXPECT_EQ(written, size);
      } else {
        EXPECT_TRUE(
            RunReadBackLoop(in.Get(), buffer.Get(kChunkBytes), size, {&digest, &digester}, SystemCopyIo(), progress));
      }
      EXPECT_EQ(recorder->Bytes(), data);
      const std::set<DWORD> threads = recorder->Threads();
      if (c.bytes == 0) {
        EXPECT_TRUE(threads.empty());
      } else {
        ASSERT_EQ(threads.size(), 1u);
        EXPECT_EQ(*threads.begin() != GetCurrentThreadId(), c.onWorker);
      }
    }
  }
}

}  // namespace
}  // namespace mv::test

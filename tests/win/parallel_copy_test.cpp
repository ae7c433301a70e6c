// The file phase with several copy workers: what a run leaves (report
// entries, warning lines, counters, the two-way state) is the same as with
// one, in the plan's order; a cancel stops the copies within a chunk and
// leaves every target whole; a pause holds the workers.

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/fs/copy_io_win.h"
#include "app/fs/copy_temp_name.h"
#include "app/run/run_phases_win.h"
#include "common/handles_win.h"
#include "tests/support/file_bytes_win.h"
#include "tests/support/file_write_win.h"
#include "tests/support/random_bytes.h"
#include "tests/support/run_context_fixture_win.h"

namespace mv::test {
namespace {

using Lines = std::vector<std::wstring>;

// Sets the file's last-write time to a fixed moment, `minute` minutes after
// noon of 2 January 2026, so that two scenes built a moment apart read alike.
void SetFixedTime(const std::wstring& path, int minute) {
  SYSTEMTIME local{};
  local.wYear = 2026;
  local.wMonth = 1;
  local.wDay = 2;
  local.wHour = 12;
  local.wMinute = static_cast<WORD>(minute);
  FILETIME localTime{}, utc{};
  ASSERT_TRUE(SystemTimeToFileTime(&local, &localTime));
  ASSERT_TRUE(LocalFileTimeToFileTime(&localTime, &utc));
  UniqueFileHandle file(CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  ASSERT_TRUE(file);
  ASSERT_TRUE(SetFileTime(file.Get(), nullptr, nullptr, &utc));
}

void WriteFixed(const std::wstring& path, const std::string& bytes, int minute) {
  WriteFileBytes(path, bytes);
  SetFixedTime(path, minute);
}

// What a run left, with the job folders written as "<1>\" and "<2>\".
struct RunTrace {
  Lines report;
  Lines summary;
  bool warnings = false;
  std::vector<double> counters;
  std::uint64_t copies = 0;
  std::uint64_t bytes = 0;
  std::map<std::wstring, double> state;
  bool operator==(const RunTrace&) const = default;
};

std::wstring Neutral(const RunContextFixture& f, std::wstring text) {
  for (const auto& [folder, name] : {std::pair{f.folder1, L"<1>\\"}, std::pair{f.folder2, L"<2>\\"}}) {
    for (std::size_t at = text.find(folder); at != std::wstring::npos; at = text.find(folder, at))
      text.replace(at, folder.size(), name);
  }
  return text;
}

RunTrace TraceOf(const RunContextFixture& f, const RunContext& run) {
  const RunCounters& c = run.counters;
  RunTrace trace;
  trace.warnings = f.state.WarningsEx;
  trace.counters = {c.Dir1SyncFiles,      c.Dir2SyncFiles, c.Dir1SucceededFiles,
                    c.Dir2SucceededFiles, c.Dir1DelFiles,  c.Dir2DelFiles};
  trace.copies = run.copyCount;
  trace.bytes = run.transferredBytes;
  for (const std::wstring& line : f.state.ErrorFiles) trace.report.push_back(Neutral(f, line));
  for (const std::wstring& line : f.state.MailReport) trace.summary.push_back(Neutral(f, line));
  if (run.twoWay) {
    const TwoWayState next = StateForNextRun(run);
    for (const auto& [path, date] : next.Entries()) trace.state[Neutral(f, path)] = date;
  }
  return trace;
}

void PrintTo(const RunTrace& trace, std::ostream* os) {
  for (const Lines* lines : {&trace.report, &trace.summary}) {
    for (const std::wstring& line : *lines) *os << "\n  " << ::testing::PrintToString(line);
    *os << "\n  --";
  }
  *os << "\n  copies " << trace.copies << ", bytes " << trace.bytes << ", state entries " << trace.state.size();
}

enum class Shape { Mirror, TwoWay };

// A plan that starts with a big file and goes on with small ones of mixed
// sizes (so that later copies end first), a source another program holds (a
// failed copy in the middle), replaced and new targets, an empty file, a
// subfolder and, in a mirror, surplus files to delete between the copies.
void MakeScene(RunContextFixture& f, Shape shape) {
  f.options.Buffersize = 32;
  f.settings.verification = true;
  if (shape == Shape::TwoWay) f.MakeTwoWay(true);
  else f.settings.delOthers = true;
  WriteFixed(f.folder1 + L"a-big.bin", RandomBytes(3 << 20, 1), 1);
  const std::size_t sizes[] = {0, 1, 100, 40000, 70000, 5000, 33000, 12};
  for (std::size_t n = 0; n < std::size(sizes); ++n) {
    WriteFixed(f.folder1 + L"b" + std::to_wstring(n) + L".txt", RandomBytes(sizes[n], 10 + n), 2);
  }
  WriteFixed(f.folder2 + L"b3.txt", "old", 0);
  WriteFixed(f.folder1 + L"c-held.txt", "held", 3);
  WriteFixed(f.folder2 + L"c-surplus.txt", "surplus", 3);
  WriteFixed(f.folder1 + L"d-last.txt", "last", 4);
  CreateDirectoryW((f.folder1 + L"e").c_str(), nullptr);
  WriteFixed(f.folder1 + L"e\\f.txt", RandomBytes(90000, 5), 5);
  WriteFixed(f.folder2 + L"g-only-in-2.txt", "two", 6);
}

RunTrace RunScene(Shape shape, int workers) {
  RunContextFixture f(L"parallel-same-" + std::to_wstring(static_cast<int>(shape)) + L"-" + std::to_wstring(workers));
  MakeScene(f, shape);
  f.options.CopyWorkers = workers;
  RunContext& run = f.NewRun(shape == Shape::TwoWay ? std::optional<TwoWayState>(TwoWayState{}) : std::nullopt);
  const std::wstring held = f.folder1 + L"c-held.txt";
  UniqueFileHandle holder(CreateFileW(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  EXPECT_TRUE(holder);
  RunPhasesInOrder(run);
  holder.Reset();
  EXPECT_EQ(ReadFileBytes(f.folder2 + L"a-big.bin"), RandomBytes(3 << 20, 1));
  EXPECT_EQ(ReadFileBytes(f.folder2 + L"e\\f.txt"), RandomBytes(90000, 5));
  return TraceOf(f, run);
}

TEST(ParallelCopy, FourWorkersLeaveTheSameReportWarningsCountersAndStateAsOne) {
  for (const Shape shape : {Shape::Mirror, Shape::TwoWay}) {
    const RunTrace one = RunScene(shape, 1);
    const RunTrace four = RunScene(shape, 4);
    EXPECT_EQ(four, one) << "shape " << static_cast<int>(shape);
    // The scene did what it is for: copies entered, one failure recorded.
    EXPECT_GE(one.report.size(), 2u * 10u);
    ASSERT_EQ(one.summary.size(), 1u);
    EXPECT_NE(one.summary[0].find(L"c-held.txt"), std::wstring::npos);
    if (shape == Shape::TwoWay) {
      EXPECT_FALSE(one.state.empty());
    }
  }
}

// Reads through the system, counting them; after `actAfterReads` reads it
// calls `act` once (from whichever worker thread made that read).
class CountingIo final : public CopyIo {
 public:
  CountingIo(int actAfterReads, std::function<void()> act) : actAfter_(actAfterReads), act_(std::move(act)) {}

  bool Read(HANDLE file, void* buffer, DWORD length, DWORD& bytesRead) override {
    if (acted_) readsAfterAct_++;
    if (++reads_ == actAfter_) {
      act_();
      acted_ = true;
    }
    return SystemCopyIo().Read(file, buffer, length, bytesRead);
  }
  bool Write(HANDLE file, const void* data, DWORD length, DWORD& bytesWritten) override {
    return SystemCopyIo().Write(file, data, length, bytesWritten);
  }

  int Reads() const { return reads_; }
  int ReadsAfterAct() const { return readsAfterAct_; }

 private:
  const int actAfter_;
  std::function<void()> act_;
  std::atomic<int> reads_{0};
  std::atomic<int> readsAfterAct_{0};
  std::atomic<bool> acted_{false};
};

constexpr int kWorkers = 4;
constexpr int kBigFiles = 8;
constexpr std::size_t kBigFileBytes = 2 << 20;  // 64 chunks of 32 KB

std::wstring BigName(int n) { return L"big" + std::to_wstring(n) + L".bin"; }

// Big files in Folder 1; every other one has an old copy in Folder 2.
void MakeBigFiles(RunContextFixture& f) {
  f.options.Buffersize = 32;
  f.options.CopyWorkers = kWorkers;
  for (int n = 0; n < kBigFiles; ++n) {
    WriteFileAged(f.folder1 + BigName(n), RandomBytes(kBigFileBytes, 100 + n), 60);
    if (n % 2 == 1) WriteFileAged(f.folder2 + BigName(n), "old", 6000);
  }
}

TEST(ParallelCopy, ACancelStopsTheCopiesWithinAChunkAndLeavesEveryTargetWholeOrAsBefore) {
  RunContextFixture f(L"parallel-cancel");
  MakeBigFiles(f);
  RunContext& run = f.NewRun();
  CountingIo io(kWorkers * 4, [&f] { f.state.CancelSynchronisation = true; });
  run.copyIo = &io;
  RunFilePhase(run);

  // Each worker may have been past its check when the cancel came: one read each at most.
  EXPECT_LE(io.ReadsAfterAct(), kWorkers);
  EXPECT_LT(io.Reads(), kBigFiles * 64 / 2) << "the copies stopped part-way";
  for (int n = 0; n < kBigFiles; ++n) {
    const std::wstring target = f.folder2 + BigName(n);
    const std::string whole = RandomBytes(kBigFileBytes, 100 + n);
    if (n % 2 == 1) {
      const std::string now = ReadFileBytes(target);
      EXPECT_TRUE(now == "old" || now == whole) << n;
    } else if (PathExists(target)) {
      EXPECT_EQ(ReadFileBytes(target), whole) << n;
    }
  }
  for (const std::wstring& name : FolderNames(f.folder2)) EXPECT_FALSE(IsCopyTempName(name)) << name;
  // A copy the cancel stopped is neither a failure nor a copy entry.
  EXPECT_TRUE(f.state.MailReport.empty());
  EXPECT_EQ(run.counters.Dir2SucceededFiles, 0);
}

TEST(ParallelCopy, APauseHoldsTheWorkersUntilReleased) {
  RunContextFixture f(L"parallel-pause");
  MakeBigFiles(f);
  RunContext& run = f.NewRun();
  CountingIo io(kWorkers * 4, [&f] { f.state.PauseSynchronisation = true; });
  run.copyIo = &io;
  int pausedRounds = 0;
  int readsWhenHeld = 0;
  f.view.onMessages = [&] {
    if (!f.state.PauseSynchronisation) return;
    Sleep(5);  // the test clock does not sleep; the workers run on real time
    ++pausedRounds;
    // By the fifth round every read that was under way when the pause came has ended.
    if (pausedRounds == 5) readsWhenHeld = io.Reads();
    if (pausedRounds == 12) {
      EXPECT_EQ(io.Reads(), readsWhenHeld) << "a worker read while paused";
      EXPECT_LE(io.ReadsAfterAct(), kWorkers);
      f.state.PauseSynchronisation = false;
    }
  };
  RunFilePhase(run);

  EXPECT_EQ(pausedRounds, 12);
  EXPECT_GT(io.Reads(), readsWhenHeld);
  for (int n = 0; n < kBigFiles; ++n) {
    EXPECT_EQ(ReadFileBytes(f.folder2 + BigName(n)), RandomBytes(kBigFileBytes, 100 + n)) << n;
  }
  EXPECT_EQ(run.counters.Dir2SucceededFiles, kBigFiles);
}

}  // namespace
}  // namespace mv::test

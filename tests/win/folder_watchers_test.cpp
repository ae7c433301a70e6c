/*
 * Drives FolderWatchers against two real folders, with job settings kept in a memory registry.
 * Messages are pumped on the test thread so that reports posted by watcher threads reach onFired.
 * Each test follows the slot count and the watching count through start, the optional start pause,
 * the first change and termination. They show a burst of changes gives one report per job, an
 * unwatchable folder ends without a report, and termination is quick and drops a report not yet
 * handled. StartDwThreads rebuilds the whole set from the registry.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "app/automation/ui/folder_watchers.h"
#include "app/jobs/job_values.h"
#include "common/reg_values.h"
#include "tests/support/file_write_win.h"
#include "tests/support/memory_registry.h"
#include "tests/support/ui_test_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

using Clock = std::chrono::steady_clock;

// Watchers on folders of a test folder, recording the jobs whose change was
// reported on this thread.
class FolderWatchersTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(CreateDirectoryW(dir1_.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW(dir2_.c_str(), nullptr));
    // The callback only appends, and it runs while this thread pumps messages, so fired_ is
    // touched from this thread alone.
    ASSERT_TRUE(watchers_.Create());
    watchers_.onFired = [this](const JobName& job) { fired_.push_back(job.Text()); };
  }

  // A job watching its folders as told; its folder 1 is `dir1` when given.
  JobName WatchingJob(const std::wstring& name, bool dir1, bool dir2, const std::wstring& folder1 = L"") {
    // The name must be valid, because the optional from Make is dereferenced without a check.
    const JobName job = *JobName::Make(name);
    const RegValues v(registry_, JobKeyPath(job));
    registry_.CreateKey(v.Path());
    // An empty folder1 means dir1_. Passing a path lets a test point folder 1 elsewhere, such as
    // at a missing folder.
    v.SetText(jv::Dir1, folder1.empty() ? dir1_ : folder1);
    v.SetText(jv::Dir2, dir2_);
    v.SetBool(jv::SubDirs, true);
    // The two check flags choose which folders get a watcher: (true, true) gives two slots and
    // (true, false) gives one.
    v.SetBool(jv::DwCheckDir1, dir1);
    v.SetBool(jv::DwCheckDir2, dir2);
    return job;
  }

  // Handles messages until `done` holds or `timeoutMs` has passed; whether it holds.
  static bool PumpUntil(const std::function<bool()>& done, int timeoutMs) {
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // done is tested before the deadline on each pass, so a condition met just after the deadline
    // still returns true. Pumping repeats every 10 ms.
    while (!done()) {
      if (Clock::now() > end) return false;
      PumpMessages();
      Sleep(10);
    }
    return true;
  }
  // Handles messages for `ms`, so that started watchers reach their wait.
  static void PumpFor(int ms) { PumpUntil([] { return false; }, ms); }

  static void Touch(const std::wstring& path) { WriteFileBytes(path, "x"); }

  std::wstring root_ = MakeTestFolder(L"folder_watchers");
  std::wstring dir1_ = root_ + L"eins";
  std::wstring dir2_ = root_ + L"zwei";
  MemoryRegistry registry_;
  FolderWatchers watchers_{registry_};
  std::vector<std::wstring> fired_;
};

TEST_F(FolderWatchersTest, AChangeInEitherFolderIsReportedOnceAndEndsOnlyThatWatcher) {
  const JobName job = WatchingJob(L"Fotos", true, true);
  // The start delay is 0. StartDwThread fills the slots itself, so the count is already right
  // before the threads run.
  watchers_.StartDwThread(job, 0);
  ASSERT_EQ(watchers_.SlotCount(), 2u);
  PumpFor(300);
  EXPECT_EQ(watchers_.WatchingCount(), 2u);
  Touch(dir2_ + L"\\neu.txt");
  ASSERT_TRUE(PumpUntil([this] { return !fired_.empty(); }, 3000)) << "the change was not reported";
  // After the first report the dir2 watcher has ended, so these writes reach no watcher of that
  // folder and must add nothing.
  for (int i = 0; i < 5; ++i) Touch(dir2_ + L"\\burst" + std::to_wstring(i) + L".txt");
  PumpFor(300);
  EXPECT_EQ(fired_, std::vector<std::wstring>{L"Fotos"}) << "a burst is reported once";
  EXPECT_EQ(watchers_.WatchingCount(), 1u) << "folder 1 is still watched";
  EXPECT_EQ(watchers_.SlotCount(), 2u) << "the ended watcher stays in its slot";
}

TEST_F(FolderWatchersTest, AFolderThatCannotBeWatchedEndsItsWatcherWithoutAReport) {
  const JobName job = WatchingJob(L"Fotos", true, false, root_ + L"fehlt");
  watchers_.StartDwThread(job, 0);
  ASSERT_EQ(watchers_.SlotCount(), 1u);
  // The missing folder ends the watcher within 2000 ms. A later change in dir1_, which this job
  // does not watch, gives no report.
  EXPECT_TRUE(PumpUntil([this] { return watchers_.WatchingCount() == 0; }, 2000)) << "the watcher keeps running";
  Touch(dir1_ + L"\\neu.txt");
  PumpFor(200);
  EXPECT_TRUE(fired_.empty());
}

TEST_F(FolderWatchersTest, StoppingIsImmediateDuringThePauseAndWhileWatching) {
  const JobName pausing = WatchingJob(L"Pause", true, false);
  const JobName watching = WatchingJob(L"Wacht", false, true);
  // This job waits 60000 ms before it watches, yet it already counts as watching after 300 ms, so
  // WatchingCount includes watchers still in their start pause.
  watchers_.StartDwThread(pausing, 60000);
  watchers_.StartDwThread(watching, 0);
  PumpFor(300);
  ASSERT_EQ(watchers_.WatchingCount(), 2u);

  Clock::time_point start = Clock::now();
  watchers_.TerminateDwThread(pausing);
  // Terminating in the middle of that 60-second pause must return within 500 ms, so the pause is
  // cut short instead of waited out.
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
  EXPECT_EQ(watchers_.SlotCount(), 2u) << "a stopped watcher's slot stays, empty";
  EXPECT_EQ(watchers_.WatchingCount(), 1u);

  start = Clock::now();
  watchers_.TerminateDwThreads();
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
  // Ending one watcher leaves its slot, but TerminateDwThreads removes every slot.
  EXPECT_EQ(watchers_.SlotCount(), 0u);
  Touch(dir2_ + L"\\neu.txt");
  PumpFor(200);
  EXPECT_TRUE(fired_.empty());
}

TEST_F(FolderWatchersTest, AChangeDuringTheStartPauseIsNotDetected) {
  const JobName job = WatchingJob(L"Fotos", true, false);
  // The 1000 ms pause starts here. The write at about 200 ms falls inside it, and the 1300 ms wait
  // runs well past its end.
  watchers_.StartDwThread(job, 1000);
  PumpFor(200);
  Touch(dir1_ + L"\\waehrend.txt");
  PumpFor(1300);
  EXPECT_TRUE(fired_.empty()) << "a change within the pause was reported";
  EXPECT_EQ(watchers_.WatchingCount(), 1u);
  Touch(dir1_ + L"\\danach.txt");
  EXPECT_TRUE(PumpUntil([this] { return !fired_.empty(); }, 3000)) << "a change after the pause was not reported";
}

TEST_F(FolderWatchersTest, AReportOfAWatcherStoppedBeforeItArrivesIsDropped) {
  const JobName job = WatchingJob(L"Fotos", true, false);
  watchers_.StartDwThread(job, 0);
  PumpFor(300);
  Touch(dir1_ + L"\\neu.txt");
  // The watcher posts its report and ends; no message is handled meanwhile.
  for (int i = 0; i < 300 && watchers_.WatchingCount() != 0; ++i) Sleep(10);
  ASSERT_EQ(watchers_.WatchingCount(), 0u) << "the change was not noticed";
  // The report is already posted but not handled. Stopping the job first means pumping afterwards
  // must not reach onFired.
  watchers_.TerminateDwThread(job);
  PumpFor(200);
  EXPECT_TRUE(fired_.empty());
}

TEST_F(FolderWatchersTest, StartingAllWatchersReplacesThePreviousOnesAndSkipsRecordedChanges) {
  WatchingJob(L"A", true, true);
  const JobName fired = WatchingJob(L"B", true, false);
  // B's change is already recorded through DwCheckFired and C watches neither folder, so only A's
  // two folders get slots.
  RegValues(registry_, JobKeyPath(fired)).SetBool(jv::DwCheckFired, true);
  WatchingJob(L"C", false, false);
  watchers_.StartDwThreads();
  EXPECT_EQ(watchers_.SlotCount(), 2u);
  // A second call replaces the watchers instead of adding to them, so there are still two slots.
  watchers_.StartDwThreads();
  EXPECT_EQ(watchers_.SlotCount(), 2u);
  PumpFor(300);
  EXPECT_EQ(watchers_.WatchingCount(), 2u);
}

}  // namespace
}  // namespace mv::test

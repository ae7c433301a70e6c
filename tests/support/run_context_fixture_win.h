#pragma once
// A run's context on two real, fresh test folders, for tests of the phases
// and of whole runs. The seams are test doubles: ScriptedRunView, a clock
// whose tick moves 100 ms per read (so every pump processes messages) and
// whose time of day is the real one, an in-memory registry holding the job's
// remembered answers, and no shadow copies. Message text n is "[n]", so a
// recorded line shows which texts it was built from.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/fs/scan.h"
#include "app/run/run_context_win.h"
#include "app/run/run_progress.h"
#include "tests/support/memory_registry.h"
#include "tests/support/no_shadow_copies.h"
#include "tests/support/scripted_run_view.h"
#include "tests/support/test_clock.h"

namespace mv::test {

inline constexpr wchar_t kFixtureJobKey[] = L"Software\\KORVEX\\Mirrovantica\\Jobs\\Fixture";

// Ticks that move on 100 ms per read, also through sleeps, while Now() is
// the system's local time.
TestClockOptions SteppingTicksOnTheSystemDate();

class RunContextFixture {
 public:
  // Makes the folders "<name>\1\" and "<name>\2\" in the test folder. The
  // settings start as a one-way job from Folder 1 to Folder 2 with the
  // all-files criterion (skip equal time stamps), the two-sided scan,
  // subfolders, no deletion of surplus items, direct deletion (no recycle
  // bin), no verification and no folder attributes; the include list is "*.*".
  explicit RunContextFixture(const std::wstring& name);

  // Sets both directions, the single-sided scan (the two-way default) and
  // the given deletion setting.
  void MakeTwoWay(bool delOthers);

  // Starts a run on the folders as they are now: resets the run state (the
  // report list holds "---"), the preview lists and the run answers, builds a
  // new context from the current settings, options and filters, and scans
  // both folders into its lists as a run does (the root entry first; the
  // two-sided or the single-sided scan as the settings say). `twoWay` becomes
  // the run's two-way state.
  RunContext& NewRun(std::optional<TwoWayState> twoWay = std::nullopt);
  RunContext& Run() { return *run_; }

  // The job key's values (remembered answers).
  RegValues Job() { return RegValues(registry, kFixtureJobKey); }

  std::wstring folder1;  // with trailing backslash
  std::wstring folder2;

  MemoryRegistry registry;
  RunState state;
  ScriptedRunView view;
  TestClock clock{SteppingTicksOnTheSystemDate()};
  RunProgress pump{view, clock, state};
  LangStrings strings;
  TProgramOptions options;
  RunSettings settings;
  std::vector<std::wstring> include{L"*.*"};
  std::vector<std::wstring> exclude;
  ConflictAnswers answers{RegValues(registry, kFixtureJobKey)};
  PreviewLists preview;
  ShadowCopyState shadow;
  NoShadowCopies connector;
  // What the scans list through; null: the system's file system.
  ScanFileSystem* scanFileSystem = nullptr;

 private:
  void Scan(RunContext& run);

  std::unique_ptr<RunContext> run_;
};

// The phases after the scan in the order of a run: folder phase, file phase,
// folder deletion phase, then with the preview on its showing (the view's
// script answers through RunState::PreviewClicked; anything but Execute
// cancels) and execution, then pruning and the attribute phase. Stops where a
// run stops when it is cancelled.
void RunPhasesInOrder(RunContext& run);

// The two-way state a next run loads after `run`: its entries, dated now.
TwoWayState StateForNextRun(const RunContext& run);

// The file's facts as a run reads them (GetSyncFileInfo).
FileSideFacts FactsOf(const std::wstring& path);

// Writes the file (replacing it) and sets its last-write time to
// `secondsAgo` seconds before now; fails the calling test when it cannot.
void WriteFileAged(const std::wstring& path, const std::string& bytes, std::int64_t secondsAgo);
// Sets a file's or folder's last-write time to `secondsAgo` seconds before now.
void SetLastWriteAged(const std::wstring& path, std::int64_t secondsAgo);

// Sets a folder's creation and last-write times to `secondsAgo` seconds
// before now. Wine cannot set a creation time and reads the last-write time
// in its place, so the folder reads as created then on both.
void AgeFolder(const std::wstring& path, std::int64_t secondsAgo);

}  // namespace mv::test

// The folder scan against a bare enumeration, its memory per file and its
// growth from 100,000 to 1,000,000 files.
//
// usage: scan_bench <data folder>, where bench/run generated tree-100k-a,
// tree-100k-b (the same tree twice) and tree-1m.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/fs/scan_win.h"
#include "app/run/run_progress.h"
#include "bench/bench_report.h"
#include "bench/bench_tree.h"
#include "app/shell/silent_run_view_win.h"
#include "common/clock_win.h"
#include "common/handles_win.h"

namespace mv::bench {
namespace {

// Keeps one run state, silent view, progress pump, string table, a filter set built from "*.*" and
// the two lists alive across scans, so later rounds reuse the same objects and only the lists and
// count start over.
class ScanRig {
 public:
  // Scans the folders into fresh lists, one side each, and builds their order.
  // Returns the milliseconds taken and leaves the lists filled.
  double Scan(const std::vector<std::wstring>& folders) {
    // Emptying both lists and the count first makes each call measure a scan from nothing; without
    // it a second round would add to the earlier results and FileCount would grow round by round.
    files_.Clear();
    dirs_.Clear();
    count_ = 0;
    const double start = NowMs();
    // The first folder is scanned as Folder1 and every later one as Folder2, so the two-tree pair
    // fills both sides of the lists.
    ScanMode side = ScanMode::Folder1;
    for (const auto& folder : folders) {
      ScanRequest request{.SyncFolderNumber = side,
                          .StartPos = folder.size() + 1,
                          .filters = filters_,
                          .SubDirs = SubFolders::Include,
                          .links = LinkHandling::Follow,
                          .fileList = files_,
                          .dirList = dirs_,
                          .SyncFilesCount = count_,
                          .ErrorFiles = &state_.ErrorFiles,
                          .MailReport = &state_.MailReport};
      GetSyncFiles(folder, request, fs_, pump_, strings_);
      side = ScanMode::Folder2;
    }
    // Reading the first entry of each non-empty list stays inside the timed span, so work the
    // lists do on first access counts toward the scan's time; an empty list is skipped because
    // At(0) would have nothing to return.
    if (!files_.Empty()) files_.At(0);
    if (!dirs_.Empty()) dirs_.At(0);
    return NowMs() - start;
  }
  std::size_t FileCount() const { return files_.Count(); }
  double Counted() const { return count_; }
  // The run state outlives each Scan, since only the lists and count are cleared, so a file error
  // from any earlier round still counts here.
  bool Warned() const { return !state_.ErrorFiles.empty(); }

 private:
  // Members are built in declaration order, and view_ and pump_ take references to state_, view_
  // and clock_, so those must stay declared before them.
  RunState state_;
  SilentRunView view_{state_};
  Win32Clock clock_;
  RunProgress pump_{view_, clock_, state_};
  LangStrings strings_;
  FilterSet filters_{{L"*.*"}, {}};
  Win32ScanFileSystem fs_;
  SyncFileList files_;
  SyncDirList dirs_;
  double count_ = 0;
};

int Run(const std::wstring& data) {
  const std::vector<std::wstring> pair{data + L"tree-100k-a\\", data + L"tree-100k-b\\"};
  const std::wstring large = data + L"tree-1m\\";
  constexpr int kRounds = 3;

  // This first walk warms the trees before timing and checks that they exist; it returns 2 when it
  // finds no files.
  WalkTotals warm;
  WalkMs(pair, warm);
  if (warm.files == 0) {
    std::fprintf(stderr, "no trees in the data folder\n");
    return 2;
  }
  ScanRig rig;
  // The times start at 1e300 so the first round's value always wins the min; the best of three
  // rounds is reported.
  double walkMs = 1e300, scanMs = 1e300, oneSideMs = 1e300;
  for (int round = 0; round < kRounds; ++round) {
    WalkTotals totals;
    walkMs = std::min(walkMs, WalkMs(pair, totals));
    scanMs = std::min(scanMs, rig.Scan(pair));
    // Scanning only tree-100k-a gives the 100,000-file, one-sided time that the 1,000,000-file
    // scan is compared with.
    oneSideMs = std::min(oneSideMs, rig.Scan({pair[0]}));
  }
  // A two-sided scan taking 120 ms against a bare walk of 100 ms gives 1.2, which just meets the
  // goal.
  Report("scan_two_sided_100k_vs_bare_walk", scanMs / walkMs, Goal::AtMost, 1.2,
         "scan " + Ms(scanMs) + ", walk " + Ms(walkMs) + ", " + std::to_string(warm.files) + " files");

  WalkTotals largeTotals;
  const double largeWalkMs = WalkMs({large}, largeTotals);
  // A fresh rig is built before the first reading, so the private-bytes difference covers only
  // what the large scan leaves held; 200 MiB held for 1,000,000 files gives about 210 bytes per
  // file, under the goal of 250.
  ScanRig largeRig;
  const std::uint64_t before = PrivateBytes();
  const double largeMs = largeRig.Scan({large});
  const std::uint64_t held = PrivateBytes() - before;
  const double files = static_cast<double>(largeRig.FileCount());
  Report("scan_memory_bytes_per_file_1m", static_cast<double>(held) / files, Goal::AtMost, 250,
         std::to_string(largeRig.FileCount()) + " files, " + std::to_string(held / (1024 * 1024)) + " MiB held");
  // Ten times the files may take at most eleven times the one-sided 100k time.
  Report("scan_time_1m_vs_100k", largeMs / oneSideMs, Goal::AtMost, 11,
         "1m " + Ms(largeMs) + " (bare walk " + Ms(largeWalkMs) + "), 100k " + Ms(oneSideMs));
  // Exits with 1 when either rig recorded an error file, otherwise with 0.
  return rig.Warned() || largeRig.Warned() ? 1 : 0;
}

}  // namespace
}  // namespace mv::bench

int wmain(int argc, wchar_t** argv) { return mv::bench::Run(mv::bench::DataFolder(argc, argv)); }

// Whole runs of a job against bare system work on the same data: the first
// one-way mirror of the 100,000-file tree into an empty folder against a bare
// CopyFileW loop, with verification off and with CRC-32 verification, and
// then a run that finds nothing to do over the tree and its mirror against a
// bare walk of both trees.
//
// usage: run_bench <data folder>, where bench/run generated tree-100k-a. The
// mirror and the run's own data folder go below the data folder and are
// removed at the end.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "app/fs/scan_win.h"
#include "app/jobs/job_store.h"
#include "app/jobs/job_store_hooks_win.h"
#include "app/run/basic_run_hooks_win.h"
#include "app/run/report_files_win.h"
#include "app/run/run_driver_win.h"
#include "bench/bench_report.h"
#include "bench/bench_tree.h"
#include "bench/silent_run_view.h"
#include "common/clock_win.h"
#include "common/registry_win.h"

namespace mv::bench {
namespace {

constexpr wchar_t kJobName[] = L"Benchmark";

// One job, "Benchmark", in the benchmark prefix's registry, run through the
// whole run driver as the main program runs it (report written, log off).
class RunRig {
 public:
  explicit RunRig(const std::wstring& data) : appData_(data + L"run-bench-appdata\\") {
    RemoveFolder(appData_);
    CreateDirectoryW(appData_.c_str(), nullptr);
    options_ = DefaultProgramOptions(appData_);
    options_.Logfile = false;
    options_.ShowReport = 3;
    options_.VerificationMethod = 0;  // CRC-32
  }
  ~RunRig() { RemoveFolder(appData_); }

  // A one-way job from `from` to `to` (folders without trailing backslash)
  // that copies files whose time stamps differ, verifying copies or not.
  bool Save(const std::wstring& from, const std::wstring& to, bool verification) {
    JobDefinition job;
    job.name = kJobName;
    job.dir1 = from;
    job.dir2 = to;
    job.dirDown = true;
    job.priority = verification ? 2 : 0;
    job.showReport = 3;
    AppJobStoreHooks hooks(appData_, [](const JobName&) {}, [](const JobName&) { return 0.0; });
    const std::optional<JobName> editing = JobExists(registry_, job_) ? std::optional(job_) : std::nullopt;
    return SaveJob(registry_, hooks, job, editing, {}) == JobSaveResult::Saved;
  }

  // Milliseconds of one run of the job.
  double RunMs() {
    state_ = RunState{};
    const RunDriverDeps deps{registry_, clock_, view_,  state_, strings_,  numbers_,     options_,      scan_,
                             shadow_,   programs_, log_, hooks_, {0, 0}, appData_, appData_, SystemFolder()};
    const double start = NowMs();
    ExecuteSynchronisation(deps, job_, PreviewType::Skip);
    return NowMs() - start;
  }
  // The last run recorded a warning or was cancelled.
  bool Warned() const { return state_.WarningsEx || state_.CancelSynchronisation; }

 private:
  std::wstring appData_;
  JobName job_ = *JobName::Make(kJobName);
  Win32Registry registry_;
  Win32Clock clock_;
  SilentRunView view_;
  RunState state_;
  LangStrings strings_;
  FixedSeparatorNumberFormat numbers_{L".", L","};
  TProgramOptions options_;
  Win32ScanFileSystem scan_;
  NoShadowCopies shadow_;
  ShellProgramStarter programs_;
  AppendedLogFile log_{appData_ + L"mirrovantica.log"};
  BasicRunHooks hooks_;
};

std::wstring WithoutBackslash(std::wstring folder) {
  folder.pop_back();
  return folder;
}

int Run(const std::wstring& data) {
  const std::wstring root = data + L"tree-100k-a\\";
  Tree tree;
  if (!ListDataTree(root, tree)) return 2;
  const std::wstring mirror = data + L"run-bench-mirror\\";
  RunRig rig(data);
  // A first mirror starts from an empty target folder.
  auto firstMirrorMs = [&](bool verification) {
    RemoveFolder(mirror);
    CreateDirectoryW(mirror.c_str(), nullptr);
    if (!rig.Save(WithoutBackslash(root), WithoutBackslash(mirror), verification)) return -1.0;
    const double ms = rig.RunMs();
    return rig.Warned() ? -1.0 : ms;
  };

  // One round each: a round of 100,000 copies under Wine takes minutes.
  const double bareMs = CopyFileLoopMs(root, tree, mirror);
  const double plainMs = firstMirrorMs(false);
  const double crcMs = firstMirrorMs(true);
  // The mirror now holds the tree with its time stamps: nothing to do. A
  // walk and a run take seconds, so the better of two rounds counts.
  WalkTotals totals;
  double walkMs = 1e300, unchangedMs = 1e300;
  bool unchangedWarned = false;
  for (int round = 0; round < 2; ++round) {
    totals = {};
    walkMs = std::min(walkMs, WalkMs({root, mirror}, totals));
    unchangedMs = std::min(unchangedMs, rig.RunMs());
    unchangedWarned = unchangedWarned || rig.Warned();
  }
  RemoveFolder(mirror);
  if (bareMs <= 0 || plainMs <= 0 || crcMs <= 0 || unchangedWarned) {
    std::fprintf(stderr, "a copy or a run failed or recorded warnings\n");
    return 1;
  }
  const std::string files = std::to_string(tree.files.size()) + " files";
  Report("run_first_mirror_100k_vs_copyfile", plainMs / bareMs, Goal::AtMost, 1.1,
         "run " + Ms(plainMs) + ", CopyFileW " + Ms(bareMs) + ", " + files);
  Report("run_first_mirror_100k_crc32_vs_copyfile", crcMs / bareMs, Goal::AtMost, 1.3,
         "run with CRC-32 verification " + Ms(crcMs) + ", CopyFileW " + Ms(bareMs) + ", " + files);
  Report("run_no_change_100k_vs_bare_walk", unchangedMs / walkMs, Goal::AtMost, 1.2,
         "run " + Ms(unchangedMs) + ", walk of both trees " + Ms(walkMs) + ", " + std::to_string(totals.files) +
             " files");
  return 0;
}

}  // namespace
}  // namespace mv::bench

int wmain(int argc, wchar_t** argv) { return mv::bench::Run(mv::bench::DataFolder(argc, argv)); }

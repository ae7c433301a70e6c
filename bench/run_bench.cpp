// Whole runs of a job against bare system work on the same data: the first
// one-way mirror of a tree into an empty folder against a bare CopyFileW
// loop, with verification off and with CRC-32 verification, a run that finds
// nothing to do over two copies of the 100,000-file tree against a bare walk
// of both trees, and the same run over two copies of the 1,000,000-file tree
// against the 100,000-file one, with the memory it holds per file. The
// mirrors copy with the default four copy workers, and once more with one
// for comparison. They take the 10,000-file tree: 100,000 copies take some
// twenty minutes a round under Wine. Every kind of run is made once more, not
// timed, to report the longest interval in which it did not call the message
// pump, against the pump's 75 ms interval.
//
// usage: run_bench <data folder>, where bench/run generated tree-10k,
// tree-100k-a, tree-100k-b, tree-1m and tree-1m-b. The mirror and the run's
// own data folder go below the data folder and are removed at the end.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "app/fs/scan_win.h"
#include "app/jobs/job_store.h"
#include "app/jobs/job_store_hooks_win.h"
#include "app/shell/program_run_hooks_win.h"
#include "app/report/report_files_win.h"
#include "app/fs/path_system_win.h"
#include "app/run/run_driver_win.h"
#include "bench/bench_report.h"
#include "bench/bench_tree.h"
#include "app/shell/silent_run_view_win.h"
#include "bench/pump_gap_clock.h"
#include "common/clock_win.h"
#include "common/registry_win.h"
#include "tests/support/no_shadow_copies.h"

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
    options_.ShowReport = ReportDisplay::Never;
    options_.VerificationMethod = VerificationMethod::Crc32;
  }
  ~RunRig() { RemoveFolder(appData_); }

  // The program option CopyWorkers of the following runs.
  void SetCopyWorkers(int workers) { options_.CopyWorkers = workers; }

  // A one-way job from `from` to `to` (folders without trailing backslash)
  // that copies files whose time stamps differ, verifying copies or not.
  bool Save(const std::wstring& from, const std::wstring& to, bool verification) {
    JobDefinition job;
    job.name = kJobName;
    job.dir1 = from;
    job.dir2 = to;
    job.dirDown = true;
    job.priority = verification ? 2 : 0;
    job.showReport = ReportDisplay::Never;
    AppJobStoreHooks hooks(appData_, [](const JobName&) {}, [](const JobName&) { return 0.0; });
    const std::optional<JobName> editing = JobExists(registry_, job_) ? std::optional(job_) : std::nullopt;
    return SaveJob(registry_, hooks, job, editing, {}) == JobSaveResult::Saved;
  }

  // Milliseconds of one run of the job, on the system's clock.
  double RunMs() { return RunMsOn(systemClock_); }
  // The longest interval without a message-pump call during one run of the
  // job, negative when the run failed. This run is not timed: noting the
  // intervals costs a little on every tick read.
  double LongestPumpGapMs() {
    gapClock_.Reset();
    RunMsOn(gapClock_);
    return Warned() ? -1.0 : gapClock_.LongestGapMs();
  }
  // The last run recorded a warning or was cancelled.
  bool Warned() const { return state_.WarningsEx || state_.CancelSynchronisation; }

 private:
  double RunMsOn(Clock& clock) {
    state_ = RunState{};
    const RunDriverDeps deps{.registry = registry_,
                             .clock = clock,
                             .view = view_,
                             .state = state_,
                             .strings = strings_,
                             .numbers = numbers_,
                             .options = options_,
                             .scanFileSystem = scan_,
                             .shadowCopy = shadow_,
                             .programs = programs_,
                             .logFile = log_,
                             .hooks = hooks_,
                             .version = {0, 0},
                             .appDataDir = appData_,
                             .programDir = appData_,
                             .systemDir = GetSystemDir()};
    const double start = NowMs();
    ExecuteSynchronisation(deps, job_, PreviewType::Skip);
    return NowMs() - start;
  }

  std::wstring appData_;
  JobName job_ = *JobName::Make(kJobName);
  Win32Registry registry_;
  Win32Clock systemClock_;
  PumpGapClock gapClock_;
  RunState state_;
  SilentRunView view_{state_};
  LangStrings strings_;
  FixedSeparatorNumberFormat numbers_{L".", L","};
  TProgramOptions options_;
  Win32ScanFileSystem scan_;
  test::NoShadowCopies shadow_;
  ShellProgramStarter programs_;
  AppendedLogFile log_{appData_ + L"mirrovantica.log"};
  ProgramRunHooks hooks_{registry_, systemClock_};
};

std::wstring WithoutBackslash(std::wstring folder) {
  folder.pop_back();
  return folder;
}

std::string Files(std::uint64_t count) { return std::to_string(count) + " files"; }

// The longest interval without a pump call against the pump's interval.
void ReportPumpGap(const std::string& name, double gapMs) {
  Report(name, gapMs / static_cast<double>(kPumpIntervalMs), Goal::AtMost, 1.0,
         "longest interval without a message-pump call " + Ms(gapMs) + ", pump interval " +
             Ms(static_cast<double>(kPumpIntervalMs)));
}

// The first mirror of tree-10k against a CopyFileW loop of the same tree,
// each the better of two rounds.
bool MirrorBench(const std::wstring& data, RunRig& rig) {
  const std::wstring root = data + L"tree-10k\\";
  Tree tree;
  if (!ListDataTree(root, tree)) return false;
  const std::wstring mirror = data + L"run-bench-mirror\\";
  // Runs `measure` on a fresh mirror of the job, verifying or not; negative
  // when the job cannot be saved or `measure` fails.
  auto onFreshMirror = [&](bool verification, auto measure) {
    RemoveFolder(mirror);
    CreateDirectoryW(mirror.c_str(), nullptr);
    if (!rig.Save(WithoutBackslash(root), WithoutBackslash(mirror), verification)) return -1.0;
    return measure();
  };
  auto firstMirrorMs = [&](bool verification) {
    return onFreshMirror(verification, [&] {
      const double ms = rig.RunMs();
      return rig.Warned() ? -1.0 : ms;
    });
  };
  double bareMs = 1e300, threadedBareMs = 1e300, plainMs = 1e300, crcMs = 1e300, oneWorkerMs = 1e300;
  for (int round = 0; round < 2; ++round) {
    bareMs = std::min(bareMs, CopyFileLoopMs(root, tree, mirror));
    threadedBareMs = std::min(threadedBareMs, CopyFileLoopMs(root, tree, mirror, kDefaultCopyWorkers));
    plainMs = std::min(plainMs, firstMirrorMs(false));
    crcMs = std::min(crcMs, firstMirrorMs(true));
    rig.SetCopyWorkers(1);
    oneWorkerMs = std::min(oneWorkerMs, firstMirrorMs(false));
    rig.SetCopyWorkers(kDefaultCopyWorkers);
  }
  const double plainGapMs = onFreshMirror(false, [&] { return rig.LongestPumpGapMs(); });
  const double crcGapMs = onFreshMirror(true, [&] { return rig.LongestPumpGapMs(); });
  RemoveFolder(mirror);
  if (bareMs <= 0 || threadedBareMs <= 0 || plainMs <= 0 || crcMs <= 0 || oneWorkerMs <= 0 || plainGapMs < 0 || crcGapMs < 0) {
    std::fprintf(stderr, "a copy failed, or a mirror run failed or recorded warnings\n");
    return false;
  }
  const std::string workers = std::to_string(kDefaultCopyWorkers) + " copy workers, ";
  Report("run_first_mirror_10k_vs_copyfile", plainMs / bareMs, Goal::AtMost, 0.6,
         "run " + Ms(plainMs) + ", CopyFileW " + Ms(bareMs) + ", " + workers + Files(tree.files.size()));
  Report("run_first_mirror_10k_crc32_vs_copyfile", crcMs / bareMs, Goal::AtMost, 0.7,
         "run with CRC-32 verification " + Ms(crcMs) + ", CopyFileW " + Ms(bareMs) + ", " + workers +
             Files(tree.files.size()));
  Report("run_first_mirror_10k_one_worker_vs_copyfile", oneWorkerMs / bareMs, Goal::AtMost, 1.1,
         "run " + Ms(oneWorkerMs) + ", CopyFileW " + Ms(bareMs) + ", 1 copy worker, " + Files(tree.files.size()));
  // What the platform itself allows: the same bare loop on as many threads
  // as the run has copy workers.
  Report("copyfile_10k_threads_vs_one_thread", threadedBareMs / bareMs, Goal::AtMost, 0.6,
         "CopyFileW on " + std::to_string(kDefaultCopyWorkers) + " threads " + Ms(threadedBareMs) + ", on one " +
             Ms(bareMs) + ", " + Files(tree.files.size()));
  ReportPumpGap("run_first_mirror_10k_pump_gap", plainGapMs);
  ReportPumpGap("run_first_mirror_10k_crc32_pump_gap", crcGapMs);
  return true;
}

// A run over tree-100k-a and tree-100k-b, which hold the same files with the
// same time stamps, against a bare walk of both; the best of three rounds.
// Returns the run's milliseconds, nothing when a run failed.
std::optional<double> NoChangeBench(const std::wstring& data, RunRig& rig) {
  const std::wstring one = data + L"tree-100k-a\\";
  const std::wstring two = data + L"tree-100k-b\\";
  if (!rig.Save(WithoutBackslash(one), WithoutBackslash(two), false)) return std::nullopt;
  WalkTotals totals;
  double walkMs = 1e300, runMs = 1e300;
  for (int round = 0; round < 3; ++round) {
    totals = {};
    walkMs = std::min(walkMs, WalkMs({one, two}, totals));
    runMs = std::min(runMs, rig.RunMs());
    if (rig.Warned()) {
      std::fprintf(stderr, "the run over the two copies recorded warnings\n");
      return std::nullopt;
    }
  }
  if (totals.files == 0) {
    std::fprintf(stderr, "no tree-100k-a or tree-100k-b in the data folder\n");
    return std::nullopt;
  }
  const double gapMs = rig.LongestPumpGapMs();
  if (gapMs < 0) {
    std::fprintf(stderr, "the run over the two copies recorded warnings\n");
    return std::nullopt;
  }
  Report("run_no_change_100k_vs_bare_walk", runMs / walkMs, Goal::AtMost, 1.2,
         "run " + Ms(runMs) + ", walk of both trees " + Ms(walkMs) + ", " + Files(totals.files));
  ReportPumpGap("run_no_change_100k_pump_gap", gapMs);
  return runMs;
}

// The run over tree-1m and tree-1m-b, made alike as the 100k pair, against
// the 100k run (`smallRunMs`): the better of two timed rounds. A first
// round, untimed, measures the pump gap and the memory: the peak the process
// reaches during it minus what it held before, per file on each side. The
// process's peak is the run's as long as no earlier step held more.
bool LargeNoChangeBench(const std::wstring& data, RunRig& rig, double smallRunMs) {
  const std::wstring one = data + L"tree-1m\\";
  const std::wstring two = data + L"tree-1m-b\\";
  if (!rig.Save(WithoutBackslash(one), WithoutBackslash(two), false)) return false;
  WalkTotals totals;
  const double walkMs = WalkMs({one, two}, totals);
  if (totals.files == 0) {
    std::fprintf(stderr, "no tree-1m or tree-1m-b in the data folder\n");
    return false;
  }
  const std::uint64_t before = PrivateBytes();
  const std::uint64_t peakBefore = PeakPrivateBytes();
  const double gapMs = rig.LongestPumpGapMs();
  const std::uint64_t peak = PeakPrivateBytes();
  double runMs = 1e300;
  for (int round = 0; round < 2 && !rig.Warned(); ++round) runMs = std::min(runMs, rig.RunMs());
  if (gapMs < 0 || rig.Warned()) {
    std::fprintf(stderr, "the run over the two copies of tree-1m recorded warnings\n");
    return false;
  }
  const std::uint64_t held = peak - before;
  const std::uint64_t perSide = totals.files / 2;
  Report("run_no_change_1m_vs_100k", runMs / smallRunMs, Goal::AtMost, 11,
         "1m run " + Ms(runMs) + " (walk of both trees " + Ms(walkMs) + "), 100k run " + Ms(smallRunMs) + ", " +
             Files(perSide) + " on each side");
  const std::string heldNote = std::to_string(held / (1024 * 1024)) + " MiB held at the peak" +
                               (peak > peakBefore ? "" : " (an upper bound: an earlier step held more)");
  Report("run_no_change_1m_memory_bytes_per_file", static_cast<double>(held) / static_cast<double>(perSide),
         Goal::AtMost, 250, Files(perSide) + " on each side, " + heldNote);
  ReportPumpGap("run_no_change_1m_pump_gap", gapMs);
  return true;
}

int Run(const std::wstring& data) {
  RunRig rig(data);
  const bool mirrored = MirrorBench(data, rig);
  const std::optional<double> smallRunMs = NoChangeBench(data, rig);
  const bool large = smallRunMs && LargeNoChangeBench(data, rig, *smallRunMs);
  return mirrored && large ? 0 : 1;
}

}  // namespace
}  // namespace mv::bench

int wmain(int argc, wchar_t** argv) { return mv::bench::Run(mv::bench::DataFolder(argc, argv)); }

// Whole runs through the built main program, started as a user starts a job
// from the command line ("mirrovantica.exe /start <job> /exit"), once with its
// main window shown and once hidden in the tray (the program option
// "Minimized"): the first mirror of the 10,000-file tree and a run over the
// same tree that finds nothing to do, each shown against hidden, and the
// start-to-end time of a job over two empty folders beside the start and end
// of a bare Win32 program that opens a window.
//
// usage: program_run_bench <data folder>, where bench/run generated tree-10k.
// The program is <build>/win/bin/mirrovantica.exe beside the benchmark's own
// folder; it needs an X display (bench/run starts one). The job
// "ProgramBenchmark" is saved in the benchmark prefix's registry; the mirror
// and the empty folders go below the data folder and are removed at the end.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "app/jobs/job_store.h"
#include "app/jobs/job_store_hooks_win.h"
#include "bench/bench_report.h"
#include "bench/bench_tree.h"
#include "common/registry_win.h"

namespace mv::bench {
namespace {

constexpr wchar_t kJobName[] = L"ProgramBenchmark";
constexpr DWORD kProgramTimeoutMs = 20 * 60 * 1000;

enum class MainWindow { Shown, Hidden };

// The folder of this program, with trailing backslash.
std::wstring OwnFolder() {
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path, length);
  return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

// Milliseconds from starting `program` with `arguments` until it ended with
// exit code 0; negative when it could not start, failed or did not end.
double ProgramMs(const std::wstring& program, const std::wstring& arguments) {
  std::wstring commandLine = L"\"" + program + L"\" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  const double start = NowMs();
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    std::fprintf(stderr, "cannot start %ls (error %lu)\n", program.c_str(), GetLastError());
    return -1.0;
  }
  const bool ended = WaitForSingleObject(process.hProcess, kProgramTimeoutMs) == WAIT_OBJECT_0;
  const double ms = NowMs() - start;
  DWORD exitCode = 1;
  if (ended) GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  if (!ended || exitCode != 0) {
    std::fprintf(stderr, "%ls %ls did not end cleanly\n", program.c_str(), arguments.c_str());
    return -1.0;
  }
  return ms;
}

std::wstring WithoutBackslash(const std::wstring& folder) { return folder.substr(0, folder.size() - 1); }

// The job "ProgramBenchmark" in the prefix's registry, run by the built main
// program with its window shown or hidden.
class ProgramRig {
 public:
  explicit ProgramRig(const std::wstring& data)
      : program_(OwnFolder() + L"..\\bin\\mirrovantica.exe"), hooksData_(data + L"program-bench-store\\") {
    RemoveFolder(hooksData_);
    CreateDirectoryW(hooksData_.c_str(), nullptr);
  }
  ~ProgramRig() {
    RemoveFolder(hooksData_);
    registry_.DeleteTree(JobKeyPath(job_));
  }

  // A one-way job from `from` to `to` (folders with trailing backslash)
  // without verification and without a report shown at its end.
  bool Save(const std::wstring& from, const std::wstring& to) {
    JobDefinition job;
    job.name = kJobName;
    job.dir1 = WithoutBackslash(from);
    job.dir2 = WithoutBackslash(to);
    job.dirDown = true;
    job.priority = 0;
    job.showReport = ReportDisplay::Never;
    AppJobStoreHooks hooks(
        hooksData_, [](const JobName&) {}, [](const JobName&) { return 0.0; });
    const std::optional<JobName> editing = JobExists(registry_, job_) ? std::optional(job_) : std::nullopt;
    return SaveJob(registry_, hooks, job, editing, {}) == JobSaveResult::Saved;
  }

  // Milliseconds of "mirrovantica.exe /start ProgramBenchmark /exit", from
  // the start of the process to its end; negative when the program failed or
  // the run did not end without warnings.
  double RunMs(MainWindow window) {
    registry_.WriteDword(kProgramKey, L"Minimized", window == MainWindow::Hidden ? 1 : 0);
    registry_.DeleteValue(JobKeyPath(job_), L"Result");
    const double ms = ProgramMs(program_, std::wstring(L"/start ") + kJobName + L" /exit");
    const std::optional<std::uint32_t> result = registry_.ReadDword(JobKeyPath(job_), L"Result");
    if (ms < 0 || result != 0u) {
      std::fprintf(stderr, "the run of %ls did not end cleanly (Result %d)\n", kJobName,
                   result ? static_cast<int>(*result) : -1);
      return -1.0;
    }
    return ms;
  }

 private:
  std::wstring program_;
  std::wstring hooksData_;
  JobName job_ = *JobName::Make(kJobName);
  Win32Registry registry_;
};

// The better of `rounds` measurements; negative as soon as one fails.
template <class Measure>
double BestOf(int rounds, Measure measure) {
  double best = 1e300;
  for (int round = 0; round < rounds; ++round) {
    const double ms = measure();
    if (ms < 0) return -1.0;
    best = std::min(best, ms);
  }
  return best;
}

struct ShownAndHidden {
  double shownMs;
  double hiddenMs;
};

// The better of `rounds` measurements with the window hidden and of as many
// shown, taken in turns so that neither meets the disk's caches in a state
// of its own; negative as soon as one fails.
template <class Measure>
ShownAndHidden BestInTurns(int rounds, Measure measure) {
  ShownAndHidden best{1e300, 1e300};
  for (int round = 0; round < rounds; ++round) {
    const double hiddenMs = measure(MainWindow::Hidden);
    const double shownMs = measure(MainWindow::Shown);
    if (hiddenMs < 0 || shownMs < 0) return {-1.0, -1.0};
    best.hiddenMs = std::min(best.hiddenMs, hiddenMs);
    best.shownMs = std::min(best.shownMs, shownMs);
  }
  return best;
}

// `windowMs`: how much longer a run over two empty folders takes with the
// window shown (its creation, painting and closing), for the note.
void ReportShownVsHidden(const std::string& name, double shownMs, double hiddenMs, double windowMs,
                         const std::string& what) {
  Report(name, shownMs / hiddenMs, Goal::AtMost, 1.1,
         what + " with the window shown " + Ms(shownMs) + ", hidden " + Ms(hiddenMs) + "; an empty run takes " +
             Ms(windowMs) + " longer shown than hidden");
}

// The first mirror of tree-10k into an empty folder, then a run with nothing
// to do over the tree and its mirror; shown and hidden take turns, the better
// of three rounds each.
bool TreeRunsBench(const std::wstring& data, ProgramRig& rig, double windowMs) {
  const std::wstring root = data + L"tree-10k\\";
  Tree tree;
  if (!ListDataTree(root, tree)) return false;
  const std::wstring mirror = data + L"program-bench-mirror\\";
  if (!rig.Save(root, mirror)) return false;
  const ShownAndHidden mirrorRuns = BestInTurns(3, [&](MainWindow window) {
    RemoveFolder(mirror);
    CreateDirectoryW(mirror.c_str(), nullptr);
    return rig.RunMs(window);
  });
  const ShownAndHidden unchangedRuns =
      mirrorRuns.shownMs < 0 ? mirrorRuns : BestInTurns(3, [&](MainWindow window) { return rig.RunMs(window); });
  RemoveFolder(mirror);
  if (mirrorRuns.shownMs < 0 || unchangedRuns.shownMs < 0) return false;
  const std::string files = std::to_string(tree.files.size()) + " files";
  ReportShownVsHidden("program_first_mirror_10k_shown_vs_hidden", mirrorRuns.shownMs, mirrorRuns.hiddenMs, windowMs,
                      "first mirror of " + files);
  ReportShownVsHidden("program_no_change_10k_shown_vs_hidden", unchangedRuns.shownMs, unchangedRuns.hiddenMs,
                      windowMs, "run without changes over " + files);
  return true;
}

// A job over two empty folders, started with the window shown, against the
// bare window program; the better of three rounds each. Returns how much
// longer the empty run takes shown than hidden, nothing on a failure.
std::optional<double> EmptyRunBench(const std::wstring& data, ProgramRig& rig) {
  const std::wstring one = data + L"program-bench-empty-1\\";
  const std::wstring two = data + L"program-bench-empty-2\\";
  for (const std::wstring* folder : {&one, &two}) {
    RemoveFolder(*folder);
    CreateDirectoryW(folder->c_str(), nullptr);
  }
  const std::wstring bareWindow = OwnFolder() + L"bare_window.exe";
  const double bareMs = BestOf(3, [&] { return ProgramMs(bareWindow, L""); });
  const bool saved = rig.Save(one, two);
  const double emptyMs = saved ? BestOf(3, [&] { return rig.RunMs(MainWindow::Shown); }) : -1.0;
  const double hiddenMs = saved ? BestOf(3, [&] { return rig.RunMs(MainWindow::Hidden); }) : -1.0;
  RemoveFolder(one);
  RemoveFolder(two);
  if (bareMs < 0 || emptyMs < 0 || hiddenMs < 0) return std::nullopt;
  Report("program_empty_run_vs_bare_window", emptyMs / bareMs, Goal::AtMost, 3.0,
         "start to end of a run over two empty folders " + Ms(emptyMs) + ", bare program with a window " +
             Ms(bareMs) + ", the empty run hidden " + Ms(hiddenMs));
  return emptyMs - hiddenMs;
}

int Run(const std::wstring& data) {
  ProgramRig rig(data);
  const std::optional<double> windowMs = EmptyRunBench(data, rig);
  const bool trees = windowMs && TreeRunsBench(data, rig, *windowMs);
  return trees ? 0 : 1;
}

}  // namespace
}  // namespace mv::bench

int wmain(int argc, wchar_t** argv) { return mv::bench::Run(mv::bench::DataFolder(argc, argv)); }

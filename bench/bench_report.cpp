/*
 * Helpers the benchmarks share: a millisecond clock, the process's private memory and its peak,
 * one result line on standard output, and the data folder from the command line.
 */
#include "bench/bench_report.h"

#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <string>

namespace mv::bench {

double NowMs() {
  // The counter frequency is read once; at 10,000,000 ticks per second ticksPerMs is 10,000.
  static const double ticksPerMs = [] {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(frequency.QuadPart) / 1000.0;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / ticksPerMs;
}

namespace {

PROCESS_MEMORY_COUNTERS_EX MemoryCounters() {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof(counters);
  // The counters start zeroed, so a failed query reads as 0.
  GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof(counters));
  return counters;
}

}  // namespace

// Wine leaves the private usage at 0; its working set is the resident memory.
std::uint64_t PrivateBytes() {
  const PROCESS_MEMORY_COUNTERS_EX counters = MemoryCounters();
  return counters.PrivateUsage ? counters.PrivateUsage : counters.WorkingSetSize;
}

// The peak page-file usage is the peak of the private commit.
std::uint64_t PeakPrivateBytes() {
  const PROCESS_MEMORY_COUNTERS_EX counters = MemoryCounters();
  return counters.PrivateUsage ? counters.PeakPagefileUsage : counters.PeakWorkingSetSize;
}

void Report(const std::string& name, double measured, Goal goal, double target, const std::string& note) {
  // Each result is one line, e.g. "MEASURE start 12.345 <= 100 cold"; the flush lets a reading
  // process see it at once.
  std::printf("MEASURE %s %.3f %s %g %s\n", name.c_str(), measured, goal == Goal::AtMost ? "<=" : ">=", target,
              note.c_str());
  std::fflush(stdout);
}

// Rounds half up for non-negative times: 12.5 gives "13 ms".
std::string Ms(double ms) { return std::to_string(static_cast<long long>(ms + 0.5)) + " ms"; }

std::wstring DataFolder(int argc, wchar_t** argv) {
  std::wstring folder = argc > 1 ? argv[1] : L".\\";
  if (folder.back() != L'\\') folder += L'\\';
  return folder;
}

}  // namespace mv::bench

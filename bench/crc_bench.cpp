// CRC-32 of 1 GiB in memory, fed in the verification digest's 4 MiB pieces:
// the path the digest uses (the fastest this processor runs) against the
// system's RtlComputeCrc32, with our narrow folding path and our table path
// beside it for comparison. All four must give the same CRC.
//
// usage: crc_bench [data folder] (the bytes are generated in memory; the
// folder is not read).

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "app/fs/crc32.h"
#include "bench/bench_report.h"
#include "tests/support/system_crc32_win.h"

namespace mv::bench {
namespace {

constexpr std::size_t kTotalBytes = std::size_t{1} << 30;
constexpr std::size_t kPieceBytes = 4 * 1024 * 1024;

// Reproducible bytes that no compressor or branch predictor makes easy.
void FillPseudoRandom(std::uint8_t* bytes, std::size_t count) {
  std::uint64_t state = 0x9E3779B97F4A7C15u;
  for (std::size_t at = 0; at < count; at += sizeof state) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    std::memcpy(bytes + at, &state, std::min(sizeof state, count - at));
  }
}

struct Timing {
  double ms = 1e300;
  std::uint32_t crc = 0;
};

// The best of `rounds` passes over the bytes.
Timing TimeCrc(ChainedCrc32 step, const std::uint8_t* bytes, int rounds) {
  Timing best;
  for (int round = 0; round < rounds; ++round) {
    const double start = NowMs();
    std::uint32_t crc = 0;
    for (std::size_t at = 0; at < kTotalBytes; at += kPieceBytes) crc = step(crc, bytes + at, kPieceBytes);
    best.ms = std::min(best.ms, NowMs() - start);
    best.crc = crc;
  }
  return best;
}

double GigabytesPerSecond(const Timing& t) { return static_cast<double>(kTotalBytes) / 1e6 / t.ms; }

std::string Figure(const char* name, const Timing& t) {
  char text[96];
  std::snprintf(text, sizeof text, "%s %.2f GB/s (%.0f ms)", name, GigabytesPerSecond(t), t.ms);
  return text;
}

std::string Times(double ratio) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1fx", ratio);
  return text;
}

int CrcBench() {
  if (!test::HasSystemCrc32()) {
    std::fprintf(stderr, "ntdll has no RtlComputeCrc32\n");
    return 2;
  }
  const std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[kTotalBytes]);
  FillPseudoRandom(bytes.get(), kTotalBytes);
  const Timing ours = TimeCrc(FastestCrc32(), bytes.get(), 3);
  const Timing folded = CpuCanFoldCrc32() ? TimeCrc(&FoldedCrc32, bytes.get(), 3) : Timing{};
  const Timing table = TimeCrc(&TableCrc32, bytes.get(), 2);
  const Timing system = TimeCrc(&test::SystemCrc32, bytes.get(), 1);
  if (ours.crc != table.crc || ours.crc != system.crc || (CpuCanFoldCrc32() && folded.crc != ours.crc)) {
    std::fprintf(stderr, "the CRC-32 paths disagree: %08X %08X %08X %08X\n", ours.crc, folded.crc, table.crc,
                 system.crc);
    return 1;
  }
  const std::string path = CpuCanWideFoldCrc32() ? "512-bit folding" : CpuCanFoldCrc32() ? "folding" : "table";
  const std::string figures = Figure(("ours (" + path + ")").c_str(), ours) + ", " +
                              (CpuCanFoldCrc32() ? Figure("128-bit folding", folded) + ", " : "") +
                              Figure("table", table) + ", " + Figure("RtlComputeCrc32", system);
  Report("crc32_memory_1g_gbps", GigabytesPerSecond(ours), Goal::AtLeast, 4, figures);
  // 0.08: the 4 GB/s goal against the system routine's 0.32 GB/s on this machine.
  Report("crc32_memory_1g_vs_system", ours.ms / system.ms, Goal::AtMost, 0.08,
         "ours " + Times(system.ms / ours.ms) + " the speed of RtlComputeCrc32, table path " +
             Times(system.ms / table.ms));
  return 0;
}

}  // namespace
}  // namespace mv::bench

int wmain(int, wchar_t**) { return mv::bench::CrcBench(); }

// The file copy against bare system copies: the 100,000-file tree copied into
// an empty folder against a CopyFileW loop (without and with the CRC-32 taken
// while copying), and the 1 GiB file against a bare 1 MiB ReadFile/WriteFile
// loop, with the cost of the CRC-32 and SHA-256 taken while copying.
//
// usage: copy_bench <data folder>, where bench/run generated tree-100k-a and
// big-1g.bin. The copies go to folders below the data folder and are removed.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/fs/chunk_digester_win.h"
#include "app/fs/copy_win.h"
#include "app/run/run_progress.h"
#include "bench/bench_report.h"
#include "bench/bench_tree.h"
#include "app/shell/silent_run_view_win.h"
#include "common/clock_win.h"
#include "common/handles_win.h"
#include "tests/support/no_shadow_copies.h"

namespace mv::bench {
namespace {

class CopyRig {
 public:
  explicit CopyRig(std::int32_t buffersizeKB) { options_.Buffersize = buffersizeKB; }

  bool Copy(const std::wstring& source, const std::wstring& destination, bool createCrc, std::uint32_t kind) {
    FileCopyRequest request;
    request.Source = source;
    request.Destination = destination;
    request.CreateCRC = createCrc;
    request.HashToUse = kind;
    request.DestinationExists = false;  // the tree is copied into an empty folder, as in a first run
    FileCopyContext ctx{.progress = pump_,
                        .options = options_,
                        .shadow = shadow_,
                        .connector = connector_,
                        .strings = strings_,
                        .io = SystemCopyIo(),
                        .buffer = &buffer_,
                        .digester = &digester_};
    FileCopyResult result;
    return SynchronizeFile(request, ctx, result);
  }

 private:
  RunState state_;
  SilentRunView view_{state_};
  Win32Clock clock_;
  RunProgress pump_{view_, clock_, state_};
  TProgramOptions options_;
  ShadowCopyState shadow_;
  test::NoShadowCopies connector_;
  LangStrings strings_;
  CopyBuffer buffer_;
  ChunkDigester digester_;
};

// Milliseconds to copy the tree into a new folder, which is removed afterwards;
// negative when a copy failed.
template <class CopyOne>
double TimeTreeCopy(const std::wstring& root, const Tree& tree, const std::wstring& target, CopyOne copyOne) {
  RemoveFolder(target);
  const double start = NowMs();
  for (const auto& file : tree.files) {
    if (!copyOne(root + file, target + file)) return -1;
  }
  const double ms = NowMs() - start;
  RemoveFolder(target);
  return ms;
}

// A bare copy: 1 MiB reads and writes, nothing else.
bool BareReadWriteCopy(const std::wstring& from, const std::wstring& to) {
  UniqueFileHandle in(CreateFileW(from.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  UniqueFileHandle out(CreateFileW(to.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  if (!in || !out) return false;
  constexpr DWORD kChunk = 1024 * 1024;
  std::unique_ptr<std::uint8_t[]> buffer(new std::uint8_t[kChunk]);
  for (;;) {
    DWORD read = 0, written = 0;
    if (!ReadFile(in.Get(), buffer.get(), kChunk, &read, nullptr)) return false;
    if (read == 0) return true;
    if (!WriteFile(out.Get(), buffer.get(), read, &written, nullptr) || written != read) return false;
  }
}

template <class CopyOne>
double TimeBigCopy(const std::wstring& from, const std::wstring& to, CopyOne copyOne) {
  DeleteFileW(to.c_str());
  const double start = NowMs();
  const bool ok = copyOne(from, to);
  const double ms = NowMs() - start;
  DeleteFileW(to.c_str());
  return ok ? ms : -1;
}

int TreeBench(const std::wstring& data) {
  const std::wstring root = data + L"tree-100k-a\\";
  Tree tree;
  if (!ListDataTree(root, tree)) return 2;
  const std::wstring target = data + L"copy-bench-tree\\";
  CopyRig rig(1024);
  auto plain = [&](const std::wstring& from, const std::wstring& to) { return rig.Copy(from, to, false, kHashCrc32); };
  auto crc = [&](const std::wstring& from, const std::wstring& to) { return rig.Copy(from, to, true, kHashCrc32); };

  // One round each: a round of 100,000 copies under Wine takes minutes.
  const double bareMs = CopyFileLoopMs(root, tree, target);
  const double plainMs = TimeTreeCopy(root, tree, target, plain);
  const double crcMs = TimeTreeCopy(root, tree, target, crc);
  if (bareMs <= 0 || plainMs <= 0 || crcMs <= 0) {
    std::fprintf(stderr, "a tree copy failed\n");
    return 1;
  }
  const std::string files = std::to_string(tree.files.size()) + " files";
  Report("copy_tree_100k_vs_copyfile", plainMs / bareMs, Goal::AtMost, 1.1,
         "copy " + Ms(plainMs) + ", CopyFileW " + Ms(bareMs) + ", " + files);
  Report("copy_tree_100k_crc32_vs_copyfile", crcMs / bareMs, Goal::AtMost, 1.3,
         "copy with CRC-32 " + Ms(crcMs) + ", CopyFileW " + Ms(bareMs) + ", " + files);
  return 0;
}

int BigFileBench(const std::wstring& data) {
  const std::wstring from = data + L"big-1g.bin";
  const std::wstring to = data + L"copy-bench-big.bin";
  if (GetFileAttributesW(from.c_str()) == INVALID_FILE_ATTRIBUTES) {
    std::fprintf(stderr, "no big-1g.bin in the data folder\n");
    return 2;
  }
  CopyRig rig(1024);
  auto with = [&](bool createCrc, std::uint32_t kind) {
    return [&rig, createCrc, kind](const std::wstring& a, const std::wstring& b) {
      return rig.Copy(a, b, createCrc, kind);
    };
  };
  double bareMs = 1e300, plainMs = 1e300, crcMs = 1e300, shaMs = 1e300;
  // A copy from the page cache takes a quarter of a second: five rounds keep
  // a stray delay out of the best of them.
  for (int round = 0; round < 5; ++round) {
    bareMs = std::min(bareMs, TimeBigCopy(from, to, BareReadWriteCopy));
    plainMs = std::min(plainMs, TimeBigCopy(from, to, with(false, kHashCrc32)));
    crcMs = std::min(crcMs, TimeBigCopy(from, to, with(true, kHashCrc32)));
    shaMs = std::min(shaMs, TimeBigCopy(from, to, with(true, kHashSha256)));
  }
  if (bareMs <= 0 || plainMs <= 0 || crcMs <= 0 || shaMs <= 0) {
    std::fprintf(stderr, "a copy of the big file failed\n");
    return 1;
  }
  Report("copy_1g_throughput_vs_bare_loop", bareMs / plainMs, Goal::AtLeast, 0.95,
         "copy " + Ms(plainMs) + ", bare 1 MiB loop " + Ms(bareMs));
  Report("copy_1g_crc32_vs_no_digest", crcMs / plainMs, Goal::AtMost, 1.15,
         "with CRC-32 " + Ms(crcMs) + ", without " + Ms(plainMs));
  Report("copy_1g_sha256_vs_no_digest", shaMs / plainMs, Goal::AtMost, 1.1,
         "with SHA-256 " + Ms(shaMs) + ", without " + Ms(plainMs));
  return 0;
}

}  // namespace
}  // namespace mv::bench

int wmain(int argc, wchar_t** argv) {
  const std::wstring data = mv::bench::DataFolder(argc, argv);
  const int tree = mv::bench::TreeBench(data);
  const int big = mv::bench::BigFileBench(data);
  return std::max(tree, big);
}

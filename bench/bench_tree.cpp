/*
 * Lists the benchmark data trees, removes folders, and times two bare baselines: a CopyFileW loop
 * over a listed tree and a recursive FindFirstFileExW walk. ListTree fills a Tree that
 * CopyFileLoopMs then copies. BareWalk adds into a WalkTotals that WalkMs shares across all its
 * folders.
 */
#include "bench/bench_tree.h"

#include <windows.h>
#include <shellapi.h>

#include <atomic>
#include <cstdio>
#include <thread>

#include "app/fs/file_time_win.h"
#include "bench/bench_report.h"
#include "common/handles_win.h"

namespace mv::bench {

void ListTree(const std::wstring& root, const std::wstring& relative, Tree& tree) {
  WIN32_FIND_DATAW data;
  UniqueFindHandle find(FindFirstFileExW((root + relative + L"*").c_str(), FindExInfoBasic, &data,
                                         FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH));
  if (!find) return;
  std::vector<std::wstring> subfolders;
  do {
    const std::wstring name = data.cFileName;
    if (name == L"." || name == L"..") continue;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      subfolders.push_back(relative + name + L"\\");
    } else {
      tree.files.push_back(relative + name);
    }
  } while (FindNextFileW(find.Get(), &data));
  // Closing the search before recursing keeps only one find handle open at a time, however deep
  // the tree.
  find.Reset();
  // Each folder is appended before the recursion lists its subfolders, so parents always come
  // before their children.
  for (const auto& sub : subfolders) {
    tree.folders.push_back(sub);
    ListTree(root, sub, tree);
  }
}

bool ListDataTree(const std::wstring& root, Tree& tree) {
  ListTree(root, L"", tree);
  if (!tree.files.empty()) return true;
  std::fwprintf(stderr, L"no files in %ls\n", root.c_str());
  return false;
}

void RemoveFolder(const std::wstring& folder) {
  // SHFileOperationW wants a list ending in two NULs, and the trailing backslash is stripped
  // first; "D:\x\" becomes "D:\x" plus an added NUL, and c_str supplies the second.
  std::wstring doubleNul = folder;
  while (!doubleNul.empty() && doubleNul.back() == L'\\') doubleNul.pop_back();
  doubleNul += L'\0';
  SHFILEOPSTRUCTW op{};
  op.wFunc = FO_DELETE;
  op.pFrom = doubleNul.c_str();
  op.fFlags = FOF_NO_UI;
  SHFileOperationW(&op);
}

double CopyFileLoopMs(const std::wstring& root, const Tree& tree, const std::wstring& target, int threads) {
  RemoveFolder(target);
  CreateDirectoryW(target.c_str(), nullptr);
  std::atomic<bool> failed = false;
  auto copyEvery = [&](std::size_t first) {
    // Files are dealt out by stride: with four threads, thread 1 copies files 1, 5, 9 and so on.
    // The shared flag stops every thread after any failure.
    for (std::size_t i = first; i < tree.files.size() && !failed; i += static_cast<std::size_t>(threads)) {
      if (!CopyFileW((root + tree.files[i]).c_str(), (target + tree.files[i]).c_str(), FALSE)) failed = true;
    }
  };
  const double start = NowMs();
  // Creating the folders is inside the timed span.
  for (const auto& folder : tree.folders) CreateDirectoryW((target + folder).c_str(), nullptr);
  std::vector<std::thread> helpers;
  for (int t = 1; t < threads; ++t) helpers.emplace_back(copyEvery, static_cast<std::size_t>(t));
  copyEvery(0);
  for (std::thread& helper : helpers) helper.join();
  const double ms = NowMs() - start;
  RemoveFolder(target);
  return failed ? -1.0 : ms;
}

void BareWalk(const std::wstring& folder, WalkTotals& totals) {
  WIN32_FIND_DATAW data;
  UniqueFindHandle find(FindFirstFileExW((folder + L"*.*").c_str(), FindExInfoStandard, &data, FindExSearchNameMatch,
                                         nullptr, FIND_FIRST_EX_LARGE_FETCH));
  if (!find) return;
  std::vector<std::wstring> subfolders;
  do {
    const std::wstring_view name = data.cFileName;
    if (name == L"." || name == L"..") continue;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      subfolders.push_back(folder + data.cFileName + L"\\");
      // Folders take their last access time and files their last write time; a failed conversion
      // adds 0.
      totals.dates += FileTimeToLocalDate(data.ftLastAccessTime).value_or(0);
    } else {
      ++totals.files;
      totals.dates += FileTimeToLocalDate(data.ftLastWriteTime).value_or(0);
    }
  } while (FindNextFileW(find.Get(), &data));
  find.Reset();
  for (const auto& subfolder : subfolders) BareWalk(subfolder, totals);
}

double WalkMs(const std::vector<std::wstring>& folders, WalkTotals& totals) {
  const double start = NowMs();
  for (const auto& folder : folders) BareWalk(folder, totals);
  return NowMs() - start;
}

}  // namespace mv::bench

#pragma once
// The data trees of the benchmark programs: listing one, removing one, and
// the bare walk that a scan or a run is measured against.

#include <cstdint>
#include <string>
#include <vector>

namespace mv::bench {

// The files of a tree, relative to its root, and its folders in creation
// order (each folder before the folders inside it).
struct Tree {
  std::vector<std::wstring> folders;
  std::vector<std::wstring> files;
};

// Lists the tree below `root` (with trailing backslash) from `relative` on.
void ListTree(const std::wstring& root, const std::wstring& relative, Tree& tree);

// Lists a data tree of bench/run (`root` ends in a backslash); false, said
// on stderr, when it holds no files.
bool ListDataTree(const std::wstring& root, Tree& tree);

// Removes the folder with everything in it; a missing folder is fine.
void RemoveFolder(const std::wstring& folder);

// Milliseconds of a bare CopyFileW of every file of the tree into a new
// `target`, its folders made first as any copying tool must; the copy is
// removed afterwards. Negative when a copy failed. With more than one thread
// the files are dealt out in turn to that many threads copying at once: what
// the platform itself gains from parallel copies.
double CopyFileLoopMs(const std::wstring& root, const Tree& tree, const std::wstring& target, int threads = 1);

struct WalkTotals {
  std::uint64_t files = 0;
  double dates = 0;  // keeps the conversions from being optimised away
};

// Each folder enumerated once, recursing into its subfolders, every time
// converted to a local date as the scan converts it.
void BareWalk(const std::wstring& folder, WalkTotals& totals);

// Milliseconds of the bare walks of all the folders, one after the other.
double WalkMs(const std::vector<std::wstring>& folders, WalkTotals& totals);

}  // namespace mv::bench

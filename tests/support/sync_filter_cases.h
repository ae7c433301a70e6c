#pragma once
// The include and exclude lists the scenarios give their jobs, each with
// what it must leave out, stated on the scenarios' own paths (relative to a
// job folder) rather than worked out by the product's filter matching.

#include <string>
#include <vector>

namespace mv::test {

struct FilterCase {
  const wchar_t* name;
  std::vector<std::wstring> include;
  std::vector<std::wstring> exclude;
  // The lists leave the file out: a run neither copies nor deletes it.
  bool (*leavesOutFile)(const std::wstring& path);
  // The folder gets an entry of its own, so the folder phases may make and
  // remove it; any other folder is made only as the parent of a copied file
  // and never removed.
  bool (*managesFolder)(const std::wstring& path);
};

// The first case lists everything ("*.*" and no exclusions).
const std::vector<FilterCase>& FilterCases();

}  // namespace mv::test

#pragma once
// Real folders for the scenario tests: reading a job folder into a snapshot,
// carrying out a user's edit, and putting a folder back exactly as a snapshot
// shows it (time stamps of files and folders included).

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "tests/support/sync_scenario.h"

namespace mv::test {

// The files (bytes, last-write time, attributes) and folders below `folder`
// (which ends in a backslash); links are entered, as a scan enters them.
TreeSnapshot ReadTree(const std::wstring& folder);
PairSnapshot ReadPair(const std::wstring& folder1, const std::wstring& folder2);

// Carries the edit out in its job folder; the written file gets the edit's
// time stamp as its creation, last-access and last-write time, and its
// attributes. Fails the calling test when the file system refuses.
void ApplyEdit(const std::wstring& folder1, const std::wstring& folder2, const UserEdit& edit);

// Where the links of a job folder point: relative link path -> the full
// path of the folder it points to.
using FolderLinks = std::map<std::wstring, std::wstring, PathLess>;

// Empties `folder` and fills it from the snapshot, then sets every folder's
// time stamps, deepest first, to the snapshot's. The snapshot's links are
// made again as `links` says, and what lies behind them is emptied and
// filled too, through the link. Links found in `folder` are removed first,
// never followed.
void RestoreTree(const std::wstring& folder, const TreeSnapshot& tree, const FolderLinks& links = {});

// A single file kept aside with its bytes and last-write time.
struct SavedFile {
  std::string bytes;
  std::uint64_t writeTime = 0;
};
std::optional<SavedFile> SaveFileAside(const std::wstring& path);
// Puts the file back as saved, or deletes it when there was none.
void PutFileBack(const std::wstring& path, const std::optional<SavedFile>& saved);

}  // namespace mv::test

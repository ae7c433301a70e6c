#pragma once
// The facts of one scanned folder as the folder decisions ask for them.

#include <string>
#include <string_view>

#include "app/run/folder_decision.h"
#include "app/run/run_context_win.h"

namespace mv {

// Whether the folder `path` exists on `side`: the two-sided scan's flag when
// it is set, else a directory test made now. The flags tell what the scan
// saw; a folder that a copy of this run created (with its parents) is only
// found by the test.
bool FolderPresent(const RunContext& run, const TSyncDirEntry& entry, const std::wstring& path, FolderSide side);

// The folder with key `key` (relative to the job folders, ending with a
// backslash; empty for the job folders themselves).
class RunFolderProbe final : public FolderProbe {
 public:
  RunFolderProbe(const RunContext& run, std::wstring_view key, TSyncDirEntry& entry);

  bool Exists(FolderSide side) override;
  // GetFileAttributes of the folder: all bits set when it does not exist.
  std::uint32_t Attributes(FolderSide side) override;
  double CreationDate(FolderSide side) override;
  // The job's filters leave the folder on that side out (include list checked too).
  bool Filtered(FolderSide side) override;

  // The folder's full path on a side, ending with a backslash.
  const std::wstring& Path(FolderSide side) const { return side == FolderSide::One ? path1_ : path2_; }
  TSyncDirEntry& Entry() { return entry_; }

 private:
  const RunContext& run_;
  TSyncDirEntry& entry_;
  std::wstring path1_;
  std::wstring path2_;
};

}  // namespace mv

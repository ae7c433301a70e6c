/*
 * Answers a folder decision's questions about one key on both sides. Each side's path is its job
 * folder plus the key, and existence, attributes, creation date and filter state are read when
 * asked.
 */
#include "app/run/folder_probe_win.h"

#include <windows.h>

#include "app/fs/path_system_win.h"
#include "app/fs/scan_win.h"
#include "common/path_text.h"

namespace mv {

bool FolderPresent(const RunContext& run, const TSyncDirEntry& entry, const std::wstring& path, FolderSide side) {
  // A set scan flag answers yes at once; an unset one still falls through to the disk test.
  if (run.settings.twoSidedScan && (side == FolderSide::One ? entry.Found1 : entry.Found2)) return true;
  return DirExists(path);
}

RunFolderProbe::RunFolderProbe(const RunContext& run, std::wstring_view key, TSyncDirEntry& entry)
    : run_(run),
      entry_(entry),
      path1_(run.settings.folder1 + std::wstring(key)),
      path2_(run.settings.folder2 + std::wstring(key)) {}

bool RunFolderProbe::Exists(FolderSide side) { return FolderPresent(run_, entry_, Path(side), side); }

std::uint32_t RunFolderProbe::Attributes(FolderSide side) {
  // The stored path ends with a backslash, which is removed before the attribute call.
  return GetFileAttributesW(WithoutTrailingBackslash(Path(side)).c_str());
}

double RunFolderProbe::CreationDate(FolderSide side) { return GetDirCreationDate(Path(side)); }

bool RunFolderProbe::Filtered(FolderSide side) {
  return IsFiltered(Path(side), run_.filters, FilterItem::Folder, IncludeCheck::Check);
}

}  // namespace mv

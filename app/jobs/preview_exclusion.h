#pragma once
// Exclude filters added from the preview's lists: the selected entries'
// paths, made relative to the job folder that holds them, go into the job's
// exclude list.

#include <string>
#include <vector>

#include "app/jobs/job_name.h"
#include "common/registry.h"

namespace mv {

enum class PreviewExclusion {
  File,        // the relative file path
  Folder,      // the relative folder path + "*.*" (a file gives its folder)
  FolderTree,  // the relative folder path + "*"
};

// The path's part after Folder 1, or else after Folder 2 (both with a
// trailing backslash, found case-insensitively), starting with that folder's
// trailing backslash. Empty when the path lies in neither folder.
std::wstring PathRelativeToJobFolder(const std::wstring& path, const std::wstring& folder1,
                                     const std::wstring& folder2);

// The entries the command writes for the selected paths, in order (a detail
// row of the preview passes its entry's path). File
// exclusion stops at the first path that is a folder (ends with a
// backslash); a path in neither folder contributes nothing.
std::vector<std::wstring> PreviewExcludeEntries(PreviewExclusion kind, const std::vector<std::wstring>& paths,
                                                const std::wstring& folder1, const std::wstring& folder2);

// Writes those entries into the job's exclude list (creating it), reading the
// folders from "Dir1" and "Dir2". An entry that cannot be written is skipped.
// Returns the number of entries written.
int ExcludeFromPreview(Registry& reg, const JobName& job, PreviewExclusion kind,
                       const std::vector<std::wstring>& paths);

}  // namespace mv

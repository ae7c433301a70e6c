#pragma once
// The preview's "Filter hinzufügen" commands: the preview panel hands the
// paths of the selected entries to a hook that the job list fills, which adds
// the exclusions to the job's filters.

#include <functional>
#include <string>
#include <vector>

namespace mv {

enum class PreviewExclusion {
  File,                 // "Datei ausschließen"
  Folder,               // "Ordner ausschließen"
  FolderAndSubfolders,  // "Ordner && Unterordner ausschließen"
};

// `paths` are the row texts of the selected entries in list order (a
// selected detail row stands for its entry, each entry once); `jobName` is the
// job whose preview is shown.
using PreviewExcludeHook =
    std::function<void(PreviewExclusion kind, const std::wstring& jobName, const std::vector<std::wstring>& paths)>;

}  // namespace mv

/*
 * Turns paths picked in a preview into exclude-filter entries of a job. Each path is made relative
 * to whichever job folder it lies in. It then becomes a file entry, a folder mask or a folder-tree
 * mask, and each entry is added to the job's exclude list.
 */
#include "app/jobs/preview_exclusion.h"

#include <optional>

#include "app/jobs/job_filters.h"
#include "app/jobs/job_values.h"
#include "common/path_text.h"
#include "common/reg_values.h"
#include "common/text_fold.h"

namespace mv {

namespace {

// The relative part after `folder` (with its trailing backslash), or nothing.
std::optional<std::wstring> AfterFolder(const std::wstring& upperPath, const std::wstring& path,
                                        const std::wstring& folder) {
  // An empty folder setting would be "found" everywhere.
  if (folder.empty()) return std::nullopt;
  // The folder may match anywhere in the path, not only at its start, and both sides are
  // upper-cased the way the registry compares names.
  const std::size_t at = upperPath.find(RegistryUpper(folder));
  if (at == std::wstring::npos) return std::nullopt;
  return path.substr(at + folder.size() - 1);
}

// Keeps everything up to and including the last backslash, so \b\c.txt gives \b\.
std::wstring FolderOf(const std::wstring& relative) { return relative.substr(0, relative.rfind(L'\\') + 1); }

}  // namespace

std::wstring PathRelativeToJobFolder(const std::wstring& path, const std::wstring& folder1,
                                     const std::wstring& folder2) {
  const std::wstring upperPath = RegistryUpper(path);
  if (auto relative = AfterFolder(upperPath, path, folder1)) return *relative;
  return AfterFolder(upperPath, path, folder2).value_or(L"");
}

std::vector<std::wstring> PreviewExcludeEntries(PreviewExclusion kind, const std::vector<std::wstring>& paths,
                                                const std::wstring& folder1, const std::wstring& folder2) {
  std::vector<std::wstring> entries;
  for (const std::wstring& path : paths) {
    const bool isFolder = !path.empty() && path.back() == L'\\';
    // For file exclusions, the first folder path ends the loop, so it and every path after it
    // produce no entry.
    if (kind == PreviewExclusion::File && isFolder) break;
    const std::wstring relative = PathRelativeToJobFolder(path, folder1, folder2);
    // A path in neither job folder yields empty text and adds no entry.
    if (relative.empty()) continue;
    switch (kind) {
      case PreviewExclusion::File:
        entries.push_back(relative);
        break;
      case PreviewExclusion::Folder:
        entries.push_back(FolderOf(relative) + L"*.*");
        break;
      case PreviewExclusion::FolderTree:
        entries.push_back(FolderOf(relative) + L"*");
        break;
    }
  }
  return entries;
}

int ExcludeFromPreview(Registry& reg, const JobName& job, PreviewExclusion kind,
                       const std::vector<std::wstring>& paths) {
  const RegValues values(reg, JobKeyPath(job));
  const std::wstring folder1 = WithTrailingBackslash(values.TextOr(jv::Dir1));
  const std::wstring folder2 = WithTrailingBackslash(values.TextOr(jv::Dir2));
  int written = 0;
  for (const std::wstring& entry : PreviewExcludeEntries(kind, paths, folder1, folder2)) {
    // Entries are added one at a time, and only those AddFilterEntries accepts are counted.
    if (AddFilterEntries(reg, job, FilterList::Exclude, {entry})) ++written;
  }
  return written;
}

}  // namespace mv

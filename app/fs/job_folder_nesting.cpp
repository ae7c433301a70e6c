#include "app/fs/job_folder_nesting.h"

#include <algorithm>
#include <string>

#include "app/fs/path_forms.h"
#include "common/path_text.h"
#include "common/text_fold.h"

namespace mv {
namespace {

// Upper case first, so that the prefixes are found however they are written.
std::wstring ComparableForm(std::wstring_view folder) {
  std::wstring upper = RegistryUpper(folder);
  std::replace(upper.begin(), upper.end(), L'/', L'\\');
  return WithTrailingBackslash(RemoveLongPathPrefix(upper));
}

}  // namespace

FolderNesting CompareJobFolders(std::wstring_view folder1, std::wstring_view folder2) {
  if (folder1.empty() || folder2.empty()) return FolderNesting::Apart;
  const std::wstring one = ComparableForm(folder1);
  const std::wstring two = ComparableForm(folder2);
  // Both end in a backslash, so a prefix is always a whole folder, never
  // part of a name ("D:\B\" is not in "D:\BB\").
  if (one == two) return FolderNesting::Same;
  if (two.starts_with(one)) return FolderNesting::SecondInsideFirst;
  if (one.starts_with(two)) return FolderNesting::FirstInsideSecond;
  return FolderNesting::Apart;
}

}  // namespace mv

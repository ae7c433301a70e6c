#include <algorithm>

#include "app/jobs/job_filters.h"
#include "app/jobs/preview_exclusion.h"
#include "app/report/report_view.h"
#include "common/path_text.h"
#include "common/text_fold.h"

namespace mv {
namespace {

bool Contains(const std::vector<std::wstring>& names, const std::wstring& name) {
  return std::any_of(names.begin(), names.end(),
                     [&](const std::wstring& other) { return RegistryNamesEqual(other, name); });
}

}  // namespace

std::vector<std::wstring> ExcludeValuesOf(const std::wstring& folder1, const std::wstring& folder2,
                                          const std::vector<std::wstring>& failedFiles) {
  // With the backslash that follows a folder in the paths below it, so that
  // "C:\Data" does not match "C:\Database\x"; an empty folder matches nothing.
  const std::wstring dir1 = WithTrailingBackslash(folder1);
  const std::wstring dir2 = WithTrailingBackslash(folder2);
  std::vector<std::wstring> values;
  for (const std::wstring& path : failedFiles) {
    std::wstring value = PathRelativeToJobFolder(path, dir1, dir2);
    if (!value.empty() && !Contains(values, value)) values.push_back(std::move(value));
  }
  return values;
}

bool AddFailedFilesToExclude(Registry& reg, std::wstring_view jobName, const std::wstring& folder1,
                             const std::wstring& folder2, const std::vector<std::wstring>& failedFiles) {
  const std::optional<JobName> job = JobName::FromKeyName(jobName);
  // A job deleted since the run keeps no key; the filter would make a stray one.
  if (!job || !reg.KeyExists(JobKeyPath(*job))) return false;
  const std::wstring key = FilterKeyPath(*job, FilterList::Exclude);
  std::vector<std::wstring> newValues;
  for (std::wstring& value : ExcludeValuesOf(folder1, folder2, failedFiles)) {
    if (!reg.ValueExists(key, value)) newValues.push_back(std::move(value));
  }
  return AddFilterEntries(reg, *job, FilterList::Exclude, newValues);
}

}  // namespace mv

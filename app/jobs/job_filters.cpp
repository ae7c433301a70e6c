/*
 * Stores each job's include and exclude masks as value names under its Filters key, and converts
 * the old single-string Filter/FilterType pair into that form. WriteFilterList deletes the list's
 * key tree before AddFilterEntries writes the new entries; AddFilterEntries on its own keeps the
 * entries already there. The legacy pair is split at semicolons.
 */
#include "app/jobs/job_filters.h"

#include "app/jobs/job_values.h"
#include "common/reg_values.h"

namespace mv {
namespace {

// Empty pieces are kept: "a;;b;" gives "a", "", "b", "". AddFilterEntries skips them later.
std::vector<std::wstring> SplitAtSemicolons(const std::wstring& text) {
  std::vector<std::wstring> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(L';', start);
    parts.push_back(text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
    if (end == std::wstring::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

std::wstring FilterKeyPath(const JobName& job, FilterList list) {
  return RegPath(RegPath(JobKeyPath(job), L"Filters"), list == FilterList::Include ? L"Include" : L"Exclude");
}

std::vector<std::wstring> ReadFilterList(Registry& reg, const JobName& job, FilterList list) {
  const std::wstring path = FilterKeyPath(job, list);
  // Only a missing Include key means everything; an Include key that exists but holds no values
  // reads as no entries.
  if (list == FilterList::Include && !reg.KeyExists(path)) return {kIncludeAllMask};
  return reg.ValueNames(path);
}

bool AddFilterEntries(Registry& reg, const JobName& job, FilterList list, const std::vector<std::wstring>& entries) {
  const std::wstring path = FilterKeyPath(job, list);
  if (!reg.CreateKey(path)) return false;
  for (const std::wstring& entry : entries) {
    if (entry.empty()) continue;
    if (!reg.WriteText(path, entry, L"")) return false;
  }
  return true;
}

bool WriteFilterList(Registry& reg, const JobName& job, FilterList list, const std::vector<std::wstring>& entries) {
  // AddFilterEntries creates the key again, so an empty list leaves an empty key, and for Include
  // that reads as no entries.
  return reg.DeleteTree(FilterKeyPath(job, list)) && AddFilterEntries(reg, job, list, entries);
}

bool MigrateLegacyFilters(Registry& reg, const JobName& job) {
  const RegValues v(reg, JobKeyPath(job));
  if (!v.Exists(jv::LegacyFilter) || !v.Exists(jv::LegacyFilterType)) return false;
  const std::wstring filter = v.TextOr(jv::LegacyFilter);
  const std::int32_t type = v.IntOr(jv::LegacyFilterType, 0);
  // Type 1 makes the masks the include list and empties the exclude list. Any other non-zero type
  // includes all and adds the masks to the exclude list. An empty filter or type 0 only deletes
  // the two values.
  if (!filter.empty() && type != 0) {
    const std::vector<std::wstring> masks = SplitAtSemicolons(filter);
    if (type == 1) {
      WriteFilterList(reg, job, FilterList::Include, masks);
      WriteFilterList(reg, job, FilterList::Exclude, {});
    } else {
      WriteFilterList(reg, job, FilterList::Include, {kIncludeAllMask});
      AddFilterEntries(reg, job, FilterList::Exclude, masks);
    }
  }
  v.Delete(jv::LegacyFilter);
  v.Delete(jv::LegacyFilterType);
  return true;
}

}  // namespace mv

#pragma once
// A job's include and exclude lists: one REG_SZ value per entry below
// "Filters\Include" and "Filters\Exclude", the entry being the value NAME and
// the data empty. Entries that differ only in letter case are one entry.

#include <string>
#include <vector>

#include "app/jobs/job_name.h"
#include "common/registry.h"

namespace mv {

enum class FilterList { Include, Exclude };

// What a job without an Include key includes.
inline constexpr wchar_t kIncludeAllMask[] = L"*.*";

std::wstring FilterKeyPath(const JobName& job, FilterList list);

// The entries in the registry's order (which carries no meaning). A missing
// Include key reads as the single entry "*.*", a missing Exclude key as none.
std::vector<std::wstring> ReadFilterList(Registry& reg, const JobName& job, FilterList list);
// Replaces the list. Empty entries are skipped: they would name the key's
// default value. False when a write fails.
bool WriteFilterList(Registry& reg, const JobName& job, FilterList list, const std::vector<std::wstring>& entries);
// Adds entries to the list, keeping what is there (creates the key if needed).
bool AddFilterEntries(Registry& reg, const JobName& job, FilterList list, const std::vector<std::wstring>& entries);

// Converts the legacy "Filter"/"FilterType" pair of a job that has both into
// filter lists and deletes the two values. Returns true when the job had them.
bool MigrateLegacyFilters(Registry& reg, const JobName& job);

}  // namespace mv

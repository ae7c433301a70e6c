/*
 * Edits the filter page's include and exclude lists. AddFilterEntry applies the duplicate test,
 * PickedFilterEntry turns a picked path into a mask relative to a job folder, and
 * OutsideJobFoldersWarning gives the text for a pick outside both folders. RemoveFilterEntries and
 * EditFilterEntry shrink or change a list and keep the include list from being empty.
 */
#include "app/jobs/filter_list_edit.h"

#include <algorithm>
#include <functional>

#include "app/fs/path_forms.h"
#include "app/jobs/preview_exclusion.h"
#include "common/messages.h"
#include "common/path_text.h"

namespace mv {

bool AddFilterEntry(SyncFilterLists& lists, int shownTabIndex, const std::wstring& entry, DuplicateTest test) {
  // A case-insensitive add is left to AddSyncFilter; only the exact test is done here.
  if (test == DuplicateTest::IgnoreCase) return AddSyncFilter(lists, shownTabIndex, entry);
  if (entry.empty()) return false;
  // Any tab index other than kIncludeTab goes to the exclude list.
  std::vector<std::wstring>& shown = shownTabIndex == kIncludeTab ? lists.include : lists.exclude;
  if (std::ranges::find(shown, entry) != shown.end()) return false;
  shown.push_back(entry);
  return true;
}

std::optional<std::wstring> TempFolderMask(const std::wstring& folder) {
  if (folder.empty()) return std::nullopt;
  return WithTrailingBackslash(folder) + L"*";
}

std::optional<std::wstring> PickedFilterEntry(PickedItem item, const std::wstring& path, const std::wstring& folder1,
                                              const std::wstring& folder2) {
  // Compared in the extended form on both sides: a full path in that form
  // can hold a job folder only at its start, since "?" and ":" cannot occur
  // in a name, so finding the folder is the prefix test.
  const auto extended = [](const std::wstring& folder) {
    return folder.empty() ? folder : AddLongPathPrefix(WithTrailingBackslash(folder));
  };
  // A folder gets its trailing backslash before the comparison, so its entry ends with "\*".
  const std::wstring picked = item == PickedItem::Folder ? WithTrailingBackslash(path) : path;
  const std::wstring relative = PathRelativeToJobFolder(AddLongPathPrefix(picked), extended(folder1), extended(folder2));
  // An empty relative path stands for a pick that lies in neither job folder.
  if (relative.empty()) return std::nullopt;
  return item == PickedItem::Folder ? relative + L"*" : relative;
}

std::wstring OutsideJobFoldersWarning(const LangStrings& strings, PickedItem item) {
  if (item == PickedItem::File) {
    return strings.Str(Msg::FileOutsideJobFolders) + L"\r\n" + strings.Str(Msg::ChooseFileInsideJobFolders);
  }
  return strings.Str(Msg::FolderOutsideJobFolders) + L"\r\n" + strings.Str(Msg::ChooseFolderInsideJobFolders);
}

void RemoveFilterEntries(std::vector<std::wstring>& entries, FilterList list, const std::vector<std::size_t>& indices) {
  // Erasing from the highest index down keeps the lower indices valid, and dropping duplicates
  // stops a repeated index from erasing a second entry; {1,3,1} erases 3, then 1.
  std::vector<std::size_t> fromLast = indices;
  std::sort(fromLast.begin(), fromLast.end(), std::greater<>());
  fromLast.erase(std::unique(fromLast.begin(), fromLast.end()), fromLast.end());
  for (const std::size_t index : fromLast) {
    if (index < entries.size()) entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
  }
  // An include list that ends up empty falls back to the match-all mask.
  if (list == FilterList::Include && entries.empty()) entries.push_back(kIncludeAllMask);
}

void EditFilterEntry(std::vector<std::wstring>& entries, FilterList list, std::size_t index, const std::wstring& text) {
  if (index >= entries.size()) return;
  if (!text.empty()) {
    entries[index] = text;
    return;
  }
  RemoveFilterEntries(entries, list, {index});
}

}  // namespace mv

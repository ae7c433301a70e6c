/*
 * Keeps the preview's three entry lists and a running count of checked file entries. Every Add
 * method builds an entry and passes it through Add, which counts file entries as they arrive.
 * SetChecked is the only place that changes a check state, so the two bulk methods go through it
 * and the count stays right. Folder entries never touch the count.
 */
#include "app/run/preview_lists.h"

#include <algorithm>
#include <utility>

#include "common/text_fold.h"

namespace mv {

namespace {

// Only file entries count toward checkedCount_. Folders to create or remove are shown but never
// counted.
bool IsFileEntry(const PreviewEntry& entry) {
  return entry.kind == PreviewEntryKind::FileToCopy || entry.kind == PreviewEntryKind::FileToDelete;
}

}  // namespace

bool IsFolderEntryText(const std::wstring& text) { return !text.empty() && text.back() == L'\\'; }

void PreviewLists::Clear() {
  for (auto& list : lists_) list.clear();
  checkedCount_ = 0;
}

void PreviewLists::Add(PreviewList list, PreviewEntry entry) {
  // New entries are checked by default, so each added file entry raises the count by one.
  if (IsFileEntry(entry)) checkedCount_ += 1;
  lists_[static_cast<int>(list)].push_back(std::move(entry));
}

void PreviewLists::AddFolderToCreate(const std::wstring& target, const std::wstring& source, int tag) {
  PreviewEntry entry;
  entry.kind = PreviewEntryKind::FolderToCreate;
  entry.text = target;
  entry.source = source;
  entry.tag = tag;
  Add(PreviewList::New, std::move(entry));
}

void PreviewLists::AddFileToCopy(const std::wstring& target, const std::wstring& source, int tag, bool targetExists,
                                 const std::wstring& targetDetail, const std::wstring& sourceDetail,
                                 std::optional<PlannedFiles> planned) {
  PreviewEntry entry;
  entry.kind = PreviewEntryKind::FileToCopy;
  entry.text = target;
  entry.source = source;
  entry.tag = tag;
  entry.hasDetail = true;
  entry.detailText = targetDetail;
  entry.detailSource = sourceDetail;
  entry.planned = planned;
  // A copy whose target exists lands in Edit, otherwise in New. Both kinds of copy still carry a
  // detail row.
  Add(targetExists ? PreviewList::Edit : PreviewList::New, std::move(entry));
}

void PreviewLists::AddFileToDelete(const std::wstring& path, int tag, const std::wstring& detail,
                                   std::optional<PlannedFiles> planned) {
  PreviewEntry entry;
  entry.kind = PreviewEntryKind::FileToDelete;
  entry.text = path;
  entry.tag = tag;
  entry.hasDetail = true;
  entry.detailText = detail;
  entry.planned = planned;
  Add(PreviewList::Delete, std::move(entry));
}

void PreviewLists::AddFolderToRemove(const std::wstring& path, int tag) {
  PreviewEntry entry;
  entry.kind = PreviewEntryKind::FolderToRemove;
  entry.text = path;
  entry.tag = tag;
  Add(PreviewList::Delete, std::move(entry));
}

const std::vector<PreviewEntry>& PreviewLists::Entries(PreviewList list) const {
  return lists_[static_cast<int>(list)];
}

void PreviewLists::SortByText() {
  for (auto& list : lists_) {
    // A stable sort keeps entries with equal texts in the order they were added. The detail texts
    // are fields of the entry, so they move with it.
    std::stable_sort(list.begin(), list.end(),
                     [](const PreviewEntry& a, const PreviewEntry& b) { return RegistryNameLess(a.text, b.text); });
  }
}

void PreviewLists::SetChecked(PreviewList list, std::size_t index, bool checked) {
  auto& entries = lists_[static_cast<int>(list)];
  // An index past the end is ignored and leaves the count unchanged.
  if (index >= entries.size()) return;
  PreviewEntry& entry = entries[index];
  // Returning here when the state already matches stops repeated calls from moving the count
  // twice.
  if (entry.checked == checked) return;
  entry.checked = checked;
  if (IsFileEntry(entry)) checkedCount_ += checked ? 1 : -1;
}

void PreviewLists::SetAllChecked(PreviewList list, bool checked) {
  // Each entry goes through SetChecked, so only entries that actually change move the count.
  for (std::size_t i = 0; i < lists_[static_cast<int>(list)].size(); ++i) SetChecked(list, i, checked);
}

void PreviewLists::InvertChecks(PreviewList list) {
  auto& entries = lists_[static_cast<int>(list)];
  // The new state is read from the entry before it is flipped. Unchecking two checked file entries
  // lowers the count by 2.
  for (std::size_t i = 0; i < entries.size(); ++i) SetChecked(list, i, !entries[i].checked);
}

int PreviewLists::Count(PreviewList list) const { return static_cast<int>(lists_[static_cast<int>(list)].size()); }

std::size_t PreviewLists::RowCount() const {
  std::size_t rows = 0;
  for (const auto& list : lists_) {
    // An entry with a detail row takes two rows. For example, three entries of which two have
    // details give 5 rows.
    for (const PreviewEntry& entry : list) rows += entry.hasDetail ? 2 : 1;
  }
  return rows;
}

}  // namespace mv

/*
 * Keeps the job list as a flat vector of entries, each holding its group's index, beside a vector
 * of groups with a header and a collapsed flag. Add keeps the entries of one group next to each
 * other. Sort orders groups by header and entries within a group by compare_, renumbering the
 * group indices. Rows, Selected and the selection helpers walk the groups in order, so their
 * results follow group order.
 */
#include "app/jobs/job_list_model.h"

#include <algorithm>
#include <numeric>

#include "common/text_fold.h"

namespace mv {

int CompareCaptionsPlain(const std::wstring& a, const std::wstring& b) {
  // Both captions are upper-cased with RegistryUpper before comparing, so letter case does not
  // change the order.
  const std::wstring upperA = RegistryUpper(a);
  const std::wstring upperB = RegistryUpper(b);
  return upperA.compare(upperB);
}

void JobListModel::Clear() {
  entries_.clear();
  groups_.clear();
}

std::size_t JobListModel::GroupNamed(const std::wstring& header, bool collapsedWhenNew) {
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    // Headers must match exactly, letter case included; the collapsed flag is used only when the
    // group is created here.
    if (groups_[i].header == header) return i;
  }
  groups_.push_back({header, collapsedWhenNew});
  return groups_.size() - 1;
}

std::size_t JobListModel::Add(const std::wstring& caption, std::size_t group) {
  JobListEntry entry;
  entry.caption = caption;
  entry.group = group;
  // Placed after the last entry of its group, so entries stay group by group.
  auto at = entries_.end();
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    // When the group has no entry yet, at stays at end() and the entry is appended. Example: with
    // groups 0, 0, 1, a new entry for group 0 is inserted at index 2.
    if (it->group == group) at = it + 1;
  }
  const auto inserted = entries_.insert(at, std::move(entry));
  return static_cast<std::size_t>(inserted - entries_.begin());
}

void JobListModel::Remove(std::size_t entry) { entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(entry)); }

void JobListModel::MoveToGroup(std::size_t entry, std::size_t group) {
  // The copy keeps the status, outcome and selection, which Add would reset; it overwrites the
  // fresh entry that Add returns.
  JobListEntry moved = entries_[entry];
  Remove(entry);
  const std::size_t index = Add(moved.caption, group);
  moved.group = group;
  entries_[index] = std::move(moved);
}

void JobListModel::Sort() {
  std::vector<std::size_t> order(groups_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
    return RegistryNameLess(groups_[a].header, groups_[b].header);
  });
  // rank maps an old group index to its new one: if order is {2,0,1}, rank becomes {1,2,0}.
  std::vector<std::size_t> rank(groups_.size());
  std::vector<JobListGroup> sortedGroups;
  for (std::size_t i = 0; i < order.size(); ++i) {
    rank[order[i]] = i;
    sortedGroups.push_back(groups_[order[i]]);
  }
  groups_ = std::move(sortedGroups);
  for (JobListEntry& entry : entries_) entry.group = rank[entry.group];
  std::stable_sort(entries_.begin(), entries_.end(), [this](const JobListEntry& a, const JobListEntry& b) {
    if (a.group != b.group) return a.group < b.group;
    return compare_(a.caption, b.caption) < 0;
  });
}

std::optional<std::size_t> JobListModel::Find(const std::wstring& caption) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].caption == caption) return i;
  }
  return std::nullopt;
}

std::vector<JobListRow> JobListModel::Rows() const {
  std::vector<JobListRow> rows;
  for (std::size_t g = 0; g < groups_.size(); ++g) {
    bool headerShown = false;
    for (std::size_t e = 0; e < entries_.size(); ++e) {
      if (entries_[e].group != g) continue;
      // A group with no entries gets no header row; a collapsed group shows its header but none of
      // its entries.
      if (!headerShown) rows.push_back({RowKind::Group, g});
      headerShown = true;
      if (!groups_[g].collapsed) rows.push_back({RowKind::Entry, e});
    }
  }
  return rows;
}

std::vector<std::size_t> JobListModel::Selected() const {
  std::vector<std::size_t> selected;
  for (std::size_t g = 0; g < groups_.size(); ++g) {
    for (std::size_t e = 0; e < entries_.size(); ++e) {
      if (entries_[e].group == g && entries_[e].selected) selected.push_back(e);
    }
  }
  return selected;
}

std::optional<std::size_t> JobListModel::FirstSelected() const {
  const std::vector<std::size_t> selected = Selected();
  if (selected.empty()) return std::nullopt;
  return selected.front();
}

std::vector<std::wstring> JobListModel::SelectedCaptions() const {
  std::vector<std::wstring> captions;
  for (std::size_t e : Selected()) captions.push_back(entries_[e].caption);
  return captions;
}

std::vector<std::wstring> JobListModel::CaptionsInGroup(std::size_t group) const {
  std::vector<std::wstring> captions;
  for (const JobListEntry& entry : entries_) {
    if (entry.group == group) captions.push_back(entry.caption);
  }
  return captions;
}

void JobListModel::SelectOnly(std::size_t entry) {
  ClearSelection();
  entries_[entry].selected = true;
}

void JobListModel::SetSelected(std::size_t entry, bool selected) { entries_[entry].selected = selected; }

void JobListModel::ClearSelection() {
  for (JobListEntry& entry : entries_) entry.selected = false;
}

void JobListModel::SetCollapsed(std::size_t group, bool collapsed) {
  groups_[group].collapsed = collapsed;
  if (!collapsed) return;
  // Collapsing deselects the group's entries, since hidden entries cannot stay selected.
  for (JobListEntry& entry : entries_) {
    if (entry.group == group) entry.selected = false;
  }
}

}  // namespace mv

#pragma once
// The job list without a window: one entry per job, each in exactly one group,
// the selection, and per entry the texts the list shows. An entry holds no
// job data beyond its caption (the job's key name): the status text is the
// scheduler's state, the last-run text and the outcome mirror "Execution" and
// "Result" of the job.
//
// Entries are kept group by group in the groups' order, so the entry indices
// run in the order the list shows them once it is sorted.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace mv {

// "Result" of the last run; absent or any other value shows no icon.
enum class RunOutcome { Success = 0, Warnings = 1, Cancelled = 2 };
// The icon an entry carries: none when built from the store, one of the two
// job icons when the editor added it.
enum class EntryIcon { None, OneWay, TwoWay };

struct JobListEntry {
  std::wstring caption;
  std::wstring status;   // "Nächste Durchführung"
  std::wstring lastRun;  // "Letzte Durchführung"
  std::optional<RunOutcome> outcome;
  EntryIcon icon = EntryIcon::None;
  bool selected = false;
  std::size_t group = 0;
};

struct JobListGroup {
  std::wstring header;
  bool collapsed = false;
};

// Orders two captions: below zero, zero or above zero.
using CaptionCompare = int (*)(const std::wstring& a, const std::wstring& b);
// Case-insensitive as the registry compares names; the window layer passes
// the user's locale-aware list order instead.
int CompareCaptionsPlain(const std::wstring& a, const std::wstring& b);

enum class RowKind { Group, Entry };
struct JobListRow {
  RowKind kind;
  std::size_t index;  // of the group or the entry
};

class JobListModel {
 public:
  explicit JobListModel(CaptionCompare compare = CompareCaptionsPlain) : compare_(compare) {}

  void Clear();
  // The first group whose header equals `header` exactly; a new group, with
  // the given collapsed state, when there is none.
  std::size_t GroupNamed(const std::wstring& header, bool collapsedWhenNew);
  // Adds an entry at the end of its group; returns its index.
  std::size_t Add(const std::wstring& caption, std::size_t group);
  void Remove(std::size_t entry);
  void MoveToGroup(std::size_t entry, std::size_t group);
  // Entries by caption, groups by header (case-insensitive); groups keep
  // their order among equal headers.
  void Sort();

  const std::vector<JobListEntry>& Entries() const { return entries_; }
  const std::vector<JobListGroup>& Groups() const { return groups_; }
  JobListEntry& Entry(std::size_t index) { return entries_[index]; }
  JobListGroup& Group(std::size_t index) { return groups_[index]; }
  std::size_t Count() const { return entries_.size(); }
  // The first entry whose caption equals `caption` exactly.
  std::optional<std::size_t> Find(const std::wstring& caption) const;

  // Group headers and the entries of expanded groups, in the order shown.
  // Groups without entries are not shown.
  std::vector<JobListRow> Rows() const;

  // The selected entries in the order shown.
  std::vector<std::size_t> Selected() const;
  std::optional<std::size_t> FirstSelected() const;
  std::vector<std::wstring> SelectedCaptions() const;
  std::vector<std::wstring> CaptionsInGroup(std::size_t group) const;
  void SelectOnly(std::size_t entry);
  void SetSelected(std::size_t entry, bool selected);
  void ClearSelection();
  // Collapsing a group also deselects its entries: commands act on the
  // selection, and a hidden job must not be deleted or changed unseen.
  void SetCollapsed(std::size_t group, bool collapsed);

 private:
  CaptionCompare compare_;
  std::vector<JobListEntry> entries_;
  std::vector<JobListGroup> groups_;
};

}  // namespace mv

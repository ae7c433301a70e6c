/*
 * Implements TwoWayState's bookkeeping on the case-insensitive StateList and SeenList. Each file's
 * turn marks, updates or forgets its path, and Prune then drops the entries that were not seen and
 * whose files are gone. Lookups take a wstring_view without building a wstring, because PathLess
 * is transparent.
 */
#include "app/run/state_list.h"

#include <iterator>

#include "common/text_fold.h"

namespace mv {

bool PathLess::operator()(std::wstring_view a, std::wstring_view b) const { return RegistryNameLess(a, b); }

std::optional<double> TwoWayState::Recorded(std::wstring_view path) const {
  const auto it = entries_.find(path);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

void TwoWayState::MarkPresent(const std::wstring& path, double date) {
  seen_.insert(path);
  SetRecorded(path, date);
}

void TwoWayState::SetRecorded(const std::wstring& path, double date) { entries_.insert_or_assign(path, date); }

void TwoWayState::Forget(std::wstring_view path) {
  // Forgetting a path that is in neither list does nothing.
  if (const auto it = entries_.find(path); it != entries_.end()) entries_.erase(it);
  if (const auto it = seen_.find(path); it != seen_.end()) seen_.erase(it);
}

void TwoWayState::RecordSide(const std::wstring& path, SideAfterFile after, double date) {
  switch (after) {
    case SideAfterFile::Exists: MarkPresent(path, date); return;
    case SideAfterFile::RemovedOrLost: Forget(path); return;
    case SideAfterFile::NeverThere: return;
  }
}

void TwoWayState::Prune(const std::function<bool(const std::wstring&)>& fileExists,
                        const std::function<PruneStep(std::size_t, std::size_t)>& beforeEntry) {
  const std::size_t total = entries_.size();
  std::size_t done = 0;
  // The walk runs backwards: erase returns the entry after the removed one, and the next --it
  // steps to the entry before it. beforeEntry sees done counts from 0 to total - 1.
  for (auto it = entries_.end(); it != entries_.begin(); ++done) {
    if (beforeEntry(done, total) == PruneStep::Stop) return;
    --it;
    // A seen entry is kept without asking fileExists.
    if (!seen_.contains(it->first) && !fileExists(it->first)) it = entries_.erase(it);
  }
}

}  // namespace mv

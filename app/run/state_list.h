#pragma once
// The two-way bookkeeping of a run: the state list (full path -> the time
// stamp the file had at the end of the last run) and the seen list (the full
// paths handled in this run). Both are sorted and compare paths without
// regard to letter case, as Windows names compare.

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace mv {

struct PathLess {
  using is_transparent = void;
  bool operator()(std::wstring_view a, std::wstring_view b) const;
};

using StateList = std::map<std::wstring, double, PathLess>;
using SeenList = std::set<std::wstring, PathLess>;

// What became of one side's file by the end of its turn.
enum class SideAfterFile {
  Exists,         // present (after a successful copy, with the source's time stamp)
  RemovedOrLost,  // deleted in this run, or a failed action left it absent
  NeverThere,     // absent before and after
};

class TwoWayState {
 public:
  TwoWayState() = default;
  TwoWayState(StateList entries, double stateDate) : entries_(std::move(entries)), stateDate_(stateDate) {}

  const StateList& Entries() const { return entries_; }
  const SeenList& Seen() const { return seen_; }
  // The last-write time of the state file; -1.0 when there was none.
  double StateDate() const { return stateDate_; }

  std::optional<double> Recorded(std::wstring_view path) const;
  // The path was handled: it is seen and its entry holds `date`.
  void MarkPresent(const std::wstring& path, double date);
  // Sets the entry alone (a failed preview copy whose target still exists).
  void SetRecorded(const std::wstring& path, double date);
  // Removes the path from both lists.
  void Forget(std::wstring_view path);

  // The update after a file's turn, for the full path of one side: an
  // existing file is marked present with `date`; a removed or lost one is
  // forgotten; one that never was there leaves the lists alone.
  void RecordSide(const std::wstring& path, SideAfterFile after, double date);

  enum class PruneStep { Continue, Stop };
  // Walks the entries from the last to the first, calling `beforeEntry` with
  // the number of entries done and the total first (Stop ends the walk), and
  // removes every entry that was not seen and whose file `fileExists` does
  // not find. `fileExists` is asked only about entries that were not seen.
  void Prune(const std::function<bool(const std::wstring&)>& fileExists,
             const std::function<PruneStep(std::size_t done, std::size_t total)>& beforeEntry);

 private:
  StateList entries_;
  SeenList seen_;
  double stateDate_ = -1.0;
};

}  // namespace mv

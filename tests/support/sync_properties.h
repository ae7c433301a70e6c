#pragma once
// The data-safety properties of whole runs, checked on what the folders held
// before and after a run and on the conflict questions it asked. Each check
// returns the properties it found broken, as readable lines; an empty list
// means the run kept them all.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/run/conflict_answers.h"
#include "tests/support/sync_scenario.h"

namespace mv::test {

// A conflict question the run asked and the reply the test gave.
struct AskedQuestion {
  std::wstring path;  // relative to the job folders
  ConflictKind kind = ConflictKind::NotRecorded;
  ConflictReply reply;
};

struct ObservedRun {
  PairSnapshot before;
  PairSnapshot after;
  std::vector<AskedQuestion> questions;
  bool cancelled = false;
};

using Findings = std::vector<std::wstring>;

const wchar_t* KindName(ConflictKind kind);

// One-way runs: the source is never touched and no question is asked; a
// complete run leaves every source file in the target (with the newer-only
// criterion only where the source copy is newer), removes the target's
// surplus files and folders with "DelOthers" (an exact mirror) and leaves
// them alone without.
Findings CheckOneWayRun(const JobShape& shape, const ObservedRun& run);

// Two-way runs with the newer-only criterion: no question, no folder removed,
// and a complete run leaves the newer copy of every file on both sides.
Findings CheckNewerOnlyTwoWayRun(const ObservedRun& run);

// Two-way runs with the all-files criterion, which remember the last run in
// a state file; one object follows one job through its runs.
//
// - No change is lost without a question: every version a user wrote that
//   was not yet on both sides survives the run on at least one side, unless
//   the run asked about its file.
// - After a complete run (and a state file from a complete run before it):
//   a change on one side reaches the other without a question; a deletion on
//   one side is carried across with "DelOthers" and undone without it; files
//   changed on both sides, or new on both, are asked about with the right
//   question; every answer has its effect; a question answered "for this
//   run" or "for all runs" is not asked again.
// - Without a skip answer a complete run leaves both sides equal.
// - The run removes no folder unless both sides had it at the end of an
//   earlier run and the other side has lost it since.
class TwoWayExpectations {
 public:
  explicit TwoWayExpectations(bool delOthers) : delOthers_(delOthers) {}

  Findings CheckRun(const ObservedRun& run);
  // The job was saved again, which deletes its remembered answers.
  void ForgetJobAnswers() { jobAnswers_.clear(); }

 private:
  struct Precious {
    Side side;
    std::wstring path;
    FileVersion version;
  };
  struct RunAnswers;

  void NotePreciousVersions(const PairSnapshot& before);
  void CheckPreciousSurvive(const ObservedRun& run, Findings& findings) const;
  void CheckFoldersKept(const ObservedRun& run, Findings& findings) const;
  void CheckAgainstBaseline(const ObservedRun& run, const RunAnswers& answers, Findings& findings) const;
  void Learn(const ObservedRun& run);

  bool delOthers_;
  bool stateFileExists_ = false;
  // The folders at the end of the last run, and of the last complete run
  // when no cancelled run came after it.
  PairSnapshot lastRunEnd_;
  std::optional<PairSnapshot> baseline_ = PairSnapshot{};
  std::vector<Precious> precious_;
  std::map<ConflictKind, int> jobAnswers_;  // answers "for all runs", by kind
  // Folders on both sides at the end of some run and not gone from both since.
  std::set<std::wstring, PathLess> syncedFolders_;
};

// A cancelled run leaves every file and folder as it was before the run or
// as the same run without the cancel left it (`reference`).
Findings CheckCancelledRun(const PairSnapshot& before, const PairSnapshot& reference, const PairSnapshot& cancelled);

// The files of `actual` are those of `expected`, with the same bytes and
// time stamps; `what` names the comparison in the findings.
Findings CompareFiles(const TreeSnapshot& expected, const TreeSnapshot& actual, const std::wstring& what);
// The folders of `actual` are those of `expected`.
Findings CompareFolders(const TreeSnapshot& expected, const TreeSnapshot& actual, const std::wstring& what);

}  // namespace mv::test

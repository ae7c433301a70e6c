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
#include "tests/support/preview_plan.h"
#include "tests/support/run_bounds.h"
#include "tests/support/sync_scenario.h"

namespace mv::test {

// A conflict question the run asked and the reply the test gave.
struct AskedQuestion {
  std::wstring path;  // relative to the job folders
  ConflictKind kind = ConflictKind::NotRecorded;
  ConflictReply reply;
};

// A run that showed its preview. Carried out, the checks of a run's outcome
// apply to `planned`, what the plan gives with every step carried out; what
// the chosen steps really did is checked apart (CheckPreviewExecution).
struct PreviewOutcome {
  PairSnapshot planned;
  PairSnapshot waitEnd;  // the folders when the preview's wait ended
  // Files whose steps were not carried out (unchecked, or changed during
  // the wait) and files edited during the wait: the two-way state may
  // describe them otherwise than the folders do.
  std::set<std::wstring, PathLess> unsettled;
};

struct ObservedRun {
  PairSnapshot before;
  PairSnapshot after;
  std::vector<AskedQuestion> questions;
  bool cancelled = false;
  RunBounds bounds;
  std::optional<PreviewOutcome> preview;

  // What the checks of a run's outcome look at: for a preview carried out
  // its plan, else what the run left.
  const PairSnapshot& Outcome() const { return preview && !cancelled ? preview->planned : after; }
};

using Findings = std::vector<std::wstring>;

const wchar_t* KindName(ConflictKind kind);

// Every run, cancelled or not, leaves the files its bounds leave alone as
// they were on both sides, and the unlisted folder with all it holds; it
// makes a folder the filters give no entry only as the parent of a file.
Findings CheckLeftAlone(const ObservedRun& run);

// One-way runs: the source is never touched and no question is asked; a
// complete run leaves every source file in the target (with the newer-only
// criterion only where the source copy is newer), removes the target's
// surplus files and folders with "DelOthers" (an exact mirror) and leaves
// them alone without. What the bounds leave alone is no part of the mirror:
// a file left out stays as it is on both sides, a folder without an entry
// is made only as a parent and never removed, and a deletion never reaches
// behind a link (nor removes the link).
Findings CheckOneWayRun(const JobShape& shape, const ObservedRun& run);

// Two-way runs with the newer-only criterion: no question, no folder removed,
// and a complete run leaves the newer copy of every file on both sides that
// its bounds do not leave alone.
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
//   earlier run and the other side has lost it since, and its bounds let
//   it be removed. One exception: the folder rules judge a folder on one
//   side only by its date against the state file's, so a folder an earlier
//   run left on one side without making it on the other (its preview step
//   not carried out, the archive-bit rule, a folder it could not list) may
//   be taken for one deleted on the other side and removed, once empty.
// - What the bounds leave alone is left out of these promises; a deletion
//   that would reach behind a link leaves the file where it is. In a folder
//   the run could not list it records nothing, so the next run compares
//   those files with the run before. The steps of a preview that were not
//   carried out leave the state of their files unsettled: the next run
//   makes no promise about them beyond losing nothing.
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
  // Every precious version is in `outcome` on some side. A version that is
  // in `checkedOnPlan` (when given) was checked on the plan made from it and
  // is passed over.
  void CheckPreciousSurvive(const ObservedRun& run, const PairSnapshot& outcome, const PairSnapshot* checkedOnPlan,
                            Findings& findings) const;
  void CheckFoldersKept(const ObservedRun& run, Findings& findings) const;
  void CheckAgainstBaseline(const ObservedRun& run, const RunAnswers& answers, Findings& findings) const;
  bool Unsettled(const std::wstring& path) const;
  // The last run left something unsettled in `folder`, or the folder in
  // something unsettled.
  bool UnsettledNear(const std::wstring& folder) const;
  void Learn(const ObservedRun& run);
  void LearnBaseline(const ObservedRun& run);
  void LearnFolders(const ObservedRun& run);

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
  // Folders a run left on one side only without making them on the other,
  // while they stay so.
  std::set<std::wstring, PathLess> notMadeFolders_;
  // Files the last run left unsettled, and the folder it could not list
  // when the run before was no complete run.
  std::set<std::wstring, PathLess> unsettledFiles_;
  std::optional<std::wstring> unsettledFolder_;
};

// A cancelled run leaves every file and folder as it was before the run or
// as the same run without the cancel left it (`reference`).
Findings CheckCancelledRun(const PairSnapshot& before, const PairSnapshot& reference, const PairSnapshot& cancelled);

// A preview carried out leaves the folders as they were when its wait ended,
// with its checked steps carried out, except the file steps whose files
// changed during the wait. (A cancelled preview carries out no step: its
// plan is empty here.)
Findings CheckPreviewExecution(const PreviewPlan& plan, const PairSnapshot& planned, const PairSnapshot& waitEnd,
                               const PairSnapshot& after);

// The files of `actual` are those of `expected`, with the same bytes and
// time stamps; `what` names the comparison in the findings.
Findings CompareFiles(const TreeSnapshot& expected, const TreeSnapshot& actual, const std::wstring& what);
// The folders of `actual` are those of `expected`.
Findings CompareFolders(const TreeSnapshot& expected, const TreeSnapshot& actual, const std::wstring& what);

}  // namespace mv::test

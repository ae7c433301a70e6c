#pragma once
// A preview's entries as the tests read them from the lists, and what
// carrying them out does to the folders as the snapshots show them.

#include <set>
#include <string>
#include <vector>

#include "app/run/preview_lists.h"
#include "tests/support/sync_scenario.h"

namespace mv::test {

enum class StepKind { MakeFolder, Copy, Delete, RemoveFolder };

struct PreviewStep {
  StepKind kind = StepKind::Copy;
  Side side = Side::One;  // the job folder it acts in (a copy's target)
  std::wstring path;      // relative; a folder without its trailing backslash
  bool checked = true;
  bool IsFile() const { return kind == StepKind::Copy || kind == StepKind::Delete; }
};

// The steps in the order they are carried out: the new list, the edit list,
// then the delete list from its last entry to its first.
using PreviewPlan = std::vector<PreviewStep>;

// The steps of the lists as they stand (sorted as the preview shows them),
// with paths relative to the job folders `folder1` and `folder2` (which end
// in a backslash). An entry outside the job folders fails the calling test.
PreviewPlan PlanOf(const PreviewLists& lists, const std::wstring& folder1, const std::wstring& folder2);

// A file step's files are in `now` as they were when the plan was made
// (`planned`): the copy's source and target, or the file to delete.
bool StepFilesUnchanged(const PreviewStep& step, const PairSnapshot& planned, const PairSnapshot& now);

enum class PlanSteps {
  All,                // every step, as if all were checked and nothing changed
  ChosenAndUnchanged  // the checked steps; a file step only while its files are unchanged
};

// `start` with the steps carried out: a folder is made with its parents, a
// copy gives the target the source's version (and makes its parents), a
// deletion removes the file, and a folder is removed when it exists and is
// empty. `planned` is what the plan was made from.
PairSnapshot CarryOut(const PreviewPlan& plan, const PairSnapshot& planned, const PairSnapshot& start, PlanSteps steps);

// The files a carried-out preview leaves unsettled: those of the file steps
// not carried out (unchecked, or changed since the plan was made) and those
// changed between `planned` and `waitEnd` (the folders when the wait ended).
std::set<std::wstring, PathLess> UnsettledFiles(const PreviewPlan& plan, const PairSnapshot& planned,
                                                 const PairSnapshot& waitEnd);

}  // namespace mv::test

/*
 * Turns preview lists into steps whose paths are relative to the job folders, then replays those
 * steps on copies of PairSnapshot to predict what a run leaves behind. PlanOf checks each entry as
 * it converts it and flags a bad entry as a test failure without stopping. CarryOut applies the
 * steps in plan order and can skip unchecked steps and file steps whose files differ between the
 * planned snapshot and the start snapshot. UnsettledFiles collects the paths whose outcome such a
 * prediction cannot vouch for.
 */
#include "tests/support/preview_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "common/text_fold.h"

namespace mv::test {

namespace {

// Returns the version by value so two lookups compare with `==`; a file missing from both trees
// counts as the same.
std::optional<FileVersion> Find(const TreeSnapshot& tree, const std::wstring& path) {
  const auto it = tree.files.find(path);
  if (it == tree.files.end()) return std::nullopt;
  return it->second;
}

// try_emplace leaves folders that are already present untouched.
void AddFolderWithParents(TreeSnapshot& tree, const std::wstring& folder) {
  for (const auto& parent : ParentFolders(folder + L"\\")) tree.folders.try_emplace(parent);
}

// Any file or folder below the folder counts, so RemoveFolder leaves a folder that is not empty in
// place.
bool HoldsAnything(const TreeSnapshot& tree, const std::wstring& folder) {
  return std::any_of(tree.files.begin(), tree.files.end(), [&](const auto& f) { return Below(f.first, folder); }) ||
         std::any_of(tree.folders.begin(), tree.folders.end(), [&](const auto& f) { return Below(f.first, folder); });
}

// A copy whose source is missing from the other tree changes nothing, and neither does deleting a
// missing file.
void Apply(const PreviewStep& step, PairSnapshot& pair) {
  TreeSnapshot& tree = pair.Of(step.side);
  switch (step.kind) {
    case StepKind::MakeFolder:
      AddFolderWithParents(tree, step.path);
      break;
    case StepKind::Copy:
      if (const auto source = Find(pair.Of(Other(step.side)), step.path)) {
        for (const auto& parent : ParentFolders(step.path)) tree.folders.try_emplace(parent);
        tree.files[step.path] = *source;
      }
      break;
    case StepKind::Delete:
      tree.files.erase(step.path);
      break;
    case StepKind::RemoveFolder:
      if (tree.folders.contains(step.path) && !HoldsAnything(tree, step.path)) tree.folders.erase(step.path);
      break;
  }
}

// The return after the switch covers values outside the enumerators.
StepKind KindOf(PreviewEntryKind kind) {
  switch (kind) {
    case PreviewEntryKind::FolderToCreate: return StepKind::MakeFolder;
    case PreviewEntryKind::FileToCopy: return StepKind::Copy;
    case PreviewEntryKind::FileToDelete: return StepKind::Delete;
    case PreviewEntryKind::FolderToRemove: return StepKind::RemoveFolder;
  }
  return StepKind::Copy;
}

PreviewStep StepOf(const PreviewEntry& entry, const std::wstring& folder1, const std::wstring& folder2) {
  // Tag 1 places the step in folder 1 and any other tag in folder 2. The target is made relative
  // to its own folder and a copy's source to the other folder; the two must match, ignoring case.
  PreviewStep step{KindOf(entry.kind), entry.tag == 1 ? Side::One : Side::Two, {}, entry.checked};
  std::wstring path = RelativeTo(entry.text, step.side == Side::One ? folder1 : folder2);
  // A folder entry ends in a backslash, which is dropped: "Sub\" becomes "Sub".
  if (path.ends_with(L'\\')) path.pop_back();
  EXPECT_FALSE(path.empty()) << "a preview entry outside its job folder";
  if (step.kind == StepKind::Copy) {
    EXPECT_TRUE(RegistryNamesEqual(RelativeTo(entry.source, step.side == Side::One ? folder2 : folder1), path))
        << "a copy whose source is not the target's counterpart";
  }
  step.path = path;
  return step;
}

}  // namespace

PreviewPlan PlanOf(const PreviewLists& lists, const std::wstring& folder1, const std::wstring& folder2) {
  PreviewPlan plan;
  for (PreviewList list : {PreviewList::New, PreviewList::Edit}) {
    for (const PreviewEntry& entry : lists.Entries(list)) plan.push_back(StepOf(entry, folder1, folder2));
  }
  const auto& deletions = lists.Entries(PreviewList::Delete);
  // In a list sorted by text a folder's entry comes before the entries inside it, so walking the
  // list backwards removes the contents before the folder.
  for (auto it = deletions.rbegin(); it != deletions.rend(); ++it) plan.push_back(StepOf(*it, folder1, folder2));
  return plan;
}

// A copy depends on both its source and its target, and a deletion only on its own file; folder
// steps are never held back.
bool StepFilesUnchanged(const PreviewStep& step, const PairSnapshot& planned, const PairSnapshot& now) {
  const auto same = [&](Side side) { return Find(planned.Of(side), step.path) == Find(now.Of(side), step.path); };
  if (step.kind == StepKind::Copy) return same(step.side) && same(Other(step.side));
  if (step.kind == StepKind::Delete) return same(step.side);
  return true;
}

PairSnapshot CarryOut(const PreviewPlan& plan, const PairSnapshot& planned, const PairSnapshot& start, PlanSteps steps) {
  PairSnapshot pair = start;
  for (const PreviewStep& step : plan) {
    // Whether files changed is judged against `start`, not against the pair being built, so an
    // earlier step of this replay never holds back a later one.
    if (steps == PlanSteps::ChosenAndUnchanged && (!step.checked || !StepFilesUnchanged(step, planned, start))) continue;
    Apply(step, pair);
  }
  return pair;
}

// The second pass walks the files of both snapshots on each side, so it catches files added or
// removed since planning as well as files whose version changed.
std::set<std::wstring, PathLess> UnsettledFiles(const PreviewPlan& plan, const PairSnapshot& planned,
                                                 const PairSnapshot& waitEnd) {
  std::set<std::wstring, PathLess> paths;
  for (const PreviewStep& step : plan) {
    if (step.IsFile() && (!step.checked || !StepFilesUnchanged(step, planned, waitEnd))) paths.insert(step.path);
  }
  for (Side side : {Side::One, Side::Two}) {
    for (const TreeSnapshot* tree : {&planned.Of(side), &waitEnd.Of(side)}) {
      for (const auto& [path, version] : tree->files) {
        if (Find(planned.Of(side), path) != Find(waitEnd.Of(side), path)) paths.insert(path);
      }
    }
  }
  return paths;
}

}  // namespace mv::test

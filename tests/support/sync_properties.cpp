/*
 * Checks observed sync runs against expectations built from snapshots of both folder trees, and
 * turns each difference into a readable finding string instead of failing the test. One-way runs
 * and newer-only two-way runs are judged from their before snapshot and the run's bounds alone.
 * Full two-way runs go through TwoWayExpectations, which carries state from run to run: a baseline
 * of what the last run left, the answers remembered for all runs, versions the user wrote that
 * must not be lost, and folders known to both sides or never made. CheckRun must be called once
 * per run in run order, because it ends by learning from that run. Cancelled runs and executed
 * previews have their own comparisons.
 */
#include "tests/support/sync_properties.h"

#include <algorithm>

namespace mv::test {

namespace {

using MaybeVersion = std::optional<FileVersion>;

// A path that is not in the tree gives an empty optional, so comparing two results treats a file
// missing on both sides as equal.
MaybeVersion Find(const TreeSnapshot& tree, const std::wstring& path) {
  const auto it = tree.files.find(path);
  if (it == tree.files.end()) return std::nullopt;
  return it->second;
}

bool HasFolder(const TreeSnapshot& tree, const std::wstring& path) { return tree.folders.contains(path); }

// "version 12", the first line every generated version starts with.
std::wstring Show(const MaybeVersion& version) {
  if (!version) return L"absent";
  const std::string& bytes = version->bytes;
  // The label runs up to the first newline, or is the whole content if there is none, and each
  // byte is widened to a wchar_t. For example, "version 12\nabc" with time 5 shows as "version 12
  // (14 bytes, time 5)".
  const std::string name = bytes.substr(0, std::min(bytes.find('\n'), bytes.size()));
  std::wstring text(name.begin(), name.end());
  return text + L" (" + std::to_wstring(version->bytes.size()) + L" bytes, time " +
         std::to_wstring(version->writeTime) + L")";
}

std::wstring Quoted(const std::wstring& path) { return L"\"" + path + L"\""; }

// None breaks out of the switch and gets "-", the same text as any value outside the enumerators.
const wchar_t* ReasonName(RunBounds::Reason reason) {
  switch (reason) {
    case RunBounds::Reason::None: break;
    case RunBounds::Reason::Filters: return L"filters";
    case RunBounds::Reason::Rules: return L"hidden, archive-bit or age rule";
    case RunBounds::Reason::Unlisted: return L"in a folder it could not list";
  }
  return L"-";
}

void Append(Findings& findings, const Findings& more) { findings.insert(findings.end(), more.begin(), more.end()); }

bool HoldsFile(const TreeSnapshot& tree, const std::wstring& folder) {
  return std::any_of(tree.files.begin(), tree.files.end(), [&](const auto& f) { return Below(f.first, folder); });
}

// Counts subfolders as well as files, which is what decides whether a folder is empty enough to be
// expected gone.
bool HoldsAnything(const TreeSnapshot& tree, const std::wstring& folder) {
  return HoldsFile(tree, folder) ||
         std::any_of(tree.folders.begin(), tree.folders.end(), [&](const auto& f) { return Below(f.first, folder); });
}

// Every file path of the snapshots, once.
std::set<std::wstring, PathLess> FilePaths(std::initializer_list<const TreeSnapshot*> trees) {
  // The set merges paths that compare equal under PathLess, so a file present on both sides is
  // checked only once.
  std::set<std::wstring, PathLess> paths;
  for (const TreeSnapshot* tree : trees) {
    for (const auto& [path, version] : tree->files) paths.insert(path);
  }
  return paths;
}

std::set<std::wstring, PathLess> FolderPaths(std::initializer_list<const TreeSnapshot*> trees) {
  std::set<std::wstring, PathLess> paths;
  for (const TreeSnapshot* tree : trees) {
    for (const auto& [path, times] : tree->folders) paths.insert(path);
  }
  return paths;
}

// On equal write times the first argument wins, so with (one, two) side one's version is taken. If
// either side is missing, the other one is returned.
MaybeVersion Newer(const MaybeVersion& a, const MaybeVersion& b) {
  if (!a) return b;
  if (!b) return a;
  return a->writeTime >= b->writeTime ? a : b;
}

bool IsSkipAnswer(const AskedQuestion& question) {
  // Acting answers run from 1 to AnswerCount(kind) - 1. If AnswerCount is 4, then 0 and 4 both
  // count as skips.
  return question.reply.answer < 1 || question.reply.answer >= AnswerCount(question.kind);
}

// A deletion never reaches behind a link: where one is expected, the file
// stays as it was.
MaybeVersion KeptBehindLink(const ObservedRun& run, Side side, const std::wstring& path, const MaybeVersion& expected) {
  const MaybeVersion before = Find(run.before.Of(side), path);
  // The file is kept only where nothing is expected, it existed on that side before the run, and
  // the bounds put it behind a link on that side.
  if (!expected && before && run.bounds.BehindLink(side, path)) return before;
  return expected;
}

void ExpectSides(const ObservedRun& run, const std::wstring& path, const MaybeVersion& expected1,
                 const MaybeVersion& expected2, const std::wstring& why, Findings& findings) {
  const MaybeVersion one = KeptBehindLink(run, Side::One, path, expected1);
  const MaybeVersion two = KeptBehindLink(run, Side::Two, path, expected2);
  const MaybeVersion after1 = Find(run.Outcome().one, path);
  const MaybeVersion after2 = Find(run.Outcome().two, path);
  // Both sides must equal the expectation as whole versions (bytes and time). The finding also
  // shows the before state, to help tell a wrong copy from a wrong deletion.
  if (after1 == one && after2 == two) return;
  findings.push_back(Quoted(path) + L" (" + why + L"): expected " + Show(one) + L" / " + Show(two) + L", found " +
                     Show(after1) + L" / " + Show(after2) + L" (before the run " + Show(Find(run.before.one, path)) +
                     L" / " + Show(Find(run.before.two, path)) + L")");
}

// What an answered question must have done to its file.
void CheckAnswerEffect(const AskedQuestion& question, const ObservedRun& run, Findings& findings) {
  const MaybeVersion one = Find(run.before.one, question.path);
  const MaybeVersion two = Find(run.before.two, question.path);
  // A skip answer is turned into AnswerCount(kind), which matches no answer branch and so falls
  // through to leaving both sides as they were.
  const int answer = IsSkipAnswer(question) ? AnswerCount(question.kind) : question.reply.answer;
  const std::wstring why = std::wstring(L"question ") + KindName(question.kind) + L" answered " +
                           std::to_wstring(question.reply.answer);
  switch (question.kind) {
    // These kinds need the file on both sides. Answer 1 puts side one's version on both sides, 2
    // puts side two's, and 3 puts the newer one, except for SameTimeOtherContent, where 3 goes to
    // the last branch and leaves both sides as they were.
    case ConflictKind::BothChanged:
    case ConflictKind::NotRecorded:
    case ConflictKind::NeitherChanged:
    case ConflictKind::SameTimeOtherContent:
      if (!one || !two) {
        findings.push_back(why + L" about " + Quoted(question.path) + L", which is missing on one side");
      } else if (answer == 1) {
        ExpectSides(run, question.path, one, one, why, findings);
      } else if (answer == 2) {
        ExpectSides(run, question.path, two, two, why, findings);
      } else if (answer == 3 && question.kind != ConflictKind::SameTimeOtherContent) {
        ExpectSides(run, question.path, Newer(one, two), Newer(one, two), why, findings);
      } else {
        ExpectSides(run, question.path, one, two, why, findings);
      }
      break;
    // These kinds need the file on one side only. Answer 1 puts it on both sides (Newer of a
    // version and nothing is that version), answer 2 removes it from both, and any other answer
    // leaves both sides as they were.
    case ConflictKind::ChangedSinceDeletion:
    case ConflictKind::HalfRecorded:
      if (one.has_value() == two.has_value()) {
        findings.push_back(why + L" about " + Quoted(question.path) + L", which is not on one side only");
      } else if (answer == 1) {
        ExpectSides(run, question.path, Newer(one, two), Newer(one, two), why, findings);
      } else if (answer == 2) {
        ExpectSides(run, question.path, std::nullopt, std::nullopt, why, findings);
      } else {
        ExpectSides(run, question.path, one, two, why, findings);
      }
      break;
  }
}

// Without a skip answer, a run leaves both sides equal, but for what its
// bounds left alone and for deletions held back by a link.
void CheckSidesEqual(const ObservedRun& run, Findings& findings) {
  const PairSnapshot& outcome = run.Outcome();
  for (const auto& path : FilePaths({&outcome.one, &outcome.two})) {
    // Paths the bounds leave alone are never expected to match, and neither is a file whose
    // deletion was held back by a link on its side.
    if (run.bounds.LeavesAlone(path)) continue;
    const MaybeVersion one = Find(outcome.one, path), two = Find(outcome.two, path);
    if (one == two) continue;
    if ((one && !two && run.bounds.BehindLink(Side::One, path)) ||
        (two && !one && run.bounds.BehindLink(Side::Two, path))) {
      continue;
    }
    findings.push_back(L"sides differ after a run without skips: " + Quoted(path) + L" " + Show(one) + L" / " +
                       Show(two));
  }
}

const AskedQuestion* AskedAbout(const ObservedRun& run, const std::wstring& path) {
  for (const auto& question : run.questions) {
    // Two paths match when neither sorts before the other under PathLess, the same test the path
    // sets use. The first question about the path is returned.
    if (!PathLess{}(question.path, path) && !PathLess{}(path, question.path)) return &question;
  }
  return nullptr;
}

}  // namespace

// Short codes for the conflict kinds as used in the findings; any value outside the enumerators
// gives "?".
const wchar_t* KindName(ConflictKind kind) {
  switch (kind) {
    case ConflictKind::BothChanged: return L"2b";
    case ConflictKind::NotRecorded: return L"2c";
    case ConflictKind::NeitherChanged: return L"2d";
    case ConflictKind::ChangedSinceDeletion: return L"5";
    case ConflictKind::HalfRecorded: return L"6";
    case ConflictKind::SameTimeOtherContent: return L"7";
  }
  return L"?";
}

Findings CompareFiles(const TreeSnapshot& expected, const TreeSnapshot& actual, const std::wstring& what) {
  Findings findings;
  // Covers the union of both trees, so a missing file and an unexpected file are both reported, in
  // PathLess order.
  for (const auto& path : FilePaths({&expected, &actual})) {
    const MaybeVersion want = Find(expected, path);
    const MaybeVersion have = Find(actual, path);
    if (want != have) findings.push_back(what + L": " + Quoted(path) + L" expected " + Show(want) + L", found " + Show(have));
  }
  return findings;
}

Findings CompareFolders(const TreeSnapshot& expected, const TreeSnapshot& actual, const std::wstring& what) {
  Findings findings;
  // Only whether a folder is present is compared; folder times and attributes play no part.
  for (const auto& [path, times] : expected.folders) {
    if (!HasFolder(actual, path)) findings.push_back(what + L": folder " + Quoted(path) + L" missing");
  }
  for (const auto& [path, times] : actual.folders) {
    if (!HasFolder(expected, path)) findings.push_back(what + L": folder " + Quoted(path) + L" not expected");
  }
  return findings;
}

Findings CheckLeftAlone(const ObservedRun& run) {
  Findings findings;
  const PairSnapshot& outcome = run.Outcome();
  for (const auto& path : FilePaths({&run.before.one, &run.before.two, &outcome.one, &outcome.two})) {
    // Whatever the reason a file is left alone, its version must be the same before and after the
    // run on each side.
    const RunBounds::Reason reason = run.bounds.WhyLeftAlone(path);
    if (reason == RunBounds::Reason::None) continue;
    for (Side side : {Side::One, Side::Two}) {
      const MaybeVersion was = Find(run.before.Of(side), path);
      const MaybeVersion is = Find(outcome.Of(side), path);
      if (was == is) continue;
      findings.push_back(std::wstring(SideName(side)) + L" " + Quoted(path) + L", which the run was to leave alone (" +
                         ReasonName(reason) + L"), went from " + Show(was) + L" to " + Show(is));
    }
  }
  // A folder may be neither made nor removed inside a folder the run could not list. A folder
  // without an entry of its own may not be removed, and may be made only if some file ended up
  // below it.
  for (Side side : {Side::One, Side::Two}) {
    const TreeSnapshot& before = run.before.Of(side);
    const TreeSnapshot& after = outcome.Of(side);
    for (const auto& path : FolderPaths({&before, &after})) {
      const bool was = HasFolder(before, path), is = HasFolder(after, path);
      if (was == is) continue;
      if (run.bounds.InUnlisted(path)) {
        findings.push_back(std::wstring(SideName(side)) + L" folder " + Quoted(path) + (is ? L" made" : L" removed") +
                           L" though the run could not list it");
      } else if (!run.bounds.Manages(path) && !is) {
        findings.push_back(std::wstring(SideName(side)) + L" folder " + Quoted(path) +
                           L" removed though the filters give it no entry");
      } else if (!run.bounds.Manages(path) && !HoldsFile(after, path)) {
        findings.push_back(std::wstring(SideName(side)) + L" folder " + Quoted(path) +
                           L" made though the filters give it no entry and no file was copied into it");
      }
    }
  }
  return findings;
}

Findings CheckOneWayRun(const JobShape& shape, const ObservedRun& run) {
  const Side source = shape.Source();
  const Side target = Other(source);
  const PairSnapshot& outcome = run.Outcome();
  // The source side must come out unchanged, and a one-way run must ask no questions at all.
  Findings findings = CompareFiles(run.before.Of(source), outcome.Of(source), L"source changed");
  Append(findings, CompareFolders(run.before.Of(source), outcome.Of(source), L"source changed"));
  for (const auto& question : run.questions) {
    findings.push_back(std::wstring(L"one-way run asked question ") + KindName(question.kind) + L" about " +
                       Quoted(question.path));
  }
  Append(findings, CheckLeftAlone(run));
  // A cancelled run is checked only for these rules, because its target has no fixed end state.
  if (run.cancelled) return findings;

  const TreeSnapshot& from = run.before.Of(source);
  TreeSnapshot expected = run.before.Of(target);
  for (const auto& [path, version] : from.files) {
    if (run.bounds.LeavesAlone(path)) continue;
    const MaybeVersion present = Find(expected, path);
    // With the all-files criterion every listed file is copied; otherwise a file is copied only
    // when the target lacks it or the source is strictly newer. Source time 10 against target time
    // 10 is not copied.
    const bool copy = shape.criterion == ChangeCriterion::AllFiles || !present || version.writeTime > present->writeTime;
    if (!copy) continue;
    if (present) expected.files.erase(path);
    expected.files.emplace(path, version);
    // Copying a file makes its parent folders. try_emplace leaves folders already expected as they
    // are.
    for (const auto& parent : ParentFolders(path)) expected.folders.try_emplace(parent);
  }
  for (const auto& [path, folder] : from.folders) {
    if (!run.bounds.MakesFolder(path, folder.attributes)) continue;
    for (const auto& parent : ParentFolders(path + L"\\")) expected.folders.try_emplace(parent);
  }
  if (shape.delOthers) {
    std::erase_if(expected.files, [&](const auto& file) {
      // A surplus file goes only if the source lacks it, the bounds do not leave it alone, and no
      // link on the target holds it back.
      return !from.files.contains(file.first) && !run.bounds.LeavesAlone(file.first) &&
             !run.bounds.BehindLink(target, file.first);
    });
    // Deepest first, as the folder deletion phase walks; a folder goes only
    // when nothing is left in it.
    std::vector<std::pair<std::wstring, std::uint32_t>> deepestFirst;
    // The folders are copied out first because folders are erased from the same map inside the
    // loop below, which would upset a walk over the map itself.
    for (auto it = expected.folders.rbegin(); it != expected.folders.rend(); ++it) {
      deepestFirst.emplace_back(it->first, it->second.attributes);
    }
    for (const auto& [path, attributes] : deepestFirst) {
      // Because children come first, a folder whose children were just removed can itself go. For
      // example, "a\\b" is removed and then "a".
      if (!from.folders.contains(path) && run.bounds.MayRemoveFolder(target, path, attributes) &&
          !HoldsAnything(expected, path)) {
        expected.folders.erase(path);
      }
    }
  }
  Append(findings, CompareFiles(expected, outcome.Of(target), L"target"));
  Append(findings, CompareFolders(expected, outcome.Of(target), L"target"));
  return findings;
}

Findings CheckNewerOnlyTwoWayRun(const ObservedRun& run) {
  Findings findings;
  // A newer-only run must ask nothing and remove no folder. Every file not left alone must end up
  // as the newer version on both sides, with ties going to side one.
  for (const auto& question : run.questions) {
    findings.push_back(std::wstring(L"newer-only run asked question ") + KindName(question.kind) + L" about " +
                       Quoted(question.path));
  }
  for (Side side : {Side::One, Side::Two}) {
    for (const auto& [path, times] : run.before.Of(side).folders) {
      if (!HasFolder(run.Outcome().Of(side), path)) {
        findings.push_back(L"folder " + Quoted(path) + L" removed from " + SideName(side));
      }
    }
  }
  Append(findings, CheckLeftAlone(run));
  if (run.cancelled) return findings;
  for (const auto& path : FilePaths({&run.before.one, &run.before.two})) {
    if (run.bounds.LeavesAlone(path)) continue;
    const MaybeVersion newer = Newer(Find(run.before.one, path), Find(run.before.two, path));
    ExpectSides(run, path, newer, newer, L"the newer copy on both sides", findings);
  }
  return findings;
}

// The answers in effect during one run: asked ones and remembered ones.
struct TwoWayExpectations::RunAnswers {
  // Tells CheckAgainstBaseline not to demand a question for these kinds.
  std::set<ConflictKind> remembered;  // kinds some paths of which were answered without asking
  // When set, the final check that both sides are equal is skipped.
  bool skipped = false;               // some file may have been left unequal on purpose
};

Findings TwoWayExpectations::CheckRun(const ObservedRun& run) {
  Findings findings;
  RunAnswers answers;
  for (const auto& [kind, answer] : jobAnswers_) {
    // Answers kept for all runs by earlier runs count as remembered, and a kept answer at or
    // beyond AnswerCount is a skip.
    answers.remembered.insert(kind);
    answers.skipped = answers.skipped || answer >= AnswerCount(kind);
  }
  std::set<ConflictKind> rememberedInRun;
  std::set<std::wstring, PathLess> askedPaths;
  for (const auto& question : run.questions) {
    const std::wstring about = std::wstring(KindName(question.kind)) + L" about " + Quoted(question.path);
    // The question that first sets a remembered answer is not itself flagged, because
    // rememberedInRun only gains its kind after these checks.
    if (jobAnswers_.contains(question.kind)) findings.push_back(L"asked " + about + L" though answered for all runs");
    if (rememberedInRun.contains(question.kind)) findings.push_back(L"asked " + about + L" though answered for this run");
    if (!askedPaths.insert(question.path).second) findings.push_back(L"asked twice in one run: " + about);
    if (question.reply.remember != RememberAnswer::No) {
      rememberedInRun.insert(question.kind);
      answers.remembered.insert(question.kind);
    }
    answers.skipped = answers.skipped || IsSkipAnswer(question);
  }

  for (const auto& question : run.questions) {
    const RunBounds::Reason reason = run.bounds.WhyLeftAlone(question.path);
    if (reason != RunBounds::Reason::None) {
      findings.push_back(std::wstring(L"asked ") + KindName(question.kind) + L" about " + Quoted(question.path) +
                         L", which the run was to leave alone (" + ReasonName(reason) + L")");
    }
  }

  // Versions present before the run are checked against the outcome. With a preview, versions
  // present at the end of the wait are checked against the state after execution, except those
  // already present before the run, which the first check covers.
  NotePreciousVersions(run.before);
  CheckPreciousSurvive(run, run.Outcome(), nullptr, findings);
  if (run.preview) {
    // What the user wrote during the wait must survive what was carried out.
    NotePreciousVersions(run.preview->waitEnd);
    CheckPreciousSurvive(run, run.after, &run.before, findings);
  }
  CheckFoldersKept(run, findings);
  Append(findings, CheckLeftAlone(run));
  // Answer effects, the baseline and side equality are judged only for runs that were not
  // cancelled.
  if (!run.cancelled) {
    for (const auto& question : run.questions) CheckAnswerEffect(question, run, findings);
    CheckAgainstBaseline(run, answers, findings);
    if (!answers.skipped) CheckSidesEqual(run, findings);
  }
  // Learning happens for cancelled runs too, so the next run is judged against what this run
  // actually left.
  Learn(run);
  return findings;
}

void TwoWayExpectations::NotePreciousVersions(const PairSnapshot& before) {
  // A version that is nowhere any more was overwritten or deleted by the user.
  std::erase_if(precious_, [&](const Precious& p) {
    // A version that is on neither side any more is dropped first, so a version the user replaced
    // is no longer owed.
    return Find(before.one, p.path) != p.version && Find(before.two, p.path) != p.version;
  });
  for (Side side : {Side::One, Side::Two}) {
    for (const auto& [path, version] : before.Of(side).files) {
      // A version identical to what the last run left on that side is not new user writing.
      if (Find(lastRunEnd_.Of(side), path) == version) continue;
      const bool known = std::any_of(precious_.begin(), precious_.end(), [&](const Precious& p) {
        return p.side == side && p.version == version;
      });
      if (!known) precious_.push_back({side, path, version});
    }
  }
}

void TwoWayExpectations::CheckPreciousSurvive(const ObservedRun& run, const PairSnapshot& outcome,
                                              const PairSnapshot* checkedOnPlan, Findings& findings) const {
  for (const auto& p : precious_) {
    // A path the run asked about is excused, because the answer may discard that version.
    if (AskedAbout(run, p.path)) continue;
    if (checkedOnPlan && Find(checkedOnPlan->Of(p.side), p.path) == p.version) continue;
    const MaybeVersion one = Find(outcome.one, p.path);
    const MaybeVersion two = Find(outcome.two, p.path);
    // A version survives when its bytes are on either side; its write time may have changed.
    const bool survives = (one && one->bytes == p.version.bytes) || (two && two->bytes == p.version.bytes);
    if (!survives) {
      findings.push_back(L"lost without a question: " + Show(p.version) + L" of " + Quoted(p.path) + L" written in " +
                         SideName(p.side) + L"; after the run " + Show(one) + L" / " + Show(two));
    }
  }
}

void TwoWayExpectations::CheckFoldersKept(const ObservedRun& run, Findings& findings) const {
  // A folder may disappear only if deletion is on and a state file exists, earlier runs knew the
  // folder, it was already gone from the other side before the run, and the bounds allow removing
  // it.
  const bool deletes = delOthers_ && stateFileExists_;
  for (Side side : {Side::One, Side::Two}) {
    const Side other = Other(side);
    for (const auto& [path, times] : run.before.Of(side).folders) {
      if (HasFolder(run.Outcome().Of(side), path)) continue;
      const bool knownToLastRuns = syncedFolders_.contains(path) || notMadeFolders_.contains(path);
      const bool removedOnOtherSide = knownToLastRuns && !HasFolder(run.before.Of(other), path);
      if (!deletes || !removedOnOtherSide || !run.bounds.MayRemoveFolder(side, path, times.attributes)) {
        findings.push_back(L"folder " + Quoted(path) + L" removed from " + SideName(side) +
                           L" though it was never on both sides, is still on the other, or the run was to keep it");
      }
    }
  }
}

void TwoWayExpectations::CheckAgainstBaseline(const ObservedRun& run, const RunAnswers& answers,
                                              Findings& findings) const {
  // With no baseline (the first run, or the run after a cancelled one) there are no promises to
  // check.
  if (!baseline_) return;
  const bool deletes = delOthers_ && stateFileExists_;
  const PairSnapshot& base = *baseline_;
  for (const auto& path : FilePaths({&base.one, &base.two, &run.before.one, &run.before.two})) {
    if (run.bounds.LeavesAlone(path) || Unsettled(path)) continue;
    const MaybeVersion base1 = Find(base.one, path), base2 = Find(base.two, path);
    const MaybeVersion now1 = Find(run.before.one, path), now2 = Find(run.before.two, path);
    const bool changed1 = now1 != base1, changed2 = now2 != base2;
    const bool wasEqual = base1 && base1 == base2;
    const bool wasAbsent = !base1 && !base2;
    std::optional<ConflictKind> question;
    // Say the baseline had A on both sides. B / C before the run expects BothChanged. B / missing
    // expects ChangedSinceDeletion, but only when deleting. Missing on both in the baseline and
    // present on both now expects NotRecorded.
    if (wasEqual && changed1 && changed2 && now1 && now2) {
      question = ConflictKind::BothChanged;
    } else if (wasEqual && changed1 && changed2 && (now1 || now2)) {
      if (deletes) question = ConflictKind::ChangedSinceDeletion;
    } else if (wasAbsent && now1 && now2) {
      question = ConflictKind::NotRecorded;
    } else if (!wasEqual && !wasAbsent) {
      continue;  // left unequal by a skip answer: no promise
    }
    const AskedQuestion* asked = AskedAbout(run, path);
    if (question) {
      // A remembered answer excuses the missing question. Otherwise the same kind must have been
      // asked.
      if (answers.remembered.contains(*question)) continue;
      if (!asked || asked->kind != *question) {
        findings.push_back(Quoted(path) + L": expected question " + KindName(*question) + L", " +
                           (asked ? std::wstring(L"asked ") + KindName(asked->kind) : std::wstring(L"none asked")));
      }
      continue;
    }
    if (asked) {
      findings.push_back(Quoted(path) + L": asked " + KindName(asked->kind) + L" though no conflict (before the run " +
                         Show(now1) + L" / " + Show(now2) + L", last run " + Show(base1) + L" / " + Show(base2) + L")");
      continue;
    }
    // One side changed (or both the same way), or the file is new on one side.
    MaybeVersion expected = changed1 ? now1 : now2;
    // The changed side wins. With baseline A / A and A / missing before the run, deletion leaves
    // the file missing on both sides; without deletion, Newer gives A back to side two. A file new
    // since an empty baseline always goes to both sides as the newer version.
    if (!expected && !(deletes && wasEqual)) expected = Newer(now1, now2);
    if (wasAbsent) expected = Newer(now1, now2);
    ExpectSides(run, path, expected, expected, L"changed on one side since the last run", findings);
  }
}

bool TwoWayExpectations::Unsettled(const std::wstring& path) const {
  // A path is unsettled when it is a preview file that was not settled, or lies at or below a
  // folder whose recorded state is unknown.
  return unsettledFiles_.contains(path) || (unsettledFolder_ && AtOrBelow(path, *unsettledFolder_));
}

void TwoWayExpectations::Learn(const ObservedRun& run) {
  // Any run, even a cancelled one, leaves a state file, so deletions count from the next run on.
  stateFileExists_ = true;
  lastRunEnd_ = run.after;
  LearnBaseline(run);
  for (const auto& question : run.questions) {
    // A later answer for all runs replaces the earlier one for the same kind.
    if (question.reply.remember == RememberAnswer::ForAllRuns) jobAnswers_[question.kind] = question.reply.answer;
  }
  std::erase_if(precious_, [&](const Precious& p) {
    if (AskedAbout(run, p.path)) return true;
    // Precious versions are dropped once they were asked about or now sit on both sides.
    return Find(run.after.one, p.path) == p.version && Find(run.after.two, p.path) == p.version;
  });
  LearnFolders(run);
}

bool TwoWayExpectations::UnsettledNear(const std::wstring& folder) const {
  // Overlap in either direction counts: an unsettled path inside the folder, or an unsettled
  // folder containing it or inside it.
  return std::any_of(unsettledFiles_.begin(), unsettledFiles_.end(),
                     [&](const std::wstring& path) { return AtOrBelow(path, folder); }) ||
         (unsettledFolder_ && (AtOrBelow(*unsettledFolder_, folder) || AtOrBelow(folder, *unsettledFolder_)));
}

void TwoWayExpectations::LearnBaseline(const ObservedRun& run) {
  std::optional<PairSnapshot> previous = std::move(baseline_);
  const std::optional<UnlistedFolder>& unlisted = run.bounds.Unlisted();
  // If the unlisted folder touches anything unsettled, the old baseline there cannot be trusted,
  // so it is dropped.
  if (unlisted && UnsettledNear(unlisted->path)) previous.reset();
  baseline_.reset();
  // Files the preview left unsettled are excused from the next run's baseline check.
  unsettledFiles_ = run.preview ? run.preview->unsettled : std::set<std::wstring, PathLess>{};
  unsettledFolder_.reset();
  // A cancelled run leaves no baseline, so the next run skips the baseline check.
  if (run.cancelled) return;
  baseline_ = run.after;
  if (!unlisted) return;
  // The run recorded nothing in the folder it could not list: the state
  // there holds what the run before recorded, as far as that is known.
  if (!previous) {
    // With no earlier baseline, the whole unlisted folder becomes unsettled.
    unsettledFolder_ = unlisted->path;
    return;
  }
  // Inside the unlisted folder, the files from this run's snapshot are replaced by the previous
  // baseline's files.
  for (Side side : {Side::One, Side::Two}) {
    auto& files = baseline_->Of(side).files;
    std::erase_if(files, [&](const auto& file) { return run.bounds.InUnlisted(file.first); });
    for (const auto& [path, version] : previous->Of(side).files) {
      if (run.bounds.InUnlisted(path)) files.emplace(path, version);
    }
  }
}

void TwoWayExpectations::LearnFolders(const ObservedRun& run) {
  const PairSnapshot& after = run.after;
  for (const auto& [path, times] : after.one.folders) {
    // A folder counts as synced once it is on both sides after a run, and stops counting only when
    // it is gone from both.
    if (HasFolder(after.two, path)) syncedFolders_.insert(path);
  }
  std::erase_if(syncedFolders_,
                [&](const std::wstring& path) { return !HasFolder(after.one, path) && !HasFolder(after.two, path); });
  for (Side side : {Side::One, Side::Two}) {
    const TreeSnapshot& other = after.Of(Other(side));
    for (const auto& [path, times] : after.Of(side).folders) {
      if (HasFolder(other, path)) continue;
      // A folder on one side only is marked not-made when a preview step that would have made it
      // on the other side was not carried out, or when the bounds would not make it there.
      const bool stepNotCarriedOut = run.preview && HasFolder(run.preview->planned.Of(Other(side)), path);
      if (stepNotCarriedOut || !run.bounds.MakesFolder(path, times.attributes)) notMadeFolders_.insert(path);
    }
  }
  std::erase_if(notMadeFolders_,
                [&](const std::wstring& path) { return HasFolder(after.one, path) == HasFolder(after.two, path); });
}

// Each side's files after a cancel must match either the before state or the reference, which is
// the result of the same run left to finish.
Findings CheckCancelledRun(const PairSnapshot& before, const PairSnapshot& reference, const PairSnapshot& cancelled) {
  Findings findings;
  for (Side side : {Side::One, Side::Two}) {
    const TreeSnapshot& b = before.Of(side);
    const TreeSnapshot& r = reference.Of(side);
    const TreeSnapshot& c = cancelled.Of(side);
    for (const auto& path : FilePaths({&b, &r, &c})) {
      const MaybeVersion now = Find(c, path);
      if (now == Find(b, path) || now == Find(r, path)) continue;
      findings.push_back(std::wstring(SideName(side)) + L" " + Quoted(path) + L" after the cancel " + Show(now) +
                         L", neither as before (" + Show(Find(b, path)) + L") nor as after (" + Show(Find(r, path)) +
                         L")");
    }
    for (const auto& [path, times] : c.folders) {
      // A folder is flagged if it is on neither before nor reference, or was on both but is
      // missing after the cancel.
      if (!HasFolder(b, path) && !HasFolder(r, path)) {
        findings.push_back(std::wstring(SideName(side)) + L" folder " + Quoted(path) + L" made by the cancelled run only");
      }
    }
    for (const auto& [path, times] : b.folders) {
      if (HasFolder(r, path) && !HasFolder(c, path)) {
        findings.push_back(std::wstring(SideName(side)) + L" folder " + Quoted(path) + L" removed by the cancelled run only");
      }
    }
  }
  return findings;
}

Findings CheckPreviewExecution(const PreviewPlan& plan, const PairSnapshot& planned, const PairSnapshot& waitEnd,
                               const PairSnapshot& after) {
  // Only the steps that were chosen and still hold at the end of the wait are carried out,
  // starting from the state at the end of the wait.
  const PairSnapshot expected = CarryOut(plan, planned, waitEnd, PlanSteps::ChosenAndUnchanged);
  Findings findings;
  for (Side side : {Side::One, Side::Two}) {
    const std::wstring what = std::wstring(SideName(side)) + L" after the preview";
    Append(findings, CompareFiles(expected.Of(side), after.Of(side), what));
    Append(findings, CompareFolders(expected.Of(side), after.Of(side), what));
  }
  return findings;
}

}  // namespace mv::test

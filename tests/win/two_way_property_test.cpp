// Data-safety properties of whole runs on real folders: seeded random
// scenarios of jobs of every direction and criterion, some with filters,
// with the hidden, archive-bit and age rules, or with a link to a folder
// outside the job; files and folders created, edited and deleted on either
// side between runs, conflicts answered with every answer, runs cancelled at
// random moments, previews with entries unchecked and files edited during
// their wait, and folders whose listing fails for one run. A failure names
// the seed, the job and every step that led to it; MV_PROPERTY_SEED=<seed>
// replays that one scenario.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/text_fold.h"
#include "common/utf8_codec.h"
#include "tests/support/folder_pair_win.h"
#include "tests/support/preview_plan.h"
#include "tests/support/property_rig_win.h"
#include "tests/support/sync_properties.h"

namespace mv::test {
namespace {

constexpr std::uint64_t kFirstSeed = 1;
constexpr int kScenarioCount = 130;
// The first scenarios again with several copy workers: a few, since each
// costs as much as with one.
constexpr int kParallelScenarioCount = 24;
constexpr int kParallelWorkers = 4;
constexpr int kRoundsPerScenario = 8;
constexpr std::uint32_t kCancelRoundPercent = 30;
constexpr std::uint32_t kPreviewRunPercent = 50;
constexpr std::uint32_t kUnlistedRunPercent = 12;
// Listing failures that are no network trouble, so the run goes on without
// the folder: access denied, a file that cannot be accessed, a bad link, a
// device error.
constexpr std::uint32_t kListingErrors[] = {5, 1920, 4392, 1117};

// A preview's wait as the scenario acted in it.
struct PreviewRecord {
  PreviewPlan plan;
  PreviewAnswer answer = PreviewAnswer::Execute;
  PairSnapshot waitEnd;
};

// What the scenarios exercised, printed at the end so that a change that
// starves a path (no questions, no cancels, no skipped preview steps) is seen.
struct Coverage {
  int runs = 0;
  int cancelledRuns = 0;
  int edits = 0;
  std::map<ConflictKind, int> questions;
  int scenariosWithFilters = 0, scenariosWithRules = 0, scenariosWithLinks = 0;
  int previews = 0, previewsCancelled = 0, steps = 0, stepsUnchecked = 0, stepsChangedInWait = 0;
  int unlistedRuns = 0;
  std::map<RunBounds::Reason, int> leftAlone;  // files, counted in every run that left them alone
  int keptBehindLinks = 0;

  void Note(const RunResult& result) {
    ++runs;
    if (result.cancelled) ++cancelledRuns;
    for (const auto& question : result.questions) ++questions[question.kind];
  }
  void Note(const JobShape& shape) {
    if (shape.filterCase != 0) ++scenariosWithFilters;
    if (shape.ignoreHidden || shape.archiveBit || shape.ageLimitDays > 0) ++scenariosWithRules;
    if (shape.linkSide) ++scenariosWithLinks;
  }
  void Note(const PreviewRecord& preview, const PairSnapshot& planned) {
    ++previews;
    if (preview.answer != PreviewAnswer::Execute) ++previewsCancelled;
    for (const auto& step : preview.plan) {
      ++steps;
      if (!step.checked) ++stepsUnchecked;
      if (step.checked && !StepFilesUnchanged(step, planned, preview.waitEnd)) ++stepsChangedInWait;
    }
  }
  std::string Text() const {
    std::wstring text = std::to_wstring(runs) + L" runs (" + std::to_wstring(cancelledRuns) + L" cancelled), " +
                        std::to_wstring(edits) + L" edits, questions:";
    for (const auto& [kind, count] : questions) text += L" " + std::wstring(KindName(kind)) + L"=" + std::to_wstring(count);
    text += L"; scenarios with filters " + std::to_wstring(scenariosWithFilters) + L", with rules " +
            std::to_wstring(scenariosWithRules) + L", with a link " + std::to_wstring(scenariosWithLinks);
    text += L"; previews " + std::to_wstring(previews) + L" (" + std::to_wstring(previewsCancelled) +
            L" cancelled), steps " + std::to_wstring(steps) + L" (" + std::to_wstring(stepsUnchecked) +
            L" unchecked, " + std::to_wstring(stepsChangedInWait) + L" changed during the wait)";
    text += L"; runs with an unlisted folder " + std::to_wstring(unlistedRuns);
    text += L"; files left alone: by filters " + std::to_wstring(Count(RunBounds::Reason::Filters)) + L", by rules " +
            std::to_wstring(Count(RunBounds::Reason::Rules)) + L", in unlisted folders " +
            std::to_wstring(Count(RunBounds::Reason::Unlisted)) + L"; files kept behind links " +
            std::to_wstring(keptBehindLinks);
    return ToUtf8(text);
  }

 private:
  int Count(RunBounds::Reason reason) const {
    const auto it = leftAlone.find(reason);
    return it == leftAlone.end() ? 0 : it->second;
  }
};

// One scenario: a job shape and a few rounds of edits, each followed by a
// run (or, in a cancel round, by a cancelled run and the run after it).
class Scenario {
 public:
  Scenario(PropertyRig& rig, std::uint64_t seed, Coverage& coverage)
      : rig_(rig), coverage_(coverage), seed_(seed), random_(seed), shape_(RandomJobShape(random_)), edits_(seed * 2654435761u + 17),
        twoWay_(shape_.delOthers) {}

  void Play() {
    log_ = L"seed " + std::to_wstring(seed_) + L", job: " + shape_.Describe() + L"\n";
    rig_.Start(shape_);
    if (shape_.linkSide && !rig_.AddLink(*shape_.linkSide)) {
      log_ += L"  no link: the platform cannot make one\n";
      shape_.linkSide.reset();
    }
    coverage_.Note(shape_);
    for (int round = 0; round < kRoundsPerScenario && findings_.empty(); ++round) {
      for (const auto& edit : edits_.Next(rig_.Read(), 1 + static_cast<int>(random_.Below(4)))) {
        log_ += L"  " + edit.Describe() + L"\n";
        ++coverage_.edits;
        ApplyEdit(rig_.Folder(Side::One), rig_.Folder(Side::Two), edit);
      }
      if (::testing::Test::HasFailure()) return;
      if (round > 0 && random_.Percent(kCancelRoundPercent)) {
        CancelRound(round);
      } else {
        PlainRound(round);
      }
      if (random_.Percent(10)) {
        log_ += L"  job saved again\n";
        rig_.SaveJobAgain();
        twoWay_.ForgetJobAnswers();
      }
    }
    if (!findings_.empty()) {
      std::wstring text;
      for (const auto& finding : findings_) text += L"  " + finding + L"\n";
      ADD_FAILURE() << ToUtf8(log_) << "broken:\n" << ToUtf8(text) << "replay with MV_PROPERTY_SEED=" << seed_;
    }
  }

 private:
  Findings Check(const ObservedRun& run) {
    NoteBounds(run);
    if (!shape_.TwoWay()) return CheckOneWayRun(shape_, run);
    if (!shape_.KeepsState()) return CheckNewerOnlyTwoWayRun(run);
    return twoWay_.CheckRun(run);
  }

  void NoteBounds(const ObservedRun& run) {
    std::set<std::wstring, PathLess> paths;
    for (const TreeSnapshot* tree : {&run.before.one, &run.before.two}) {
      for (const auto& [path, version] : tree->files) paths.insert(path);
    }
    for (const auto& path : paths) ++coverage_.leftAlone[run.bounds.WhyLeftAlone(path)];
    if (!shape_.delOthers) return;
    for (Side side : {Side::One, Side::Two}) {
      for (const auto& [path, version] : run.Outcome().Of(side).files) {
        if (run.bounds.BehindLink(side, path) && !run.Outcome().Of(Other(side)).files.contains(path)) {
          ++coverage_.keptBehindLinks;
        }
      }
    }
  }

  void Note(const std::wstring& what, const RunResult& result) {
    coverage_.Note(result);
    log_ += L"  " + what + (result.cancelled ? L" (cancelled)" : L"") + L"\n";
    for (const auto& question : result.questions) {
      log_ += std::wstring(L"    question ") + KindName(question.kind) + L" about \"" + question.path +
              L"\" answered " + std::to_wstring(question.reply.answer) +
              (question.reply.remember == RememberAnswer::ForThisRun   ? L" for this run"
               : question.reply.remember == RememberAnswer::ForAllRuns ? L" for all runs"
                                                                       : L"") +
              L"\n";
    }
  }

  void Add(const Findings& found) { findings_.insert(findings_.end(), found.begin(), found.end()); }

  RunScript Script(int round, Remembering remembering, std::optional<int> cancelAfterRounds = std::nullopt) const {
    RunScript script;
    script.seed = seed_;
    script.round = round;
    script.remembering = remembering;
    script.cancelAfterRounds = cancelAfterRounds;
    return script;
  }

  ObservedRun Observed(const PairSnapshot& before, const PairSnapshot& after, const RunResult& result,
                       const std::optional<UnlistedFolder>& unlisted) const {
    ObservedRun run;
    run.before = before;
    run.after = after;
    run.questions = result.questions;
    run.cancelled = result.cancelled;
    run.bounds = RunBounds(shape_, before, unlisted);
    return run;
  }

  // A folder of either side, now and then the job folder itself.
  UnlistedFolder PickUnlisted(const PairSnapshot& before) {
    const Side side = random_.Percent(50) ? Side::One : Side::Two;
    const auto& folders = before.Of(side).folders;
    if (folders.empty() || random_.Percent(15)) return {side, L""};
    auto it = folders.begin();
    std::advance(it, random_.Below(static_cast<std::uint32_t>(folders.size())));
    return {side, it->first};
  }

  // In the wait: unchecks none of the entries (3 times in 10), some or all,
  // answers, and now and then edits a file of a step, or any file, before
  // carrying the preview out.
  PreviewAnswer WaitInPreview(PreviewLists& lists, PreviewRecord& record) {
    const std::uint32_t unchecking = random_.Below(10);
    for (PreviewList list : {PreviewList::New, PreviewList::Edit, PreviewList::Delete}) {
      for (std::size_t i = 0; i < lists.Entries(list).size(); ++i) {
        if (unchecking >= 8 || (unchecking >= 3 && random_.Percent(40))) lists.SetChecked(list, i, false);
      }
    }
    record.plan = PlanOf(lists, rig_.Folder(Side::One), rig_.Folder(Side::Two));
    record.answer = random_.Percent(12) ? PreviewAnswer::Cancel : PreviewAnswer::Execute;
    const auto unchecked = std::count_if(record.plan.begin(), record.plan.end(), [](const auto& s) { return !s.checked; });
    log_ += L"  preview of " + std::to_wstring(record.plan.size()) + L" steps, " + std::to_wstring(unchecked) +
            L" unchecked, " + (record.answer == PreviewAnswer::Execute ? L"carried out" : L"cancelled") + L"\n";
    if (record.answer == PreviewAnswer::Execute && random_.Percent(40)) EditDuringWait(record.plan);
    record.waitEnd = rig_.Read();
    return record.answer;
  }

  void EditDuringWait(const PreviewPlan& plan) {
    const PairSnapshot now = rig_.Read();
    std::vector<const PreviewStep*> fileSteps;
    for (const auto& step : plan) {
      if (step.IsFile()) fileSteps.push_back(&step);
    }
    std::vector<UserEdit> edits;
    if (!fileSteps.empty() && random_.Percent(80)) {
      const PreviewStep& step = *fileSteps[random_.Below(static_cast<std::uint32_t>(fileSteps.size()))];
      // The copy's source or target, or the file to delete.
      const Side side = step.kind == StepKind::Copy && random_.Percent(50) ? Other(step.side) : step.side;
      const bool exists = now.Of(side).files.contains(step.path);
      edits.push_back(exists && random_.Percent(35) ? UserEdit{EditKind::EraseFile, side, step.path, {}}
                                                    : edits_.Rewrite(side, step.path));
    } else {
      edits = edits_.Next(now, 1);
    }
    for (const auto& edit : edits) {
      log_ += L"    during the wait: " + edit.Describe() + L"\n";
      ++coverage_.edits;
      ApplyEdit(rig_.Folder(Side::One), rig_.Folder(Side::Two), edit);
    }
  }

  // A run, now and then with a folder it cannot list or with the preview.
  void PlainRound(int round) {
    const PairSnapshot before = rig_.Read();
    RunScript script = Script(round, Remembering::Allowed);
    if (random_.Percent(kUnlistedRunPercent)) {
      script.unlisted = PickUnlisted(before);
      script.listingError = kListingErrors[random_.Below(static_cast<std::uint32_t>(std::size(kListingErrors)))];
      log_ += std::wstring(L"  the listing of ") + SideName(script.unlisted->side) + L" \"" + script.unlisted->path +
              L"\" fails with " + std::to_wstring(script.listingError) + L"\n";
      ++coverage_.unlistedRuns;
    }
    std::optional<PreviewRecord> preview;
    if (random_.Percent(kPreviewRunPercent)) {
      preview.emplace();
      script.preview = [this, &preview](PreviewLists& lists) { return WaitInPreview(lists, *preview); };
    }
    const RunResult result = rig_.Run(script);
    Note(L"run", result);
    ObservedRun run = Observed(before, rig_.Read(), result, script.unlisted);
    if (preview && result.previewShown) {
      coverage_.Note(*preview, before);
      const bool carriedOut = preview->answer == PreviewAnswer::Execute;
      Add(CheckPreviewExecution(carriedOut ? preview->plan : PreviewPlan{}, before, preview->waitEnd, run.after));
      run.preview = PreviewOutcome{CarryOut(preview->plan, before, before, PlanSteps::All), preview->waitEnd,
                                   UnsettledFiles(preview->plan, before, preview->waitEnd)};
    }
    Add(Check(run));
  }

  // The run without a cancel shows what "after" means; then the folders and
  // the state file are put back, the run is cancelled after a random number
  // of message rounds, and the run after it must finish the work.
  void CancelRound(int round) {
    const PairSnapshot before = rig_.Read();
    const std::optional<SavedFile> state = SaveFileAside(rig_.StateFile());
    const RunResult reference = rig_.Run(Script(round, Remembering::Never));
    const PairSnapshot after = rig_.Read();
    rig_.Restore(before);
    PutFileBack(rig_.StateFile(), state);
    Add(CompareFiles(before.one, rig_.Read().one, L"Folder 1 put back"));
    Add(CompareFiles(before.two, rig_.Read().two, L"Folder 2 put back"));

    const int cancelAt = 1 + static_cast<int>(random_.Below(static_cast<std::uint32_t>(reference.messageRounds)));
    const RunResult cancelled = rig_.Run(Script(round, Remembering::Never, cancelAt));
    Note(L"run cancelled after " + std::to_wstring(cancelAt) + L" of " + std::to_wstring(reference.messageRounds) +
             L" message rounds",
         cancelled);
    const PairSnapshot middle = rig_.Read();
    Add(CheckCancelledRun(before, after, middle));
    Add(Check(Observed(before, middle, cancelled, std::nullopt)));

    const RunResult resumed = rig_.Run(Script(round, Remembering::Never));
    Note(L"run after the cancel", resumed);
    const PairSnapshot end = rig_.Read();
    Add(Check(Observed(middle, end, resumed, std::nullopt)));
    // A file the cancelled run asked about and the next run asks about again
    // (after a skip answer) may get another question, with another answer.
    std::set<std::wstring, PathLess> mayDiffer;
    for (const auto& question : resumed.questions) {
      const bool askedBefore = std::any_of(cancelled.questions.begin(), cancelled.questions.end(),
                                           [&](const AskedQuestion& q) { return RegistryNamesEqual(q.path, question.path); });
      if (askedBefore) mayDiffer.insert(question.path);
    }
    // A two-way deletion held back by a link leaves the file's state half
    // recorded, so the run after it asks about the file; the cancelled run
    // may have got that far, and the next run be that run.
    const RunBounds bounds(shape_, before, std::nullopt);
    for (Side side : {Side::One, Side::Two}) {
      for (const auto& [path, version] : after.Of(side).files) {
        if (shape_.KeepsState() && bounds.BehindLink(side, path) && !after.Of(Other(side)).files.contains(path)) {
          mayDiffer.insert(path);
        }
      }
    }
    PairSnapshot expected = after, found = end;
    for (const auto& path : mayDiffer) {
      for (PairSnapshot* pair : {&expected, &found}) {
        pair->one.files.erase(path);
        pair->two.files.erase(path);
      }
    }
    Add(CompareFiles(expected.one, found.one, L"Folder 1 after the cancel and the next run, against the run without cancel"));
    Add(CompareFiles(expected.two, found.two, L"Folder 2 after the cancel and the next run, against the run without cancel"));
    if (!shape_.TwoWay()) Add(CompareFolders(after.Of(Other(shape_.Source())), end.Of(Other(shape_.Source())), L"target"));
  }

  PropertyRig& rig_;
  Coverage& coverage_;
  std::uint64_t seed_;
  ScenarioRandom random_;
  JobShape shape_;
  EditGenerator edits_;
  TwoWayExpectations twoWay_;
  Findings findings_;
  std::wstring log_;
};

std::optional<std::uint64_t> SeedToReplay() {
  const char* text = std::getenv("MV_PROPERTY_SEED");
  if (!text || !*text) return std::nullopt;
  return std::strtoull(text, nullptr, 10);
}

void PlayScenarios(int copyWorkers, int scenarioCount) {
  PropertyRig rig(copyWorkers);
  const std::optional<std::uint64_t> replay = SeedToReplay();
  const std::uint64_t first = replay.value_or(kFirstSeed);
  const std::uint64_t count = replay ? 1 : static_cast<std::uint64_t>(scenarioCount);
  Coverage coverage;
  for (std::uint64_t seed = first; seed < first + count && !::testing::Test::HasFailure(); ++seed) {
    Scenario(rig, seed, coverage).Play();
  }
  std::printf("%llu scenarios, %d copy workers: %s\n", static_cast<unsigned long long>(count), copyWorkers,
              coverage.Text().c_str());
}

TEST(RunProperties, NoChangeIsLostAndCancelledRunsLeaveFilesWhole) { PlayScenarios(1, kScenarioCount); }

TEST(RunProperties, WithSeveralCopyWorkersNoChangeIsLostAndCancelledRunsLeaveFilesWhole) {
  PlayScenarios(kParallelWorkers, kParallelScenarioCount);
}

}  // namespace
}  // namespace mv::test

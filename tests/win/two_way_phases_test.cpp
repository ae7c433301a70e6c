// The phases of two-way runs on real folders: the first run without state,
// later runs that carry deletions across, every conflict question with its
// answers and remembered answers, the folder rules against the state date,
// and the pruning of the state.

#include "app/run/run_phases_win.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "common/clock_win.h"
#include "tests/support/file_bytes_win.h"
#include "tests/support/run_context_fixture_win.h"

namespace mv::test {
namespace {

using Lines = std::vector<std::wstring>;

// Builds the reply the fake view returns for a conflict question; remember defaults to No, so
// nothing is kept for later questions.
ConflictReply Reply(int answer, RememberAnswer remember = RememberAnswer::No) { return ConflictReply{answer, remember}; }

TEST(TwoWayPhases, AFirstRunCopiesOneSidedFilesBothWaysAndAsksAboutDifferingPairs) {
  RunContextFixture f(L"twoway-first");
  f.MakeTwoWay(false);  // no state file: no deletions
  // Ages are in seconds: the Folder 2 copy of both.txt is 60 seconds old and the Folder 1 copy
  // 600, so date1 < date2 below.
  WriteFileAged(f.folder1 + L"only1.txt", "1", 600);
  WriteFileAged(f.folder2 + L"only2.txt", "2", 600);
  WriteFileAged(f.folder1 + L"both.txt", "older", 600);
  WriteFileAged(f.folder2 + L"both.txt", "newer", 60);
  RunContext& run = f.NewRun(TwoWayState());
  RunPhasesInOrder(run);

  // Without a state, one-sided files are copied without asking; only the pair that differs raises
  // a question.
  ASSERT_EQ(f.view.questions.size(), 1u);
  const ConflictQuestion& q = f.view.questions[0];
  EXPECT_EQ(q.kind, ConflictKind::NotRecorded);
  EXPECT_EQ(q.path1, f.folder1 + L"both.txt");
  EXPECT_EQ(q.path2, f.folder2 + L"both.txt");
  EXPECT_LT(q.date1, q.date2);
  EXPECT_EQ(ReadFileBytes(f.folder2 + L"both.txt"), "older");  // answer 1: Folder 1 to Folder 2
  EXPECT_EQ(ReadFileBytes(f.folder1 + L"only2.txt"), "2");
  EXPECT_EQ(ReadFileBytes(f.folder2 + L"only1.txt"), "1");
  // Worked counts: Folder 1 receives only2.txt (1), and Folder 2 receives only1.txt and both.txt
  // (2).
  EXPECT_EQ(run.counters.Dir1SucceededFiles, 1);
  EXPECT_EQ(run.counters.Dir2SucceededFiles, 2);

  const StateList& entries = run.twoWay->Entries();
  // Three names on two sides give six entries, each holding the date the file has on disk after
  // the run.
  EXPECT_EQ(entries.size(), 6u);
  for (const std::wstring& folder : {f.folder1, f.folder2}) {
    for (const wchar_t* name : {L"only1.txt", L"only2.txt", L"both.txt"}) {
      const auto it = entries.find(folder + name);
      ASSERT_NE(it, entries.end());
      EXPECT_DOUBLE_EQ(it->second, FactsOf(folder + name).date);
    }
  }
}

TEST(TwoWayPhases, ALaterRunCarriesADeletionAndAsksAboutAFileChangedMeanwhile) {
  RunContextFixture f(L"twoway-second");
  f.MakeTwoWay(false);
  WriteFileAged(f.folder1 + L"kept.txt", "k", 600);
  WriteFileAged(f.folder1 + L"deleted.txt", "d", 600);
  WriteFileAged(f.folder1 + L"edited.txt", "e", 600);
  RunPhasesInOrder(f.NewRun(TwoWayState()));
  // The state the first run leaves, with all three files recorded on both sides, seeds the second
  // run.
  const TwoWayState afterFirst = StateForNextRun(f.Run());

  ASSERT_TRUE(DeleteFileW((f.folder2 + L"deleted.txt").c_str()));
  ASSERT_TRUE(DeleteFileW((f.folder2 + L"edited.txt").c_str()));
  // A 30-second age makes this copy newer than its recorded date, so it has changed since its twin
  // in Folder 2 was deleted.
  WriteFileAged(f.folder1 + L"edited.txt", "edited", 30);
  // The second run uses the state, so a copy missing since the first run counts as deleted.
  f.MakeTwoWay(true);
  f.view.answerConflict = [](const ConflictQuestion&) { return Reply(3); };  // skip, do not record
  RunContext& run = f.NewRun(afterFirst);
  RunPhasesInOrder(run);

  // deleted.txt is unchanged since it was recorded, so its deletion is carried to Folder 1
  // unasked; only edited.txt raises a question.
  ASSERT_EQ(f.view.questions.size(), 1u);
  EXPECT_EQ(f.view.questions[0].kind, ConflictKind::ChangedSinceDeletion);
  // The Folder 2 copy no longer exists, so the question carries -1.0 as its date.
  EXPECT_EQ(f.view.questions[0].date2, -1.0);
  EXPECT_FALSE(PathExists(f.folder1 + L"deleted.txt"));
  EXPECT_EQ(ReadFileBytes(f.folder1 + L"edited.txt"), "edited");
  EXPECT_FALSE(PathExists(f.folder2 + L"edited.txt"));
  EXPECT_EQ(run.counters.Dir1DelFiles, 1);
  // The carried deletion is listed with a DEL: prefix and the Folder 1 path.
  EXPECT_EQ(f.state.ErrorFiles[0], L"DEL:" + f.folder1 + L"deleted.txt");

  // The deleted file left the state. The skipped one keeps the old entry of
  // its existing copy (so it is asked about again next run); pruning drops
  // the entry of the copy that is gone.
  const StateList& entries = run.twoWay->Entries();
  EXPECT_FALSE(entries.contains(f.folder1 + L"deleted.txt"));
  EXPECT_FALSE(entries.contains(f.folder2 + L"deleted.txt"));
  EXPECT_EQ(entries.at(f.folder1 + L"edited.txt"), afterFirst.Entries().at(f.folder1 + L"edited.txt"));
  EXPECT_FALSE(entries.contains(f.folder2 + L"edited.txt"));
  // kept.txt was copied to Folder 2 in the first run and still exists, so its entry survives
  // pruning.
  EXPECT_TRUE(entries.contains(f.folder2 + L"kept.txt"));
}

// One answer to a question about two differing copies: the contents each side must end with, and
// whether both paths enter the state.
struct PairAnswerCase {
  int answer;
  const char* expected1;
  const char* expected2;
  bool recorded;
};

// The older copy is in Folder 1 and the newer in Folder 2; answers 1 and 2 copy toward Folder 2 or
// Folder 1, 3 takes the newer, and 4 leaves both untouched and unrecorded.
TEST(TwoWayPhases, EachAnswerToAQuestionAboutAPairActsAsItSays) {
  const PairAnswerCase cases[] = {
      {1, "older", "older", true},
      {2, "newer", "newer", true},
      {3, "newer", "newer", true},  // the newer file wins
      {4, "older", "newer", false},
  };
  for (const PairAnswerCase& c : cases) {
    RunContextFixture f(L"twoway-answer2c");
    f.MakeTwoWay(false);
    WriteFileAged(f.folder1 + L"f.txt", "older", 600);
    WriteFileAged(f.folder2 + L"f.txt", "newer", 60);
    f.view.answerConflict = [&](const ConflictQuestion&) { return Reply(c.answer); };
    RunContext& run = f.NewRun(TwoWayState());
    // Only the file phase runs, so the entry count reflects the answer and not pruning.
    RunFilePhase(run);
    EXPECT_EQ(ReadFileBytes(f.folder1 + L"f.txt"), c.expected1) << c.answer;
    EXPECT_EQ(ReadFileBytes(f.folder2 + L"f.txt"), c.expected2) << c.answer;
    // The state starts empty, so a recorded pair adds exactly its two paths.
    EXPECT_EQ(run.twoWay->Entries().size(), c.recorded ? 2u : 0u) << c.answer;
  }
}

// One answer to a question about a file present only in Folder 1: whether f.txt must exist in each
// folder afterwards.
struct OneSidedCase {
  bool bothRecorded;  // question 5; else only the Folder-1 path is recorded (question 6)
  int answer;
  bool inOne;
  bool inTwo;
};

// Answer 1 copies the file to Folder 2, 2 deletes it, and 3 leaves it only in Folder 1, whichever
// question was asked.
TEST(TwoWayPhases, EachAnswerToAQuestionAboutAOneSidedFileActsAsItSays) {
  const OneSidedCase cases[] = {
      {true, 1, true, true},  {true, 2, false, false},  {true, 3, true, false},
      {false, 1, true, true}, {false, 2, false, false}, {false, 3, true, false},
  };
  for (const OneSidedCase& c : cases) {
    RunContextFixture f(L"twoway-answer56");
    f.MakeTwoWay(true);
    const std::wstring path1 = f.folder1 + L"f.txt";
    const std::wstring path2 = f.folder2 + L"f.txt";
    WriteFileAged(path1, "f", 60);
    // Dates count days (an hour is 1.0 / 24 below), so this entry is one day older than the file,
    // which has therefore changed since it was recorded.
    StateList recorded{{path1, FactsOf(path1).date - 1.0}};
    if (c.bothRecorded) recorded.emplace(path2, FactsOf(path1).date - 1.0);
    f.view.answerConflict = [&](const ConflictQuestion&) { return Reply(c.answer); };
    RunContext& run = f.NewRun(TwoWayState(recorded, Win32Clock().Now()));
    RunFilePhase(run);
    ASSERT_EQ(f.view.questions.size(), 1u);
    // With both paths recorded, the Folder 2 copy was deleted after the record; with only the
    // Folder 1 path recorded, the state is half recorded.
    EXPECT_EQ(f.view.questions[0].kind,
              c.bothRecorded ? ConflictKind::ChangedSinceDeletion : ConflictKind::HalfRecorded);
    EXPECT_EQ(PathExists(path1), c.inOne) << c.answer;
    EXPECT_EQ(PathExists(path2), c.inTwo) << c.answer;
  }
}

TEST(TwoWayPhases, EqualTimeStampsWithOtherContentsAskQuestionSeven) {
  RunContextFixture f(L"twoway-answer7");
  f.MakeTwoWay(false);
  // Comparing by date and size, equal dates with unequal sizes (3 against 4 bytes, 4 against 5)
  // raise a question instead of counting as equal.
  f.settings.critAllDate = false;
  f.settings.critAllDateAndSize = true;
  WriteFileAged(f.folder1 + L"f.txt", "abc", 600);
  WriteFileAged(f.folder2 + L"f.txt", "abcd", 600);
  WriteFileAged(f.folder1 + L"same.txt", "same", 300);
  WriteFileAged(f.folder2 + L"same.txt", "same!", 300);
  // f.txt is answered 2, taking the Folder 2 contents; same.txt is answered 3, which here leaves
  // both copies as they are.
  f.view.answerConflict = [](const ConflictQuestion& q) { return Reply(q.path1.ends_with(L"f.txt") ? 2 : 3); };
  RunContext& run = f.NewRun(TwoWayState());
  RunFilePhase(run);
  ASSERT_EQ(f.view.questions.size(), 2u);
  EXPECT_EQ(f.view.questions[0].kind, ConflictKind::SameTimeOtherContent);
  EXPECT_EQ(ReadFileBytes(f.folder1 + L"f.txt"), "abcd");
  EXPECT_EQ(ReadFileBytes(f.folder1 + L"same.txt"), "same");  // skipped
  // A skipped pair does not enter the state, so it is asked about again.
  EXPECT_FALSE(run.twoWay->Entries().contains(f.folder1 + L"same.txt"));
}

TEST(TwoWayPhases, RememberedAnswersSpareLaterQuestions) {
  for (const RememberAnswer remember : {RememberAnswer::ForThisRun, RememberAnswer::ForAllRuns}) {
    RunContextFixture f(L"twoway-remember");
    f.MakeTwoWay(false);
    // Two differing pairs give two chances to ask; remembering the first answer must spare the
    // second.
    for (const wchar_t* name : {L"a.txt", L"b.txt"}) {
      WriteFileAged(f.folder1 + name, "one", 600);
      WriteFileAged(f.folder2 + name, "two", 60);
    }
    f.view.answerConflict = [&](const ConflictQuestion&) { return Reply(2, remember); };
    RunFilePhase(f.NewRun(TwoWayState()));
    EXPECT_EQ(f.view.questions.size(), 1u);
    EXPECT_EQ(ReadFileBytes(f.folder1 + L"b.txt"), "two");
    // Only ForAllRuns stores the answer in the job, under the key of this question kind;
    // ForThisRun leaves the job without it.
    EXPECT_EQ(f.Job().Int(L"RequestType2c"),
              remember == RememberAnswer::ForAllRuns ? std::optional<std::int32_t>(2) : std::nullopt);
  }
}

// Both copies left out by a rule, and unequal: were they recorded as they
// are, the next change on one side would overwrite the other unasked.
TEST(TwoWayPhases, AFileTheRulesLeaveOutKeepsTheEntriesOfTheLastRun) {
  struct RuleCase {
    const wchar_t* name;
    bool hidden;
    int ageLimitDays;
  };
  // The hidden case hides both copies with ignoreHidden set; the old case sets a one-day age limit
  // on copies two and three days old.
  for (const RuleCase& c : {RuleCase{L"hidden", true, 0}, RuleCase{L"old", false, 1}}) {
    RunContextFixture f(std::wstring(L"twoway-rule-") + c.name);
    f.MakeTwoWay(true);
    f.settings.ignoreHidden = c.hidden;
    f.settings.ageLimitDays = c.ageLimitDays;
    const std::wstring path1 = f.folder1 + L"f.txt", path2 = f.folder2 + L"f.txt";
    WriteFileAged(path1, "one", 3 * 86400);
    WriteFileAged(path2, "two", 2 * 86400);
    if (c.hidden) {
      for (const std::wstring* path : {&path1, &path2}) SetFileAttributesW(path->c_str(), FILE_ATTRIBUTE_HIDDEN);
    }
    // Both copies changed after this recorded date, and differently, which without the rules would
    // raise a question.
    const double recorded = FactsOf(path1).date - 1.0;
    RunContext& run = f.NewRun(TwoWayState(StateList{{path1, recorded}, {path2, recorded}}, Win32Clock().Now()));
    RunPhasesInOrder(run);
    EXPECT_TRUE(f.view.questions.empty()) << c.name;
    EXPECT_EQ(ReadFileBytes(path1), "one") << c.name;
    EXPECT_EQ(ReadFileBytes(path2), "two") << c.name;
    // The rule keeps both entries exactly as recorded, neither updated to the new dates nor
    // pruned.
    EXPECT_EQ(run.twoWay->Recorded(path1), recorded) << c.name;
    EXPECT_EQ(run.twoWay->Recorded(path2), recorded) << c.name;
  }
}

TEST(TwoWayPhases, FoldersAreCreatedWhenNewerAndRemovedWhenOlderThanTheLastRun) {
  RunContextFixture f(L"twoway-folders");
  f.MakeTwoWay(true);
  CreateDirectoryW((f.folder1 + L"new").c_str(), nullptr);
  CreateDirectoryW((f.folder1 + L"old").c_str(), nullptr);
  CreateDirectoryW((f.folder2 + L"old2").c_str(), nullptr);
  // 7200 seconds is two hours, older than the state date an hour ago; "new" is younger than that
  // date.
  AgeFolder(f.folder1 + L"old", 7200);
  AgeFolder(f.folder2 + L"old2", 7200);
  const double anHourAgo = Win32Clock().Now() - 1.0 / 24;
  RunContext& run = f.NewRun(TwoWayState(StateList{}, anHourAgo));
  RunPhasesInOrder(run);
  // "new" is newer than the last run, so it is created in Folder 2; "old" and "old2" predate it,
  // so each is removed from its side.
  EXPECT_EQ(FolderNames(f.folder1), (Lines{L"new"}));
  EXPECT_EQ(FolderNames(f.folder2), (Lines{L"new"}));
  // Creating and removing folders reported nothing into the mail report.
  EXPECT_TRUE(f.state.MailReport.empty());
}

TEST(TwoWayPhases, AFolderBroughtBackByACopyIsNotRemoved) {
  // The two-sided scan saw the folder on one side only; the answer to
  // question 5 copies its file back, which recreates the folder.
  RunContextFixture f(L"twoway-folder-back");
  f.MakeTwoWay(true);
  f.settings.twoSidedScan = true;
  CreateDirectoryW((f.folder1 + L"d").c_str(), nullptr);
  const std::wstring path1 = f.folder1 + L"d\\f.txt";
  WriteFileAged(path1, "f", 60);
  // Aged two hours, the folder predates the state date of an hour ago, so the folder phase would
  // remove it were it still one-sided.
  AgeFolder(f.folder1 + L"d", 7200);
  // Both paths recorded a day before the file's date: the Folder 2 copy was deleted after the file
  // was recorded there.
  const StateList recorded{{path1, FactsOf(path1).date - 1.0}, {f.folder2 + L"d\\f.txt", FactsOf(path1).date - 1.0}};
  RunContext& run = f.NewRun(TwoWayState(recorded, Win32Clock().Now() - 1.0 / 24));
  RunFilePhase(run);
  // The folder phase runs after the file phase and must find "d" recreated in Folder 2 by the
  // copy.
  RunFolderDeletionPhase(run);
  EXPECT_EQ(ReadFileBytes(f.folder2 + L"d\\f.txt"), "f");
  EXPECT_TRUE(PathExists(f.folder1 + L"d\\f.txt"));
  EXPECT_TRUE(f.state.MailReport.empty());
}

TEST(StatePruning, RemovesOnlyEntriesNeitherSeenNorExisting) {
  RunContextFixture f(L"twoway-prune");
  f.MakeTwoWay(true);
  const std::wstring existing = f.folder1 + L"outside-the-scan.dat";
  WriteFileAged(existing, "x", 60);
  const std::wstring missing = f.folder1 + L"gone.txt";
  const std::wstring seenMissing = f.folder2 + L"seen.txt";
  // existing is on disk but outside the scan, missing is neither on disk nor seen, and seenMissing
  // is gone but marked seen below.
  RunContext& run = f.NewRun(TwoWayState(StateList{{existing, 1.0}, {missing, 2.0}, {seenMissing, 3.0}}, 0));
  run.twoWay->MarkPresent(seenMissing, 3.0);
  PruneTwoWayState(run);
  // Of three entries only missing is dropped: an entry stays if its file exists or the run saw it.
  EXPECT_EQ(run.twoWay->Entries().size(), 2u);
  EXPECT_FALSE(run.twoWay->Entries().contains(missing));
  EXPECT_EQ(f.view.actionTexts.back(), L"[227]");
}

TEST(StatePruning, ACancelStopsIt) {
  RunContextFixture f(L"twoway-prune-cancel");
  RunContext& run = f.NewRun(TwoWayState(StateList{{f.folder1 + L"a", 1.0}, {f.folder1 + L"b", 1.0}}, 0));
  // The cancel is set before pruning starts, so neither entry is removed even though neither file
  // exists.
  f.state.CancelSynchronisation = true;
  PruneTwoWayState(run);
  EXPECT_EQ(run.twoWay->Entries().size(), 2u);
}

}  // namespace
}  // namespace mv::test

// Data-safety properties of whole runs on real folders: seeded random
// scenarios of jobs of every direction and criterion, with files and folders
// created, edited and deleted on either side between runs, conflicts answered
// with every answer, and runs cancelled at random moments. A failure names
// the seed, the job and every step that led to it; MV_PROPERTY_SEED=<seed>
// replays that one scenario.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/fs/scan_win.h"
#include "app/jobs/job_store.h"
#include "app/jobs/state_file_path.h"
#include "app/shell/program_run_hooks_win.h"
#include "app/fs/path_system_win.h"
#include "app/run/run_driver_win.h"
#include "common/language_files_win.h"
#include "common/registry_win.h"
#include "common/text_fold.h"
#include "tests/support/folder_pair_win.h"
#include "tests/support/no_shadow_copies.h"
#include "tests/support/recording_job_hooks.h"
#include "tests/support/recording_log_file.h"
#include "tests/support/recording_run_hooks.h"
#include "tests/support/run_context_fixture_win.h"
#include "tests/support/scripted_run_view.h"
#include "tests/support/sync_properties.h"
#include "tests/support/test_clock.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

constexpr std::uint64_t kFirstSeed = 1;
constexpr int kScenarioCount = 80;
constexpr int kRoundsPerScenario = 8;
constexpr std::uint32_t kCancelRoundPercent = 30;
constexpr wchar_t kJobName[] = L"Eigenschaften";

std::string Utf8(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                       nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
  return bytes;
}

// The user's reply to a question: the same for the same scenario, round,
// file and kind, so a replayed run gets the same answers. A reply that is
// remembered never overwrites or deletes (it skips, or for kinds 5 and 6
// copies the remaining file), so that no file is lost without its own
// question.
ConflictReply ReplyFor(std::uint64_t seed, int round, const std::wstring& path, ConflictKind kind,
                       bool mayRemember) {
  std::uint64_t hash = seed * 1000003u + static_cast<std::uint64_t>(round) * 7919u + static_cast<int>(kind);
  for (wchar_t c : RegistryUpper(path)) hash = hash * 131u + c;
  ScenarioRandom random(hash);
  ConflictReply reply;
  reply.answer = 1 + static_cast<int>(random.Below(static_cast<std::uint32_t>(AnswerCount(kind))));
  if (mayRemember && random.Percent(15)) {
    reply.remember = random.Percent(70) ? RememberAnswer::ForThisRun : RememberAnswer::ForAllRuns;
    const bool oneSided = kind == ConflictKind::ChangedSinceDeletion || kind == ConflictKind::HalfRecorded;
    reply.answer = oneSided && random.Percent(50) ? 1 : AnswerCount(kind);
  }
  return reply;
}

struct RunResult {
  std::vector<AskedQuestion> questions;
  int messageRounds = 0;
  bool cancelled = false;
};

enum class Remembering { Allowed, Never };

// One job over two test folders, run through the whole run driver.
class PropertyRig {
 public:
  PropertyRig()
      : folder1_(MakeTestFolder(L"property-1")),
        folder2_(MakeTestFolder(L"property-2")),
        appData_(MakeTestFolder(L"property-data")),
        job_(*JobName::Make(kJobName)) {
    ProfileLanguageFiles files(ProgramDir());
    InitLanguage(L"deutsch", registry_, files, strings_);
  }

  const std::wstring& Folder1() const { return folder1_; }
  const std::wstring& Folder2() const { return folder2_; }
  std::wstring StateFile() const { return StateFilePath(appData_, job_); }
  PairSnapshot Read() const { return ReadPair(folder1_, folder2_); }

  // Empty folders, no state file, the job written afresh.
  void Start(const JobShape& shape) {
    RestoreTree(folder1_, {});
    RestoreTree(folder2_, {});
    DeleteFileW(StateFile().c_str());
    shape_ = shape;
    options_ = DefaultProgramOptions(appData_);
    options_.Logfile = false;
    options_.ShowReport = ReportDisplay::Never;
    options_.VerificationMethod = CodeFromStored<VerificationMethod>(shape.verificationMethod);
    SaveJobAgain();
  }

  // Saving the job deletes its remembered answers (the folders stay, so the
  // state file stays too).
  void SaveJobAgain() {
    JobDefinition job;
    job.name = kJobName;
    job.dir1 = folder1_.substr(0, folder1_.size() - 1);
    job.dir2 = folder2_.substr(0, folder2_.size() - 1);
    job.priority = shape_.verification ? 2 : 0;
    job.dirDown = shape_.direction != SyncDirection::TwoToOne;
    job.dirUp = shape_.direction != SyncDirection::OneToTwo;
    job.critAll = shape_.criterion == ChangeCriterion::AllFiles;
    job.critAllDate = shape_.allFilesMode == AllFilesMode::SkipSameTime;
    job.critAllDateAndSize = shape_.allFilesMode == AllFilesMode::SkipSameTimeAndSize;
    job.delOthers = shape_.delOthers;
    job.recycle = shape_.recycle;
    job.crc32 = shape_.compareContents;
    job.folderAttributes = shape_.folderAttributes;
    job.highspeedSync = shape_.twoSidedScan;
    job.showReport = ReportDisplay::Never;
    RecordingJobHooks hooks;
    const std::optional<JobName> editing = JobExists(registry_, job_) ? std::optional(job_) : std::nullopt;
    ASSERT_EQ(SaveJob(registry_, hooks, job, editing, {}), JobSaveResult::Saved);
  }

  RunResult Run(std::uint64_t seed, int round, std::optional<int> cancelAfterRounds, Remembering remembering) {
    RunResult result;
    ScriptedRunView view;
    RunState state;
    view.onMessages = [&] {
      if (cancelAfterRounds && view.messageRounds >= *cancelAfterRounds && !state.CancelSynchronisation) {
        state.PauseSynchronisation = false;
        state.CancelSynchronisation = true;
        state.ActionsCancelled = true;
      }
    };
    view.answerConflict = [&](const ConflictQuestion& question) {
      const std::wstring path = RelativePath(question);
      const ConflictReply reply = ReplyFor(seed, round, path, question.kind, remembering == Remembering::Allowed);
      result.questions.push_back({path, question.kind, reply});
      return reply;
    };
    TestClock clock{SteppingTicksOnTheSystemDate()};
    FixedSeparatorNumberFormat numbers(L".", L",");
    Win32ScanFileSystem scan;
    NoShadowCopies shadow;
    // The job folders exist throughout, so the run never needs a helper
    // program; one it asked for anyway would fail to start.
    RecordingProgramStarter programs;
    programs.result = -1;
    RecordingLogFile log;  // logging is off; were it on, the file would not open
    log.openSucceeds = false;
    ProgramRunHooks hooks(registry_, clock);
    const RunDriverDeps deps{.registry = registry_,
                             .clock = clock,
                             .view = view,
                             .state = state,
                             .strings = strings_,
                             .numbers = numbers,
                             .options = options_,
                             .scanFileSystem = scan,
                             .shadowCopy = shadow,
                             .programs = programs,
                             .logFile = log,
                             .hooks = hooks,
                             .version = {6, 1},
                             .appDataDir = appData_,
                             .programDir = ProgramDir(),
                             .systemDir = GetSystemDir()};
    ExecuteSynchronisation(deps, job_, PreviewType::Skip);
    result.messageRounds = view.messageRounds;
    result.cancelled = state.CancelSynchronisation;
    return result;
  }

 private:
  // The question names the file by its full paths; the kinds about a file on
  // one side only may leave the other path empty.
  std::wstring RelativePath(const ConflictQuestion& question) const {
    for (const auto* full : {&question.path1, &question.path2}) {
      for (const auto* folder : {&folder1_, &folder2_}) {
        const std::wstring relative = RelativeTo(*full, *folder);
        if (!relative.empty()) return relative;
      }
    }
    ADD_FAILURE() << "question about a file outside the job folders: " << Utf8(question.path1);
    return question.path1;
  }

  std::wstring folder1_, folder2_, appData_;
  JobName job_;
  Win32Registry registry_;
  LangStrings strings_;
  TProgramOptions options_;
  JobShape shape_;
};

// What the scenarios exercised, printed at the end so that a change that
// starves a path (no questions, no cancels) is seen.
struct Coverage {
  int runs = 0;
  int cancelledRuns = 0;
  int edits = 0;
  std::map<ConflictKind, int> questions;

  void Note(const RunResult& result) {
    ++runs;
    if (result.cancelled) ++cancelledRuns;
    for (const auto& question : result.questions) ++questions[question.kind];
  }
  std::string Text() const {
    std::wstring text = std::to_wstring(runs) + L" runs (" + std::to_wstring(cancelledRuns) + L" cancelled), " +
                        std::to_wstring(edits) + L" edits, questions:";
    for (const auto& [kind, count] : questions) text += L" " + std::wstring(KindName(kind)) + L"=" + std::to_wstring(count);
    return Utf8(text);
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
    for (int round = 0; round < kRoundsPerScenario && findings_.empty(); ++round) {
      for (const auto& edit : edits_.Next(rig_.Read(), 1 + static_cast<int>(random_.Below(4)))) {
        log_ += L"  " + edit.Describe() + L"\n";
        ++coverage_.edits;
        ApplyEdit(rig_.Folder1(), rig_.Folder2(), edit);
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
      ADD_FAILURE() << Utf8(log_) << "broken:\n" << Utf8(text) << "replay with MV_PROPERTY_SEED=" << seed_;
    }
  }

 private:
  Findings Check(const ObservedRun& run) {
    if (!shape_.TwoWay()) return CheckOneWayRun(shape_, run);
    if (!shape_.KeepsState()) return CheckNewerOnlyTwoWayRun(run);
    return twoWay_.CheckRun(run);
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

  void PlainRound(int round) {
    const PairSnapshot before = rig_.Read();
    const RunResult result = rig_.Run(seed_, round, std::nullopt, Remembering::Allowed);
    Note(L"run", result);
    Add(Check({before, rig_.Read(), result.questions, result.cancelled}));
  }

  // The run without a cancel shows what "after" means; then the folders and
  // the state file are put back, the run is cancelled after a random number
  // of message rounds, and the run after it must finish the work.
  void CancelRound(int round) {
    const PairSnapshot before = rig_.Read();
    const std::optional<SavedFile> state = SaveFileAside(rig_.StateFile());
    const RunResult reference = rig_.Run(seed_, round, std::nullopt, Remembering::Never);
    const PairSnapshot after = rig_.Read();
    RestoreTree(rig_.Folder1(), before.one);
    RestoreTree(rig_.Folder2(), before.two);
    PutFileBack(rig_.StateFile(), state);
    Add(CompareFiles(before.one, rig_.Read().one, L"Folder 1 put back"));
    Add(CompareFiles(before.two, rig_.Read().two, L"Folder 2 put back"));

    const int cancelAt = 1 + static_cast<int>(random_.Below(static_cast<std::uint32_t>(reference.messageRounds)));
    const RunResult cancelled = rig_.Run(seed_, round, cancelAt, Remembering::Never);
    Note(L"run cancelled after " + std::to_wstring(cancelAt) + L" of " + std::to_wstring(reference.messageRounds) +
             L" message rounds",
         cancelled);
    const PairSnapshot middle = rig_.Read();
    Add(CheckCancelledRun(before, after, middle));
    Add(Check({before, middle, cancelled.questions, cancelled.cancelled}));

    const RunResult resumed = rig_.Run(seed_, round, std::nullopt, Remembering::Never);
    Note(L"run after the cancel", resumed);
    const PairSnapshot end = rig_.Read();
    Add(Check({middle, end, resumed.questions, resumed.cancelled}));
    // A file the cancelled run asked about and the next run asks about again
    // (after a skip answer) may get another question, with another answer.
    PairSnapshot expected = after, found = end;
    for (const auto& question : resumed.questions) {
      const bool askedBefore = std::any_of(cancelled.questions.begin(), cancelled.questions.end(),
                                           [&](const AskedQuestion& q) { return RegistryNamesEqual(q.path, question.path); });
      if (!askedBefore) continue;
      for (PairSnapshot* pair : {&expected, &found}) {
        pair->one.files.erase(question.path);
        pair->two.files.erase(question.path);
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

TEST(RunProperties, NoChangeIsLostAndCancelledRunsLeaveFilesWhole) {
  PropertyRig rig;
  const std::optional<std::uint64_t> replay = SeedToReplay();
  const std::uint64_t first = replay.value_or(kFirstSeed);
  const std::uint64_t count = replay ? 1 : kScenarioCount;
  Coverage coverage;
  for (std::uint64_t seed = first; seed < first + count && !HasFailure(); ++seed) {
    Scenario(rig, seed, coverage).Play();
  }
  std::printf("%llu scenarios: %s\n", static_cast<unsigned long long>(count), coverage.Text().c_str());
}

}  // namespace
}  // namespace mv::test

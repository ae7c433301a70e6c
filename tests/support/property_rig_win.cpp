/*
 * Writes one job from a JobShape, restores folder contents from snapshots, and drives one
 * ExecuteSynchronisation per Run with a scripted view, a test clock and a scan file system that
 * can fail one listing. Start must come before Run: it empties both folders, deletes the state
 * file, fills the program options and saves the job through SaveJob. Each Run builds its
 * collaborators on the stack, so only the registry, the options, the strings and what lies on disk
 * carry over to later runs. Conflict questions are answered by ReplyFor from the script's seed and
 * round.
 */
#include "tests/support/property_rig_win.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "app/fs/path_system_win.h"
#include "app/fs/scan_win.h"
#include "app/jobs/job_store.h"
#include "app/jobs/state_file_path.h"
#include "app/run/run_driver_win.h"
#include "app/shell/program_run_hooks_win.h"
#include "common/language_files_win.h"
#include "common/text_fold.h"
#include "tests/support/failing_scan_file_system.h"
#include "tests/support/no_shadow_copies.h"
#include "tests/support/recording_job_hooks.h"
#include "tests/support/recording_log_file.h"
#include "tests/support/recording_run_hooks.h"
#include "tests/support/run_context_fixture_win.h"
#include "tests/support/scripted_run_view.h"
#include "tests/support/sync_filter_cases.h"
#include "tests/support/test_clock.h"
#include "tests/support/unix_link_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {

namespace {

constexpr wchar_t kJobName[] = L"Eigenschaften";

// Expects a folder ending in a backslash and drops its last character; the job is saved with its
// folders in that form.
std::wstring WithoutBackslash(const std::wstring& folder) { return folder.substr(0, folder.size() - 1); }

// The user's reply to a question: the same for the same scenario, round,
// file and kind, so a replayed run gets the same answers. A reply that is
// remembered never overwrites or deletes (it skips, or for kinds 5 and 6
// copies the remaining file), so that no file is lost without its own
// question.
ConflictReply ReplyFor(std::uint64_t seed, int round, const std::wstring& path, ConflictKind kind,
                       bool mayRemember) {
  // Mixes seed, round and kind, then folds in each character of the upper-cased path, so paths
  // that differ only in case get the same reply; the arithmetic wraps on overflow.
  std::uint64_t hash = seed * 1000003u + static_cast<std::uint64_t>(round) * 7919u + static_cast<int>(kind);
  for (wchar_t c : RegistryUpper(path)) hash = hash * 131u + c;
  ScenarioRandom random(hash);
  ConflictReply reply;
  reply.answer = 1 + static_cast<int>(random.Below(static_cast<std::uint32_t>(AnswerCount(kind))));
  // A remembered reply replaces the drawn answer: the two one-sided kinds take answer 1 half the
  // time, and every other case takes the last answer, AnswerCount(kind).
  if (mayRemember && random.Percent(15)) {
    reply.remember = random.Percent(70) ? RememberAnswer::ForThisRun : RememberAnswer::ForAllRuns;
    const bool oneSided = kind == ConflictKind::ChangedSinceDeletion || kind == ConflictKind::HalfRecorded;
    reply.answer = oneSided && random.Percent(50) ? 1 : AnswerCount(kind);
  }
  return reply;
}

}  // namespace

// The strings are loaded once, from the language files in ProgramDir.
PropertyRig::PropertyRig(int copyWorkers)
    : folder1_(MakeTestFolder(L"property-1")),
      folder2_(MakeTestFolder(L"property-2")),
      appData_(MakeTestFolder(L"property-data")),
      outside_(MakeTestFolder(L"property-outside")),
      job_(*JobName::Make(kJobName)),
      copyWorkers_(copyWorkers) {
  ProfileLanguageFiles files(ProgramDir());
  InitLanguage(L"deutsch", registry_, files, strings_);
}

std::wstring PropertyRig::StateFile() const { return StateFilePath(appData_, job_); }

void PropertyRig::Restore(const PairSnapshot& pair) {
  RestoreTree(folder1_, pair.one, links1_);
  RestoreTree(folder2_, pair.two, links2_);
}

void PropertyRig::Start(const JobShape& shape) {
  links1_.clear();
  links2_.clear();
  // The link maps are cleared first, so the emptied folders come back without links.
  RestoreTree(folder1_, {});
  RestoreTree(folder2_, {});
  DeleteFileW(StateFile().c_str());
  shape_ = shape;
  options_ = DefaultProgramOptions(appData_);
  options_.Logfile = false;
  options_.ShowReport = ReportDisplay::Never;
  options_.VerificationMethod = CodeFromStored<VerificationMethod>(shape.verificationMethod);
  options_.CopyWorkers = copyWorkers_;
  SaveJobAgain();
}

// Refills the outside folder with LinkedFiles() on every call, and records the link only once it
// has been made, so Restore puts it back.
bool PropertyRig::AddLink(Side side) {
  RestoreTree(outside_, LinkedFiles());
  if (!MakeUnixFolderLink(Folder(side) + kLinkName, WithoutBackslash(outside_))) return false;
  (side == Side::One ? links1_ : links2_)[kLinkName] = WithoutBackslash(outside_);
  return true;
}

void PropertyRig::SaveJobAgain() {
  JobDefinition job;
  job.name = kJobName;
  job.dir1 = WithoutBackslash(folder1_);
  job.dir2 = WithoutBackslash(folder2_);
  // Verification selects priority 2 and no verification selects 0. Each one-way direction clears
  // the flag for the opposite direction, and any other direction sets both flags.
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
  job.ignoreHidden = shape_.ignoreHidden;
  job.archivBit = shape_.archiveBit;
  // An age limit of 0 or less means no filter, and filterValue is then left as it is.
  job.filterOld = shape_.ageLimitDays > 0;
  if (job.filterOld) job.filterValue = shape_.ageLimitDays;
  const FilterCase& filters = FilterCases().at(shape_.filterCase);
  job.includeFilters = filters.include;
  job.excludeFilters = filters.exclude;
  job.showReport = ReportDisplay::Never;
  RecordingJobHooks hooks;
  // Naming the existing job makes SaveJob edit it instead of adding a second one; on the first
  // Start the job does not exist yet.
  const std::optional<JobName> editing = JobExists(registry_, job_) ? std::optional(job_) : std::nullopt;
  // ASSERT_EQ returns only from this function, so the caller carries on after a failed save.
  ASSERT_EQ(SaveJob(registry_, hooks, job, editing, {}), JobSaveResult::Saved);
}

// The local date the runs' clock shows with the age limit (see
// JobShape::oldBefore); without one it shows the system's time.
double PropertyRig::ClockDate() const {
  const std::optional<double> date = Win32ScanFileSystem().LocalDate(shape_.ClockTime());
  EXPECT_TRUE(date.has_value());
  return date.value_or(0.0);
}

// The lambdas capture result, view and state by reference; they are called only during
// ExecuteSynchronisation, while all three are alive.
RunResult PropertyRig::Run(const RunScript& script) {
  RunResult result;
  ScriptedRunView view;
  RunState state;
  view.onMessages = [&] {
    // The check on CancelSynchronisation makes the cancel happen once, at the first message round
    // that reaches the limit; a pause in effect is lifted along with it.
    if (script.cancelAfterRounds && view.messageRounds >= *script.cancelAfterRounds && !state.CancelSynchronisation) {
      state.PauseSynchronisation = false;
      state.CancelSynchronisation = true;
      state.ActionsCancelled = true;
    }
  };
  view.answerConflict = [&](const ConflictQuestion& question) {
    // Replies are keyed by the relative path, so the same file gets the same reply whichever side
    // the question names first.
    const std::wstring path = RelativePath(question.path1, question.path2);
    const ConflictReply reply =
        ReplyFor(script.seed, script.round, path, question.kind, script.remembering == Remembering::Allowed);
    result.questions.push_back({path, question.kind, reply});
    return reply;
  };
  view.onPreview = [&](PreviewLists& lists) {
    result.previewShown = true;
    lists.SortByText();
    state.PreviewClicked = script.preview(lists);
  };
  TestClock clock{shape_.ageLimitDays > 0 ? SteppingTicks(ClockDate()) : SteppingTicksOnTheSystemDate()};
  FixedSeparatorNumberFormat numbers(L".", L",");
  Win32ScanFileSystem systemScan;
  FailingScanFileSystem scan(systemScan);
  // The failing path ends in a backslash: an empty path names the job folder, which already ends
  // in one, and "Sub" fails the listing of Folder(side) plus "Sub\".
  if (script.unlisted) scan.FailListing(Folder(script.unlisted->side) + script.unlisted->path +
                                            (script.unlisted->path.empty() ? L"" : L"\\"),
                                        script.listingError);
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
  // The preview is shown only when the script has a callback, because onPreview calls it without
  // checking.
  ExecuteSynchronisation(deps, job_, script.preview ? PreviewType::Show : PreviewType::Skip);
  result.messageRounds = view.messageRounds;
  result.cancelled = state.CancelSynchronisation;
  return result;
}

// Tries path1 and then path2, each against folder1_ and then folder2_, and takes the first
// non-empty result, so an empty path is passed over. A path outside both folders fails the test
// and is returned whole.
std::wstring PropertyRig::RelativePath(const std::wstring& path1, const std::wstring& path2) const {
  for (const auto* full : {&path1, &path2}) {
    for (const auto* folder : {&folder1_, &folder2_}) {
      const std::wstring relative = RelativeTo(*full, *folder);
      if (!relative.empty()) return relative;
    }
  }
  ADD_FAILURE() << "question about a file outside the job folders";
  return path1;
}

}  // namespace mv::test

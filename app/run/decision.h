#pragma once
// What a run does with one file: the skip rules, the one-way and two-way
// decision tables, and the mapping of a conflict answer onto an action.
//
// Everything here is a pure function of the facts of one file. Where a rule
// needs the contents compared, it calls the caller's ContentComparer (which
// computes and caches the two hashes); where the rules cannot decide, the
// decision names the conflict question the caller must ask (see
// conflict_answers.h) before applying its answer with ApplyAnswer.

#include <cstdint>
#include <functional>
#include <optional>

#include "app/run/time_compare.h"

namespace mv {

// The action codes of a decision.
enum class SyncAction : int { None = 0, CopyOneToTwo = 1, CopyTwoToOne = 2, DeleteInOne = 3, DeleteInTwo = 4 };

enum class SyncDirection { OneToTwo, TwoToOne, BothWays };
enum class ChangeCriterion { AllFiles, NewerOnly };
// The three sub-modes of the all-files criterion.
enum class AllFilesMode { SkipSameTime, SkipSameTimeAndSize, CopyRegardless };

// "CritAllDate" wins over "CritAllDateAndSize"; with neither, copy regardless.
AllFilesMode AllFilesModeFrom(bool critAllDate, bool critAllDateAndSize);

inline constexpr std::uint32_t kAttributeHidden = 0x2;
inline constexpr std::uint32_t kAttributeArchive = 0x20;

// The job settings that decide about files and folders, as read for one run.
struct DecisionSettings {
  SyncDirection direction = SyncDirection::OneToTwo;
  ChangeCriterion criterion = ChangeCriterion::AllFiles;
  AllFilesMode allFilesMode = AllFilesMode::SkipSameTime;
  bool archiveBitFilter = false;  // "ArchivBit"
  bool ignoreHidden = false;      // "IgnoreHidden"
  int ageLimitDays = 0;           // 0: no age filter
  bool compareContents = false;   // "CRC32"
  bool deleteOthers = false;      // "DelOthers"; off for a two-way run without state file
  TimeRules time;
};

// One side's facts about a file at the start of its turn.
struct FileSideFacts {
  bool found = false;
  double date = -1.0;  // last-write time; -1.0 when absent
  std::int64_t size = -1;
  std::uint32_t attributes = 0;
  // The time stamp recorded for this side's full path in the two-way state
  // list; nothing when the path is not listed (or no state list exists).
  std::optional<double> recordedDate;
};

struct FileItemFacts {
  FileSideFacts one;
  FileSideFacts two;
};

enum class ContentVerdict { Equal, Different, Cancelled };
// Compares the contents of the two copies: computes the hashes not yet known
// and calls them equal when the two hash texts are equal (two unreadable
// files' "ERROR" texts too); Cancelled when the run was cancelled meanwhile.
using ContentComparer = std::function<ContentVerdict()>;

// The conflict questions, in the order of the job values jv::kRequestTypes.
enum class ConflictKind {
  BothChanged,           // "2b": both copies changed since the last run
  NotRecorded,           // "2c": at least one copy is not in the state list
  NeitherChanged,        // "2d": the time stamps differ, yet neither copy changed
  ChangedSinceDeletion,  // "5": deleted on one side, changed on the other
  HalfRecorded,          // "6": on one side only, one of the two paths recorded
  SameTimeOtherContent,  // "7": equal time stamps, different contents
};
inline constexpr int kConflictKindCount = 6;

// How many answers the question offers: four for 2b, 2c and 2d, else three.
// The last answer is always "skip and do not record".
int AnswerCount(ConflictKind kind);

struct FileDecision {
  SyncAction action = SyncAction::None;
  bool takesPart = true;  // cleared by a skip rule
  bool record = true;     // cleared only by the skip answer to a question
  std::optional<ConflictKind> question;  // the rules could not decide: ask, then ApplyAnswer
  bool cancelled = false;                // the run was cancelled during a content comparison
};

// The archive, hidden and age filters; false when the file is skipped.
bool TakesPart(const FileItemFacts& facts, const DecisionSettings& settings, double nowDate);

// The decision for one file: the skip rules, then the table of the job's
// direction and criterion.
FileDecision DecideFile(const FileItemFacts& facts, const DecisionSettings& settings, double nowDate,
                        const ContentComparer& compareContents);

// Applies answer 1..AnswerCount(kind) to the decision's question and clears
// the question. An answer outside that range changes nothing and leaves the
// file unrecorded, as the skip answer does. A decision without a question is
// left as it is.
void ApplyAnswer(FileDecision& decision, int answer, const FileItemFacts& facts, const TimeRules& rules);

}  // namespace mv

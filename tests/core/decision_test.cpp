/*
 * Tests the per-file sync decision through tables covering one-way and two-way rules, the
 * tolerance and one-hour time windows, state-list records, content comparison and its
 * cancellation, the skip filters, and the answers to each conflict question. Times are days: At
 * places a copy at an offset in seconds from kNow, and Rec adds a state-list date, so each row
 * reads as a small timeline. Contents stands in for the content comparer, counting calls and
 * failing any row whose rules should not compare. Two-way rows name Folder 1 and Folder 2
 * directly, while one-way rows are stated once and replayed mirrored.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/run/decision.h"

namespace mv::test {
namespace {

// Sec turns seconds into a fraction of a day, so At(60) is kNow + 60 / 86400.
constexpr double kNow = 46000.5;
constexpr double Sec(double seconds) { return seconds / 86400.0; }

constexpr auto kAll = ChangeCriterion::AllFiles;
constexpr auto kNewer = ChangeCriterion::NewerOnly;
constexpr auto kSameTime = AllFilesMode::SkipSameTime;
constexpr auto kSameTimeAndSize = AllFilesMode::SkipSameTimeAndSize;
constexpr auto kRegardless = AllFilesMode::CopyRegardless;
constexpr auto kHourOff = SummerWinterShift::Compare;
constexpr auto kHourOn = SummerWinterShift::Ignore;
constexpr auto kEqual = ContentVerdict::Equal;
constexpr auto kDifferent = ContentVerdict::Different;
// An empty verdict means the row expects no comparison, and Contents fails the row if one happens.
constexpr std::optional<ContentVerdict> kNotCompared;

constexpr auto kNone = SyncAction::None;
constexpr auto kCopy12 = SyncAction::CopyOneToTwo;
constexpr auto kCopy21 = SyncAction::CopyTwoToOne;
constexpr auto kDel1 = SyncAction::DeleteInOne;
constexpr auto kDel2 = SyncAction::DeleteInTwo;

// A copy that exists with the given time stamp (seconds from kNow), size and attributes.
FileSideFacts At(double seconds, std::int64_t size = 100, std::uint32_t attributes = kAttributeArchive) {
  // The leading true marks the copy as present; no state-list date is set until Rec adds one.
  return FileSideFacts{true, kNow + Sec(seconds), size, attributes, std::nullopt};
}
// A default FileSideFacts means no copy on this side and no record, until Rec gives it one.
FileSideFacts Absent() { return FileSideFacts{}; }
// The same copy with a state-list entry `seconds` from kNow.
FileSideFacts Rec(FileSideFacts side, double seconds) {
  // The record date is independent of the file time; the two-way rows treat a side as changed when
  // the two differ by more than the tolerance.
  side.recordedDate = kNow + Sec(seconds);
  return side;
}

DecisionSettings Settings(SyncDirection direction, ChangeCriterion criterion, AllFilesMode mode, bool compare,
                          bool deleteOthers, SummerWinterShift shift = kHourOff) {
  DecisionSettings s;
  s.direction = direction;
  s.criterion = criterion;
  s.allFilesMode = mode;
  s.compareContents = compare;
  s.deleteOthers = deleteOthers;
  // The tolerance is 2000 ms expressed in days. A gap of 2.01 s therefore counts as different and
  // 1.9 s as equal, as the one-way rows show. The shift setting decides whether a gap of one hour
  // also counts as equal.
  s.time = TimeRules{2000.0 / kMsPerDay, shift};
  return s;
}

// A content comparison that answers `verdict`, or fails the test when the
// rules were not to compare at all.
struct Contents {
  std::optional<ContentVerdict> verdict;
  int calls = 0;
  // The lambda keeps a pointer to this object, so the Contents must outlive every call of the
  // comparer.
  ContentComparer Comparer() {
    return [this] {
      ++calls;
      if (!verdict) ADD_FAILURE() << "contents compared although no rule asks for it";
      // Falling back to Different keeps the decision running after the failure is recorded, so the
      // row's other checks still report.
      return verdict.value_or(ContentVerdict::Different);
    };
  }
};

// Swaps Folder 1 and Folder 2 in an action, so one-way rows stated for 1 -> 2 give the expectation
// for 2 -> 1; None maps to itself.
SyncAction Mirror(SyncAction a) {
  switch (a) {
    case SyncAction::CopyOneToTwo: return SyncAction::CopyTwoToOne;
    case SyncAction::CopyTwoToOne: return SyncAction::CopyOneToTwo;
    case SyncAction::DeleteInOne: return SyncAction::DeleteInTwo;
    case SyncAction::DeleteInTwo: return SyncAction::DeleteInOne;
    case SyncAction::None: break;
  }
  return SyncAction::None;
}

// When the first flag is set, the mode is SkipSameTime whatever the second says; the second flag
// matters only when the first is clear.
TEST(Decision, AllFilesModeFromTheJobValues) {
  EXPECT_EQ(AllFilesModeFrom(true, true), kSameTime);
  EXPECT_EQ(AllFilesModeFrom(true, false), kSameTime);
  EXPECT_EQ(AllFilesModeFrom(false, true), kSameTimeAndSize);
  EXPECT_EQ(AllFilesModeFrom(false, false), kRegardless);
}

// Every row of the one-way table, stated for Folder 1 -> Folder 2 and checked
// in both directions (the other direction is the mirror image).
TEST(Decision, OneWayTable) {
  struct Row {
    const char* what;
    ChangeCriterion criterion;
    AllFilesMode mode;
    bool compare;
    bool deleteOthers;
    SummerWinterShift shift;
    FileSideFacts source, target;
    std::optional<ContentVerdict> contents;
    SyncAction expected;
  };
  // In all-files mode a differing time copies the source even when it is older, as "older source
  // overwrites newer target" shows. Newer-only copies only a source that is newer by more than the
  // tolerance.
  const Row rows[] = {
      {"same time", kAll, kSameTime, false, false, kHourOff, At(0), At(1), kNotCompared, kNone},
      {"same time, other size", kAll, kSameTime, false, false, kHourOff, At(0, 1), At(1, 2), kNotCompared, kNone},
      {"older source overwrites newer target", kAll, kSameTime, false, false, kHourOff, At(0), At(60), kNotCompared,
       kCopy12},
      {"newer source", kAll, kSameTime, false, false, kHourOff, At(60), At(0), kNotCompared, kCopy12},
      {"just beyond the tolerance", kAll, kSameTime, false, false, kHourOff, At(0), At(2.01), kNotCompared, kCopy12},
      {"one hour apart, window on", kAll, kSameTime, false, false, kHourOn, At(3600), At(0), kNotCompared, kNone},
      {"one hour apart, window off", kAll, kSameTime, false, false, kHourOff, At(3600), At(0), kNotCompared, kCopy12},
      {"times and sizes agree", kAll, kSameTimeAndSize, false, false, kHourOff, At(0), At(1), kNotCompared, kNone},
      {"times agree, sizes differ", kAll, kSameTimeAndSize, false, false, kHourOff, At(0, 1), At(1, 2), kNotCompared,
       kCopy12},
      {"sizes agree, times differ", kAll, kSameTimeAndSize, false, false, kHourOff, At(0), At(60), kNotCompared,
       kCopy12},
      {"copy regardless", kAll, kRegardless, false, false, kHourOff, At(0), At(0), kNotCompared, kCopy12},
      {"same time is skipped before comparing", kAll, kSameTime, true, false, kHourOff, At(0), At(0), kNotCompared,
       kNone},
      {"times differ, contents equal", kAll, kSameTime, true, false, kHourOff, At(60), At(0), kEqual, kNone},
      {"times differ, contents differ", kAll, kSameTime, true, false, kHourOff, At(60), At(0), kDifferent, kCopy12},
      {"copy regardless, contents equal", kAll, kRegardless, true, false, kHourOff, At(0), At(0), kEqual, kNone},
      {"newer source", kNewer, kSameTime, false, false, kHourOff, At(60), At(0), kNotCompared, kCopy12},
      {"older source", kNewer, kSameTime, false, false, kHourOff, At(0), At(60), kNotCompared, kNone},
      {"newer within the tolerance", kNewer, kSameTime, false, false, kHourOff, At(1.9), At(0), kNotCompared, kNone},
      {"newer by an hour, window on", kNewer, kSameTime, false, false, kHourOn, At(3600), At(0), kNotCompared, kNone},
      {"newer by an hour, window off", kNewer, kSameTime, false, false, kHourOff, At(3600), At(0), kNotCompared,
       kCopy12},
      {"target newer by an hour, window off", kNewer, kSameTime, false, false, kHourOff, At(0), At(3600),
       kNotCompared, kNone},
      {"newer, contents equal", kNewer, kSameTime, true, false, kHourOff, At(60), At(0), kEqual, kNone},
      {"newer, contents differ", kNewer, kSameTime, true, false, kHourOff, At(60), At(0), kDifferent, kCopy12},
      {"older, not compared", kNewer, kSameTime, true, false, kHourOff, At(0), At(60), kNotCompared, kNone},
      {"source only", kAll, kSameTime, true, true, kHourOff, At(0), Absent(), kNotCompared, kCopy12},
      {"source only, newer-only", kNewer, kSameTime, true, true, kHourOff, At(0), Absent(), kNotCompared, kCopy12},
      {"target only, deleting", kAll, kSameTime, false, true, kHourOff, Absent(), At(0), kNotCompared, kDel2},
      {"target only, newer-only, deleting", kNewer, kSameTime, false, true, kHourOff, Absent(), At(0), kNotCompared,
       kDel2},
      {"target only, not deleting", kAll, kSameTime, false, false, kHourOff, Absent(), At(0), kNotCompared, kNone},
      {"neither side", kAll, kSameTime, false, true, kHourOff, Absent(), Absent(), kNotCompared, kNone},
  };
  for (const Row& r : rows) {
    for (const SyncDirection direction : {SyncDirection::OneToTwo, SyncDirection::TwoToOne}) {
      const bool forward = direction == SyncDirection::OneToTwo;
      const FileItemFacts facts = forward ? FileItemFacts{r.source, r.target} : FileItemFacts{r.target, r.source};
      // Each direction gets a fresh Contents, so the call count is checked per run.
      Contents contents{r.contents};
      const FileDecision d = DecideFile(facts, Settings(direction, r.criterion, r.mode, r.compare, r.deleteOthers, r.shift),
                                        kNow, contents.Comparer());
      EXPECT_EQ(d.action, forward ? r.expected : Mirror(r.expected)) << r.what << (forward ? " (1->2)" : " (2->1)");
      // No one-way row raises a question, and every row here takes part and is recorded without
      // cancellation.
      EXPECT_FALSE(d.question) << r.what;
      EXPECT_TRUE(d.takesPart && d.record && !d.cancelled) << r.what;
      // Contents are compared exactly once when the row gives a verdict and never otherwise, so a
      // row with kNotCompared also proves that the comparison was skipped.
      EXPECT_EQ(contents.calls, r.contents ? 1 : 0) << r.what;
    }
  }
}

TEST(Decision, TwoWayNewerOnlyTable) {
  struct Row {
    const char* what;
    bool compare;
    SummerWinterShift shift;
    FileSideFacts one, two;
    std::optional<ContentVerdict> contents;
    SyncAction expected;
  };
  const Row rows[] = {
      {"Folder 1 newer", false, kHourOff, At(60), At(0), kNotCompared, kCopy12},
      {"Folder 2 newer", false, kHourOff, At(0), At(60), kNotCompared, kCopy21},
      {"within the tolerance", false, kHourOff, At(1), At(0), kNotCompared, kNone},
      {"an hour apart, window on", false, kHourOn, At(3601), At(0), kNotCompared, kNone},
      {"an hour apart, window off", false, kHourOff, At(0), At(3601), kNotCompared, kCopy21},
      {"newer, contents equal", true, kHourOff, At(60), At(0), kEqual, kNone},
      {"newer, contents differ", true, kHourOff, At(0), At(60), kDifferent, kCopy21},
      {"the state list is not consulted", false, kHourOff, Rec(At(60), 60), Rec(At(0), -60), kNotCompared, kCopy12},
      {"Folder 1 only", true, kHourOff, At(0), Absent(), kNotCompared, kCopy12},
      {"Folder 2 only, recorded", true, kHourOff, Rec(Absent(), 0), Rec(At(0), 0), kNotCompared, kCopy21},
  };
  // Newer-only two-way sync goes by the file times alone. In "the state list is not consulted",
  // Folder 2 changed since its record (0 s against −60 s), yet Folder 1, which is 60 s newer, is
  // still copied.
  for (const Row& r : rows) {
    Contents contents{r.contents};
    // With deletion on, a file missing on one side is still copied back in newer-only mode, even
    // when the state list records it on both sides.
    DecisionSettings s = Settings(SyncDirection::BothWays, kNewer, kSameTime, r.compare, true, r.shift);
    const FileDecision d = DecideFile(FileItemFacts{r.one, r.two}, s, kNow, contents.Comparer());
    EXPECT_EQ(d.action, r.expected) << r.what;
    EXPECT_FALSE(d.question) << r.what;
    EXPECT_EQ(contents.calls, r.contents ? 1 : 0) << r.what;
  }
}

TEST(Decision, TwoWayAllFilesBothPresentTable) {
  struct Row {
    const char* what;
    AllFilesMode mode;
    bool compare;
    SummerWinterShift shift;
    FileSideFacts one, two;
    std::optional<ContentVerdict> contents;
    SyncAction expected;
    std::optional<ConflictKind> question;
  };
  // Some rows have compare off but still give a verdict. They show that equal times alone trigger
  // a comparison when the mode would not skip them: copy regardless, or same time with different
  // sizes. Differing contents then ask SameTimeOtherContent instead of copying.
  const Row rows[] = {
      {"same time", kSameTime, false, kHourOff, Rec(At(0), -99), Rec(At(1), -99), kNotCompared, kNone, {}},
      {"neither recorded", kSameTime, false, kHourOff, At(0), At(60), kNotCompared, kNone, ConflictKind::NotRecorded},
      {"only Folder 1 recorded", kSameTime, false, kHourOff, Rec(At(0), 0), At(60), kNotCompared, kNone,
       ConflictKind::NotRecorded},
      {"only Folder 2 recorded", kSameTime, false, kHourOff, At(0), Rec(At(60), 60), kNotCompared, kNone,
       ConflictKind::NotRecorded},
      {"Folder 1 changed", kSameTime, false, kHourOff, Rec(At(60), 0), Rec(At(0), 0), kNotCompared, kCopy12, {}},
      {"Folder 2 changed", kSameTime, false, kHourOff, Rec(At(0), 0), Rec(At(60), 0), kNotCompared, kCopy21, {}},
      {"Folder 2 changed, Folder 1 within the tolerance", kSameTime, false, kHourOff, Rec(At(0), -1.5),
       Rec(At(60), 0), kNotCompared, kCopy21, {}},
      {"Folder 1 shifted by an hour, window on", kSameTime, false, kHourOn, Rec(At(0), 3601), Rec(At(60), 0),
       kNotCompared, kCopy21, {}},
      {"both changed", kSameTime, false, kHourOff, Rec(At(60), 0), Rec(At(120), 0), kNotCompared, kNone,
       ConflictKind::BothChanged},
      {"neither changed", kSameTime, false, kHourOff, Rec(At(0), 0), Rec(At(60), 60), kNotCompared, kNone,
       ConflictKind::NeitherChanged},
      {"times differ, contents equal", kSameTime, true, kHourOff, At(0), At(60), kEqual, kNone, {}},
      {"times differ, contents differ", kSameTime, true, kHourOff, Rec(At(60), 0), Rec(At(0), 0), kDifferent, kCopy12,
       {}},
      {"same time is skipped before comparing", kSameTime, true, kHourOff, At(0), At(0), kNotCompared, kNone, {}},
      {"an hour apart, window on", kSameTime, false, kHourOn, At(3601), At(0), kNotCompared, kNone, {}},
      {"copy regardless, same time, contents differ", kRegardless, false, kHourOff, At(0), At(0), kDifferent, kNone,
       ConflictKind::SameTimeOtherContent},
      {"copy regardless, same time, contents equal", kRegardless, false, kHourOff, At(0), At(0), kEqual, kNone, {}},
      {"copy regardless, an hour apart, contents differ", kRegardless, false, kHourOn, At(3600), At(0), kDifferent,
       kNone, ConflictKind::SameTimeOtherContent},
      {"copy regardless with comparison, contents differ", kRegardless, true, kHourOff, At(0), At(1), kDifferent, kNone,
       ConflictKind::SameTimeOtherContent},
      {"same time, sizes differ, contents differ", kSameTimeAndSize, false, kHourOff, At(0, 1), At(0, 2), kDifferent,
       kNone, ConflictKind::SameTimeOtherContent},
      {"same time, sizes differ, contents equal", kSameTimeAndSize, false, kHourOff, At(0, 1), At(0, 2), kEqual, kNone,
       {}},
      {"same time and size", kSameTimeAndSize, false, kHourOff, At(0), At(0), kNotCompared, kNone, {}},
      {"sizes agree, times differ", kSameTimeAndSize, false, kHourOff, Rec(At(0), 0), Rec(At(60), 0), kNotCompared,
       kCopy21, {}},
  };
  // A side counts as changed when its time differs from its state-list date beyond the tolerance.
  // In "both changed", Folder 1 is at 60 s against 0 and Folder 2 at 120 s against 0, so
  // BothChanged is asked. When the times differ and a side has no record, NotRecorded is asked.
  for (const Row& r : rows) {
    Contents contents{r.contents};
    const DecisionSettings s = Settings(SyncDirection::BothWays, kAll, r.mode, r.compare, true, r.shift);
    const FileDecision d = DecideFile(FileItemFacts{r.one, r.two}, s, kNow, contents.Comparer());
    EXPECT_EQ(d.action, r.expected) << r.what;
    EXPECT_EQ(d.question, r.question) << r.what;
    // A question leaves the action at None, but the file still takes part and is recorded.
    EXPECT_TRUE(d.takesPart && d.record && !d.cancelled) << r.what;
    EXPECT_EQ(contents.calls, r.contents ? 1 : 0) << r.what;
  }
}

TEST(Decision, TwoWayOneSideTable) {
  struct Row {
    const char* what;
    ChangeCriterion criterion;
    bool deleteOthers;
    FileSideFacts one, two;
    SyncAction expected;
    std::optional<ConflictKind> question;
  };
  // A deletion is carried over only when both sides are recorded and the remaining copy is within
  // the tolerance of its record. Rec(At(0), 1) is 1 s off and is deleted, while 60 s off asks
  // ChangedSinceDeletion. A record on one side only asks HalfRecorded.
  const Row rows[] = {
      {"new in Folder 1", kAll, true, At(0), Absent(), kCopy12, {}},
      {"new in Folder 2", kAll, true, Absent(), At(0), kCopy21, {}},
      {"deleted in Folder 2, unchanged in Folder 1", kAll, true, Rec(At(0), 1), Rec(Absent(), 0), kDel1, {}},
      {"deleted in Folder 1, unchanged in Folder 2", kAll, true, Rec(Absent(), 0), Rec(At(0), 0), kDel2, {}},
      {"deleted in Folder 2, edited in Folder 1", kAll, true, Rec(At(60), 0), Rec(Absent(), 0), kNone,
       ConflictKind::ChangedSinceDeletion},
      {"deleted in Folder 1, edited in Folder 2", kAll, true, Rec(Absent(), 0), Rec(At(0), -60), kNone,
       ConflictKind::ChangedSinceDeletion},
      {"only the existing path recorded", kAll, true, Rec(At(0), 0), Absent(), kNone, ConflictKind::HalfRecorded},
      {"only the missing path recorded", kAll, true, Rec(Absent(), 0), At(0), kNone, ConflictKind::HalfRecorded},
      {"no deletion: copied back", kAll, false, Rec(At(0), 0), Rec(Absent(), 0), kCopy12, {}},
      {"newer-only: copied back", kNewer, true, Rec(Absent(), 0), Rec(At(0), 0), kCopy21, {}},
      {"on neither side", kAll, true, Rec(Absent(), 0), Rec(Absent(), 0), kNone, {}},
  };
  for (const Row& r : rows) {
    Contents contents{kNotCompared};
    // Comparison is switched on, but Contents has no verdict, so any call fails the row: a file
    // present on one side only is decided without reading contents.
    const DecisionSettings s = Settings(SyncDirection::BothWays, r.criterion, kSameTime, true, r.deleteOthers);
    const FileDecision d = DecideFile(FileItemFacts{r.one, r.two}, s, kNow, contents.Comparer());
    EXPECT_EQ(d.action, r.expected) << r.what;
    EXPECT_EQ(d.question, r.question) << r.what;
  }
}

TEST(Decision, ACancelledContentComparisonEndsTheDecision) {
  struct Row {
    const char* what;
    SyncDirection direction;
    ChangeCriterion criterion;
    AllFilesMode mode;
    bool compare;
    FileSideFacts one, two;
  };
  const Row rows[] = {
      {"one-way all files", SyncDirection::OneToTwo, kAll, kSameTime, true, At(60), At(0)},
      {"one-way newer only", SyncDirection::TwoToOne, kNewer, kSameTime, true, At(0), At(60)},
      {"two-way newer only", SyncDirection::BothWays, kNewer, kSameTime, true, At(0), At(60)},
      {"two-way all files", SyncDirection::BothWays, kAll, kSameTime, true, Rec(At(60), 0), Rec(At(0), 0)},
      {"two-way equal times", SyncDirection::BothWays, kAll, kRegardless, false, At(0), At(0)},
  };
  for (const Row& r : rows) {
    // The fake answers Cancelled on its single call, and each row is built so that a comparison
    // happens. The last row compares even with compare off, because copy regardless with equal
    // times checks contents. The decision must then stop with no action and no question.
    Contents contents{ContentVerdict::Cancelled};
    const FileDecision d =
        DecideFile(FileItemFacts{r.one, r.two}, Settings(r.direction, r.criterion, r.mode, r.compare, true), kNow,
                   contents.Comparer());
    EXPECT_TRUE(d.cancelled) << r.what;
    EXPECT_EQ(d.action, kNone) << r.what;
    EXPECT_FALSE(d.question) << r.what;
  }
}

TEST(Decision, SkipRulesTable) {
  constexpr std::uint32_t kPlain = 0;  // no archive bit
  constexpr std::uint32_t kArch = kAttributeArchive;
  // kHidden keeps the archive bit, so only the hidden flag differs from an ordinary file.
  constexpr std::uint32_t kHidden = kAttributeArchive | kAttributeHidden;
  enum Filter { Archive, Hidden, Age };
  struct Row {
    const char* what;
    Filter filter;
    SyncDirection direction;
    FileSideFacts one, two;
    bool takesPart;
  };
  const auto oneWay = SyncDirection::OneToTwo;
  const auto back = SyncDirection::TwoToOne;
  const auto twoWay = SyncDirection::BothWays;
  // Ages are in seconds around the 30-day limit set below: 31 days is old, 29 is young, and
  // exactly 30 still takes part.
  const double old = -31 * 86400.0, young = -29 * 86400.0, limit = -30 * 86400.0;
  const Row rows[] = {
      {"source lacks the archive bit", Archive, oneWay, At(0, 1, kPlain), At(0, 1, kArch), false},
      {"source has it, target lacks it", Archive, oneWay, At(0, 1, kArch), At(0, 1, kPlain), true},
      {"target only, lacking it", Archive, oneWay, Absent(), At(0, 1, kPlain), true},
      {"source in Folder 2 lacks it", Archive, back, At(0, 1, kArch), At(0, 1, kPlain), false},
      {"two-way, neither has it", Archive, twoWay, At(0, 1, kPlain), At(0, 1, kPlain), false},
      {"two-way, one has it", Archive, twoWay, At(0, 1, kPlain), At(0, 1, kArch), true},
      {"two-way, the only copy lacks it", Archive, twoWay, Absent(), At(0, 1, kPlain), false},
      {"two-way, the only copy has it", Archive, twoWay, At(0, 1, kArch), Absent(), true},
      {"hidden source", Hidden, oneWay, At(0, 1, kHidden), At(0), false},
      {"hidden target only", Hidden, oneWay, At(0), At(0, 1, kHidden), true},
      {"hidden source in Folder 2", Hidden, back, At(0), At(0, 1, kHidden), false},
      {"two-way, both hidden", Hidden, twoWay, At(0, 1, kHidden), At(0, 1, kHidden), false},
      {"two-way, one hidden", Hidden, twoWay, At(0, 1, kHidden), At(0), true},
      {"two-way, the only copy hidden", Hidden, twoWay, At(0, 1, kHidden), Absent(), false},
      {"old source", Age, oneWay, At(old), At(0), false},
      {"young source, old target", Age, oneWay, At(young), At(old), true},
      {"exactly the limit is not old", Age, oneWay, At(limit), At(0), true},
      {"target only, old", Age, oneWay, Absent(), At(old), true},
      {"old source in Folder 2", Age, back, At(0), At(old), false},
      {"two-way, both old", Age, twoWay, At(old), At(old), false},
      {"two-way, one old", Age, twoWay, At(old), At(young), true},
      {"two-way, the only copy old", Age, twoWay, Absent(), At(old), false},
  };
  // In these rows, one-way decisions look only at the source's attributes and age, while two-way
  // decisions skip a file only when every present copy fails the filter.
  for (const Row& r : rows) {
    DecisionSettings s = Settings(r.direction, kAll, kSameTime, false, true);
    s.archiveBitFilter = r.filter == Archive;
    s.ignoreHidden = r.filter == Hidden;
    // Exactly one filter is switched on per row, chosen by its Filter value.
    s.ageLimitDays = r.filter == Age ? 30 : 0;
    const FileItemFacts facts{r.one, r.two};
    // TakesPart and DecideFile must agree on every row.
    EXPECT_EQ(TakesPart(facts, s, kNow), r.takesPart) << r.what;
    const FileDecision d = DecideFile(facts, s, kNow, Contents{kNotCompared}.Comparer());
    EXPECT_EQ(d.takesPart, r.takesPart) << r.what;
    if (!r.takesPart) {
      EXPECT_EQ(d.action, kNone) << r.what;
      EXPECT_TRUE(d.record) << r.what << ": a skipped file is still recorded";
    }
    // With every filter off the same file always takes part.
    EXPECT_TRUE(TakesPart(facts, Settings(r.direction, kAll, kSameTime, false, true), kNow)) << r.what;
  }
}

TEST(Decision, AnswersTable) {
  constexpr auto k2b = ConflictKind::BothChanged;
  constexpr auto k2c = ConflictKind::NotRecorded;
  constexpr auto k2d = ConflictKind::NeitherChanged;
  constexpr auto k5 = ConflictKind::ChangedSinceDeletion;
  constexpr auto k6 = ConflictKind::HalfRecorded;
  constexpr auto k7 = ConflictKind::SameTimeOtherContent;
  struct Row {
    ConflictKind kind;
    int answer;
    FileSideFacts one, two;
    SyncAction expected;
    bool record;
  };
  // Answers count from 1. For BothChanged, NotRecorded and NeitherChanged, 1 copies 1 -> 2, 2
  // copies 2 -> 1, and 3 copies the newer side, so At(0) against At(1), equal within the
  // tolerance, copies nothing; 4 skips without recording. For ChangedSinceDeletion and
  // HalfRecorded, 1 copies the present copy over and 2 deletes it. SameTimeOtherContent offers 1
  // -> 2 and 2 -> 1. The last answer where tested, and any number out of range, leave None
  // unrecorded.
  const Row rows[] = {
      {k2b, 1, At(0), At(60), kCopy12, true},   {k2c, 2, At(60), At(0), kCopy21, true},
      {k2d, 3, At(60), At(0), kCopy12, true},   {k2b, 3, At(0), At(60), kCopy21, true},
      {k2c, 3, At(0), At(1), kNone, true},      {k2d, 4, At(60), At(0), kNone, false},
      {k5, 1, At(0), Absent(), kCopy12, true},  {k5, 2, At(0), Absent(), kDel1, true},
      {k6, 1, Absent(), At(0), kCopy21, true},  {k6, 2, Absent(), At(0), kDel2, true},
      {k5, 3, Absent(), At(0), kNone, false},   {k7, 1, At(0), At(0), kCopy12, true},
      {k7, 2, At(0), At(0), kCopy21, true},     {k7, 3, At(0), At(0), kNone, false},
      {k2b, 0, At(0), At(60), kNone, false},    {k2b, 5, At(0), At(60), kNone, false},
      {k7, 4, At(0), At(0), kNone, false},      {k6, -1, At(0), Absent(), kNone, false},
  };
  // Answer 3 compares the two times, so the rules carry the same 2000 ms tolerance as Settings.
  const TimeRules rules{2000.0 / kMsPerDay, kHourOff};
  for (const Row& r : rows) {
    // A default decision carries only the question; ApplyAnswer sets the action and the record
    // flag and clears the question.
    FileDecision d;
    d.question = r.kind;
    ApplyAnswer(d, r.answer, FileItemFacts{r.one, r.two}, rules);
    const std::string what = "kind " + std::to_string(static_cast<int>(r.kind)) + ", answer " + std::to_string(r.answer);
    EXPECT_EQ(d.action, r.expected) << what;
    EXPECT_EQ(d.record, r.record) << what;
    EXPECT_FALSE(d.question) << what;
  }
  // The counts match the answers exercised above: four for the three two-way kinds, three for the
  // rest.
  EXPECT_EQ(AnswerCount(k2b), 4);
  EXPECT_EQ(AnswerCount(k2c), 4);
  EXPECT_EQ(AnswerCount(k2d), 4);
  EXPECT_EQ(AnswerCount(k5), 3);
  EXPECT_EQ(AnswerCount(k6), 3);
  EXPECT_EQ(AnswerCount(k7), 3);
}

}  // namespace
}  // namespace mv::test

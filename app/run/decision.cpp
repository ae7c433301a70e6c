/*
 * Turns the facts of one file into an action, a skip or a conflict question. DecideFile first
 * applies the archive, hidden and age filters through FilterSkips, then sends the file to the
 * one-way table, with the source side as parameter, or to the two-way tables, split by whether the
 * file is on both sides or one. Time stamps are weighed through SignedTimeDiff and
 * MyCompareDateTime, and the content comparer is called only where a rule needs it. Cases that
 * need the recorded state may leave a question that ApplyAnswer later turns into an action.
 */
#include "app/run/decision.h"

#include <cmath>

namespace mv {

namespace {

enum class Side { One, Two };

// The side helpers map a side to its facts, its opposite, and the copy or delete action tied to
// it; e.g. DeleteIn(Side::Two) is DeleteInTwo.
const FileSideFacts& Facts(const FileItemFacts& facts, Side side) { return side == Side::One ? facts.one : facts.two; }
Side Other(Side side) { return side == Side::One ? Side::Two : Side::One; }
SyncAction CopyFrom(Side source) { return source == Side::One ? SyncAction::CopyOneToTwo : SyncAction::CopyTwoToOne; }
SyncAction DeleteIn(Side side) { return side == Side::One ? SyncAction::DeleteInOne : SyncAction::DeleteInTwo; }

// A filter that holds for a copy (hidden, old, lacking the archive bit) skips a
// one-way file when the source holds it, and a two-way file when every
// existing copy holds it.
template <class Holds>
bool FilterSkips(const FileItemFacts& facts, SyncDirection direction, const Holds& holds) {
  // A side whose copy does not exist never triggers a filter.
  const auto skipsSide = [&](Side side) { return Facts(facts, side).found && holds(Facts(facts, side)); };
  switch (direction) {
    case SyncDirection::OneToTwo: return skipsSide(Side::One);
    case SyncDirection::TwoToOne: return skipsSide(Side::Two);
    case SyncDirection::BothWays: break;
  }
  // With both copies present the file is skipped only when both hold; e.g. hidden in one and not
  // in two keeps it in the run.
  if (facts.one.found && facts.two.found) return holds(facts.one) && holds(facts.two);
  // With one copy present that copy alone decides; with none, neither call holds and the file
  // takes part.
  return skipsSide(Side::One) || skipsSide(Side::Two);
}

enum class Verdict { Skip, Go, Cancelled };

// The comparer runs only on paths that reach this call, so contents are hashed only when a rule
// needs them.
Verdict SkipWhenEqualContents(const ContentComparer& compare) {
  switch (compare()) {
    case ContentVerdict::Equal: return Verdict::Skip;
    case ContentVerdict::Different: return Verdict::Go;
    case ContentVerdict::Cancelled: break;
  }
  return Verdict::Cancelled;
}

// The skip rules of the all-files criterion for a file present on both sides.
Verdict AllFilesVerdict(const FileItemFacts& facts, double diff, const DecisionSettings& s,
                        const ContentComparer& compare) {
  // The tolerance is inclusive: a diff of exactly toleranceDays, of either sign, counts as the
  // same time.
  const bool sameTime = std::fabs(diff) <= s.time.toleranceDays;
  switch (s.allFilesMode) {
    case AllFilesMode::SkipSameTime:
      if (sameTime) return Verdict::Skip;
      break;
    case AllFilesMode::SkipSameTimeAndSize:
      if (sameTime && facts.one.size == facts.two.size) return Verdict::Skip;
      break;
    case AllFilesMode::CopyRegardless: break;
  }
  // A file not skipped by time is copied at once, or, with content comparison on, only after its
  // contents were found to differ.
  return s.compareContents ? SkipWhenEqualContents(compare) : Verdict::Go;
}

// Skip and Cancelled both leave the action at None; only Cancelled sets the flag, so the caller
// can tell them apart.
FileDecision FromVerdict(Verdict verdict, SyncAction action) {
  FileDecision d;
  d.cancelled = verdict == Verdict::Cancelled;
  if (verdict == Verdict::Go) d.action = action;
  return d;
}

FileDecision DecideOneWay(const FileItemFacts& facts, Side source, const DecisionSettings& s,
                          const ContentComparer& compare) {
  const FileSideFacts& src = Facts(facts, source);
  const FileSideFacts& dst = Facts(facts, Other(source));
  FileDecision d;
  // With the source copy missing, the destination copy is deleted only under deleteOthers;
  // otherwise the file is left alone.
  if (!src.found) {
    if (dst.found && s.deleteOthers) d.action = DeleteIn(Other(source));
    return d;
  }
  if (!dst.found) {
    d.action = CopyFrom(source);
    return d;
  }
  const double diff = SignedTimeDiff(dst.date, src.date, s.time);
  if (s.criterion == ChangeCriterion::AllFiles) return FromVerdict(AllFilesVerdict(facts, diff, s, compare), CopyFrom(source));
  // Under the newer-only criterion a diff not below minus the tolerance skips the file; e.g. with
  // tolerance 0.0001, a diff of -0.00005 skips and -0.001 goes on to the copy.
  if (diff >= -s.time.toleranceDays) return d;
  return FromVerdict(s.compareContents ? SkipWhenEqualContents(compare) : Verdict::Go, CopyFrom(source));
}

SyncAction NewerCopy(const FileItemFacts& facts, const TimeRules& rules) {
  // Both orders are asked; when neither call returns 1, no copy is proposed.
  if (MyCompareDateTime(facts.one.date, facts.two.date, rules) == 1) return SyncAction::CopyOneToTwo;
  if (MyCompareDateTime(facts.two.date, facts.one.date, rules) == 1) return SyncAction::CopyTwoToOne;
  return SyncAction::None;
}

bool Unchanged(const FileSideFacts& side, const TimeRules& rules) {
  // Precondition: recordedDate must hold a value, which every caller checks first.
  return MyCompareDateTime(side.date, *side.recordedDate, rules) == 0;
}

FileDecision AskOrAct(const FileItemFacts& facts, const TimeRules& rules) {
  FileDecision d;
  // Without a recorded stamp for both paths nothing shows which copy changed, so the user is
  // asked.
  if (!facts.one.recordedDate || !facts.two.recordedDate) {
    d.question = ConflictKind::NotRecorded;
    return d;
  }
  const bool changed1 = !Unchanged(facts.one, rules);
  const bool changed2 = !Unchanged(facts.two, rules);
  if (changed1 && !changed2) d.action = SyncAction::CopyOneToTwo;
  else if (!changed1 && changed2) d.action = SyncAction::CopyTwoToOne;
  else d.question = changed1 ? ConflictKind::BothChanged : ConflictKind::NeitherChanged;
  return d;
}

FileDecision DecideTwoWayBoth(const FileItemFacts& facts, const DecisionSettings& s, const ContentComparer& compare) {
  if (s.criterion == ChangeCriterion::NewerOnly) {
    const SyncAction candidate = NewerCopy(facts, s.time);
    if (candidate == SyncAction::None) return {};
    return FromVerdict(s.compareContents ? SkipWhenEqualContents(compare) : Verdict::Go, candidate);
  }
  const double diff = SignedTimeDiff(facts.two.date, facts.one.date, s.time);
  const Verdict verdict = AllFilesVerdict(facts, diff, s, compare);
  // A skip or a cancel from the all-files rules ends the file here with no action.
  if (verdict != Verdict::Go) return FromVerdict(verdict, SyncAction::None);
  // Stamps further apart than the tolerance: the state list picks the direction or raises a
  // question.
  if (std::fabs(diff) > s.time.toleranceDays) return AskOrAct(facts, s.time);
  // Equal time stamps that were not skipped: the contents decide. When content
  // comparison is on, they were already found to differ.
  const Verdict contents = s.compareContents ? Verdict::Go : SkipWhenEqualContents(compare);
  FileDecision d = FromVerdict(contents, SyncAction::None);
  // Equal stamps with different contents give no direction, so the user chooses.
  if (contents == Verdict::Go) d.question = ConflictKind::SameTimeOtherContent;
  return d;
}

FileDecision DecideTwoWayOneSide(const FileItemFacts& facts, Side present, const DecisionSettings& s) {
  FileDecision d;
  d.action = CopyFrom(present);
  // Deletion is weighed only under the all-files criterion with deleteOthers on; otherwise the
  // present copy is always copied over.
  if (s.criterion != ChangeCriterion::AllFiles || !s.deleteOthers) return d;
  const bool recorded1 = facts.one.recordedDate.has_value();
  const bool recorded2 = facts.two.recordedDate.has_value();
  if (recorded1 && recorded2) {
    if (Unchanged(Facts(facts, present), s.time)) {
      // Both paths were recorded and the present copy is unchanged, so the other copy was deleted
      // since the last run and the deletion is carried over.
      d.action = DeleteIn(present);
    } else {
      d.action = SyncAction::None;
      d.question = ConflictKind::ChangedSinceDeletion;
    }
  } else if (recorded1 != recorded2) {
    d.action = SyncAction::None;
    d.question = ConflictKind::HalfRecorded;
  }
  return d;
}

FileDecision DecideTwoWay(const FileItemFacts& facts, const DecisionSettings& s, const ContentComparer& compare) {
  if (facts.one.found && facts.two.found) return DecideTwoWayBoth(facts, s, compare);
  if (facts.one.found) return DecideTwoWayOneSide(facts, Side::One, s);
  if (facts.two.found) return DecideTwoWayOneSide(facts, Side::Two, s);
  return {};
}

}  // namespace

AllFilesMode AllFilesModeFrom(bool critAllDate, bool critAllDateAndSize) {
  // With both flags set, critAllDate wins.
  if (critAllDate) return AllFilesMode::SkipSameTime;
  return critAllDateAndSize ? AllFilesMode::SkipSameTimeAndSize : AllFilesMode::CopyRegardless;
}

int AnswerCount(ConflictKind kind) {
  switch (kind) {
    case ConflictKind::BothChanged:
    case ConflictKind::NotRecorded:
    case ConflictKind::NeitherChanged: return 4;
    case ConflictKind::ChangedSinceDeletion:
    case ConflictKind::HalfRecorded:
    case ConflictKind::SameTimeOtherContent: break;
  }
  return 3;
}

bool TakesPart(const FileItemFacts& facts, const DecisionSettings& s, double nowDate) {
  if (s.archiveBitFilter &&
      FilterSkips(facts, s.direction, [](const FileSideFacts& f) { return (f.attributes & kAttributeArchive) == 0; })) {
    return false;
  }
  if (s.ignoreHidden &&
      FilterSkips(facts, s.direction, [](const FileSideFacts& f) { return (f.attributes & kAttributeHidden) != 0; })) {
    return false;
  }
  if (s.ageLimitDays > 0 &&
      FilterSkips(facts, s.direction, [&](const FileSideFacts& f) { return nowDate - f.date > s.ageLimitDays; })) {
    return false;
  }
  return true;
}

FileDecision DecideFile(const FileItemFacts& facts, const DecisionSettings& s, double nowDate,
                        const ContentComparer& compareContents) {
  // A filtered file returns at once: no table runs and the comparer is never called.
  if (!TakesPart(facts, s, nowDate)) {
    FileDecision skipped;
    skipped.takesPart = false;
    return skipped;
  }
  switch (s.direction) {
    case SyncDirection::OneToTwo: return DecideOneWay(facts, Side::One, s, compareContents);
    case SyncDirection::TwoToOne: return DecideOneWay(facts, Side::Two, s, compareContents);
    case SyncDirection::BothWays: break;
  }
  return DecideTwoWay(facts, s, compareContents);
}

void ApplyAnswer(FileDecision& d, int answer, const FileItemFacts& facts, const TimeRules& rules) {
  if (!d.question) return;
  const ConflictKind kind = *d.question;
  // The question is cleared and the action reset before the answer is checked, so even a rejected
  // answer leaves no question and no action behind.
  d.question.reset();
  d.action = SyncAction::None;
  // The last answer and any out-of-range value skip the file unrecorded; e.g. 4 for BothChanged, 3
  // for HalfRecorded, 0 for any kind.
  if (answer < 1 || answer >= AnswerCount(kind)) {
    d.record = false;
    return;
  }
  // The one-side kinds come from files present on exactly one side, so one.found names that side.
  const Side present = facts.one.found ? Side::One : Side::Two;
  switch (kind) {
    case ConflictKind::BothChanged:
    case ConflictKind::NotRecorded:
    case ConflictKind::NeitherChanged:
      d.action = answer == 1 ? SyncAction::CopyOneToTwo
                 : answer == 2 ? SyncAction::CopyTwoToOne
                               : NewerCopy(facts, rules);
      return;
    case ConflictKind::ChangedSinceDeletion:
    // Answer 1 copies the remaining copy back; answer 2 deletes it as well.
    case ConflictKind::HalfRecorded: d.action = answer == 1 ? CopyFrom(present) : DeleteIn(present); return;
    case ConflictKind::SameTimeOtherContent:
      d.action = answer == 1 ? SyncAction::CopyOneToTwo : SyncAction::CopyTwoToOne;
      return;
  }
}

}  // namespace mv

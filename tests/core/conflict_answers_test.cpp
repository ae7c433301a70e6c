/*
 * Tests how conflict questions get their answers: from an answer stored in the job's RequestType
 * value, from an answer remembered for the current run, or by asking. Replying builds a scripted
 * asker that records every kind it is asked in asked_, so the tests check both the answer and how
 * many questions were put. SettleQuestion then applies an answer to a FileDecision.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/jobs/job_values.h"
#include "app/run/conflict_answers.h"
#include "tests/support/memory_registry.h"

namespace mv::test {
namespace {

// These are in the same order as the value names listed at the start of the first test.
constexpr ConflictKind kAllKinds[] = {ConflictKind::BothChanged,          ConflictKind::NotRecorded,
                                      ConflictKind::NeitherChanged,       ConflictKind::ChangedSinceDeletion,
                                      ConflictKind::HalfRecorded,         ConflictKind::SameTimeOtherContent};

class ConflictAnswersTest : public ::testing::Test {
 protected:
  // The key path is fixed, so every ConflictAnswers object in a test reads and writes the same job
  // in reg_.
  RegValues Job() { return RegValues(reg_, L"Software\\KORVEX\\Mirrovantica\\Jobs\\Zwei Wege"); }
  // An asker that replies from a script and records the kinds it was asked
  // (forgetting what earlier askers were asked).
  ConflictAsker Replying(std::vector<ConflictReply> replies) {
    // The script and asked_ live in the fixture, so a later call to Replying also changes what
    // earlier askers reply.
    replies_ = std::move(replies);
    asked_.clear();
    return [this](ConflictKind kind) {
      asked_.push_back(kind);
      // Asking more often than the script allows fails the test and returns a default reply.
      if (asked_.size() > replies_.size()) {
        ADD_FAILURE() << "asked more often than scripted";
        return ConflictReply{};
      }
      // The nth question gets the nth scripted reply.
      return replies_[asked_.size() - 1];
    };
  }

  MemoryRegistry reg_;
  std::vector<ConflictReply> replies_;
  std::vector<ConflictKind> asked_;
};

TEST_F(ConflictAnswersTest, RememberingForAllRunsWritesTheKindsJobValue) {
  const wchar_t* names[] = {L"RequestType2b", L"RequestType2c", L"RequestType2d",
                            L"RequestType5",  L"RequestType6",  L"RequestType7"};
  for (std::size_t i = 0; i < std::size(kAllKinds); ++i) {
    // A new object for each kind means only the job value can carry the answer forward.
    ConflictAnswers answers(Job());
    const auto ask = Replying({{2, RememberAnswer::ForAllRuns}});
    EXPECT_EQ(answers.AnswerFor(kAllKinds[i], ask), 2);
    EXPECT_EQ(Job().Int(names[i]), 2) << i;
    EXPECT_STREQ(RequestTypeValueName(kAllKinds[i]), names[i]);
  }
  // The next run asks no more questions of these kinds.
  ConflictAnswers nextRun(Job());
  const auto neverAsked = Replying({});
  for (const ConflictKind kind : kAllKinds) EXPECT_EQ(nextRun.AnswerFor(kind, neverAsked), 2);
  EXPECT_TRUE(asked_.empty());
}

TEST_F(ConflictAnswersTest, RememberingForTheRunLastsUntilTheRunAnswersAreForgotten) {
  ConflictAnswers answers(Job());
  // NotRecorded is answered once for the run, so the second call does not ask. The No reply for
  // BothChanged is neither kept nor written, and after ForgetRunAnswers, NotRecorded is asked
  // again.
  const auto ask = Replying({{1, RememberAnswer::ForThisRun}, {3, RememberAnswer::No}, {2, RememberAnswer::No}});
  EXPECT_EQ(answers.AnswerFor(ConflictKind::NotRecorded, ask), 1);
  EXPECT_EQ(answers.AnswerFor(ConflictKind::NotRecorded, ask), 1);
  EXPECT_EQ(answers.AnswerFor(ConflictKind::BothChanged, ask), 3);
  EXPECT_FALSE(Job().Exists(L"RequestType2c"));
  answers.ForgetRunAnswers();
  EXPECT_EQ(answers.AnswerFor(ConflictKind::NotRecorded, ask), 2);
  EXPECT_EQ(asked_, (std::vector<ConflictKind>{ConflictKind::NotRecorded, ConflictKind::BothChanged,
                                               ConflictKind::NotRecorded}));
}

TEST_F(ConflictAnswersTest, AnAnswerNotRememberedIsAskedEveryTime) {
  ConflictAnswers answers(Job());
  const auto ask = Replying({{3, RememberAnswer::No}, {1, RememberAnswer::No}});
  EXPECT_EQ(answers.AnswerFor(ConflictKind::SameTimeOtherContent, ask), 3);
  EXPECT_EQ(answers.AnswerFor(ConflictKind::SameTimeOtherContent, ask), 1);
  EXPECT_EQ(asked_.size(), 2u);
}

TEST_F(ConflictAnswersTest, TheJobsAnswerComesBeforeTheRunsAnswer) {
  ConflictAnswers answers(Job());
  const auto ask = Replying({{1, RememberAnswer::ForThisRun}});
  EXPECT_EQ(answers.AnswerFor(ConflictKind::HalfRecorded, ask), 1);
  // The job value is written after the run answer, and it is read on the next call and takes
  // precedence.
  Job().SetInt(L"RequestType6", 2);
  EXPECT_EQ(answers.AnswerFor(ConflictKind::HalfRecorded, ask), 2);
  EXPECT_EQ(asked_.size(), 1u);
}

TEST_F(ConflictAnswersTest, InvalidRememberedValuesAndRepliesAreNotTrusted) {
  struct Case {
    ConflictKind kind;
    std::optional<std::int32_t> stored;  // remembered value found in the job
    int reply;
    int expected;
  };
  // 0 and negative stored values are ignored, and so is 4 for kind 7, which has three answers. A
  // reply outside the kind's answers becomes another answer: 9 gives 4 and 0 gives 3.
  const Case cases[] = {
      {ConflictKind::BothChanged, 0, 2, 2},           // 0 is no answer: asked
      {ConflictKind::SameTimeOtherContent, 4, 1, 1},  // kind 7 has three answers
      {ConflictKind::NotRecorded, -3, 4, 4},
      {ConflictKind::NeitherChanged, std::nullopt, 9, 4},     // a reply beyond the answers skips
      {ConflictKind::ChangedSinceDeletion, std::nullopt, 0, 3},
  };
  for (const Case& c : cases) {
    const wchar_t* name = RequestTypeValueName(c.kind);
    // The value is deleted first, so each case starts without a stored answer.
    Job().Delete(name);
    if (c.stored) Job().SetInt(name, *c.stored);
    ConflictAnswers answers(Job());
    EXPECT_EQ(answers.AnswerFor(c.kind, Replying({{c.reply, RememberAnswer::ForThisRun}})), c.expected);
    EXPECT_EQ(asked_.size(), 1u);
    // When the reply was replaced, it was not remembered for the run, so the next call asks again.
    if (c.reply != c.expected) {
      EXPECT_EQ(answers.AnswerFor(c.kind, Replying({{1, RememberAnswer::No}})), 1) << "an invalid reply is not remembered";
    }
  }
}

TEST_F(ConflictAnswersTest, SettlingAQuestionAppliesTheAnswer) {
  // Side one is 0.1 day newer than side two, far beyond the 2-second tolerance of 2000 ms /
  // kMsPerDay. Answer 4 skips, leaving no action and no record, while answer 3 copies one to two
  // and records it.
  const FileItemFacts facts{FileSideFacts{true, 46000.6, 1, 0, std::nullopt},
                            FileSideFacts{true, 46000.5, 1, 0, std::nullopt}};
  const TimeRules rules{2000.0 / kMsPerDay, SummerWinterShift::Ignore};
  ConflictAnswers answers(Job());
  FileDecision skip;
  skip.question = ConflictKind::NotRecorded;
  SettleQuestion(skip, facts, rules, answers, Replying({{4, RememberAnswer::No}}));
  EXPECT_EQ(skip.action, SyncAction::None);
  EXPECT_FALSE(skip.record) << "the skip answer leaves the state entries for the next run";
  FileDecision newer;
  newer.question = ConflictKind::NotRecorded;
  SettleQuestion(newer, facts, rules, answers, Replying({{3, RememberAnswer::No}}));
  EXPECT_EQ(newer.action, SyncAction::CopyOneToTwo);
  EXPECT_TRUE(newer.record);
  FileDecision decided;
  decided.action = SyncAction::CopyTwoToOne;
  // The empty script makes any question fail the test.
  SettleQuestion(decided, facts, rules, answers, Replying({}));
  EXPECT_EQ(decided.action, SyncAction::CopyTwoToOne) << "a decision without a question asks nothing";
}

}  // namespace
}  // namespace mv::test

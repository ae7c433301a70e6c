#pragma once
// The answers to the conflict questions of two-way runs: remembered in the
// job for all future runs ("RequestType" + kind), remembered for the current
// run, or asked.

#include <array>
#include <functional>

#include "app/run/decision.h"
#include "common/reg_values.h"

namespace mv {

// The entries of the question's drop-down list, first to third.
enum class RememberAnswer { No, ForThisRun, ForAllRuns };

struct ConflictReply {
  int answer = 1;  // the checked radio button, 1..AnswerCount(kind)
  RememberAnswer remember = RememberAnswer::No;
};

// The reply that skips the item and remembers nothing: what a question gets
// that nobody answered.
inline ConflictReply SkipReply(ConflictKind kind) { return ConflictReply{AnswerCount(kind), RememberAnswer::No}; }

// Shows the question for one kind and returns the user's reply.
using ConflictAsker = std::function<ConflictReply(ConflictKind)>;

// The job value that remembers the answer to a kind for all future runs.
const wchar_t* RequestTypeValueName(ConflictKind kind);

class ConflictAnswers {
 public:
  // `job` is the job's key; the run answers start empty.
  explicit ConflictAnswers(RegValues job) : job_(std::move(job)) {}

  // The answer to a question of `kind`: the job's remembered answer when it
  // holds a valid one, else this run's answer, else the user's reply, which is
  // remembered as the reply asks. A remembered value outside 1..AnswerCount
  // counts as absent (so the user is asked); a reply outside that range counts
  // as the skip answer and is not remembered.
  int AnswerFor(ConflictKind kind, const ConflictAsker& ask);

  // Forgets the run answers (at the start of every run).
  void ForgetRunAnswers() { runAnswers_.fill(0); }

 private:
  RegValues job_;
  std::array<int, kConflictKindCount> runAnswers_{};
};

// Settles the decision's open question, if any, with the answer of `answers`.
void SettleQuestion(FileDecision& decision, const FileItemFacts& facts, const TimeRules& rules,
                    ConflictAnswers& answers, const ConflictAsker& ask);

}  // namespace mv

/*
 * Looks up the answer to a conflict question in three places in turn: the job's stored value, the
 * answer kept for this run, then the asker, whose reply is stored as its remember choice says;
 * SettleQuestion feeds the answer into ApplyAnswer.
 */
#include "app/run/conflict_answers.h"

#include "app/jobs/job_values.h"

namespace mv {

namespace {

// The enum value indexes both jv::kRequestTypes and runAnswers_, so both must follow the order of
// ConflictKind.
std::size_t IndexOf(ConflictKind kind) { return static_cast<std::size_t>(kind); }

bool ValidAnswer(ConflictKind kind, int answer) { return answer >= 1 && answer <= AnswerCount(kind); }

}  // namespace

const wchar_t* RequestTypeValueName(ConflictKind kind) { return jv::kRequestTypes[IndexOf(kind)]; }

int ConflictAnswers::AnswerFor(ConflictKind kind, const ConflictAsker& ask) {
  const std::optional<std::int32_t> remembered = job_.Int(RequestTypeValueName(kind));
  if (remembered && ValidAnswer(kind, *remembered)) return *remembered;
  int& runAnswer = runAnswers_[IndexOf(kind)];
  // 0 means no answer for this run, the value ForgetRunAnswers fills in.
  if (runAnswer >= 1) return runAnswer;
  const ConflictReply reply = ask(kind);
  // An out-of-range reply becomes the last answer, the skip; e.g. a reply of 7 for BothChanged
  // returns 4 and stores nothing.
  if (!ValidAnswer(kind, reply.answer)) return AnswerCount(kind);
  switch (reply.remember) {
    case RememberAnswer::No: break;
    case RememberAnswer::ForThisRun: runAnswer = reply.answer; break;
    case RememberAnswer::ForAllRuns: job_.SetInt(RequestTypeValueName(kind), reply.answer); break;
  }
  return reply.answer;
}

void SettleQuestion(FileDecision& decision, const FileItemFacts& facts, const TimeRules& rules,
                    ConflictAnswers& answers, const ConflictAsker& ask) {
  if (!decision.question) return;
  ApplyAnswer(decision, answers.AnswerFor(*decision.question, ask), facts, rules);
}

}  // namespace mv

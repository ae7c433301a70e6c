#include <gtest/gtest.h>

#include "app/automation/start_question.h"

namespace mv::test {
namespace {

struct AnswerCase {
  StartOption option;
  int laterIndex;
  StartAnswer expected;
};

TEST(StartQuestionTest, OptionsAndListPositionsGiveTheirAnswers) {
  const AnswerCase cases[] = {
      {StartOption::RunNow, 0, {StartChoice::RunNow, 0}},
      {StartOption::RunNow, 3, {StartChoice::RunNow, 0}},  // the list counts only for "later"
      {StartOption::Skip, 4, {StartChoice::Skip, 0}},
      {StartOption::Later, 0, {StartChoice::Later, 5}},
      {StartOption::Later, 1, {StartChoice::Later, 15}},
      {StartOption::Later, 2, {StartChoice::Later, 30}},
      {StartOption::Later, 3, {StartChoice::Later, 60}},
      {StartOption::Later, 4, {StartChoice::Later, 120}},
      // A list without a selection, or an index past its end, means its first entry.
      {StartOption::Later, -1, {StartChoice::Later, 5}},
      {StartOption::Later, 5, {StartChoice::Later, 5}},
  };
  for (const AnswerCase& c : cases) {
    EXPECT_EQ(StartAnswerOf(c.option, c.laterIndex), c.expected)
        << "option " << static_cast<int>(c.option) << " index " << c.laterIndex;
  }
}

}  // namespace
}  // namespace mv::test

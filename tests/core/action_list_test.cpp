/*
 * Checks the action list rules, where every action is either before or after the run: where
 * InsertAction puts a new action, which moves CanMoveAction and MoveAction allow, and how
 * GroupActionsByTime sorts a mixed list. ListOf turns a letter string into actions and LettersOf
 * reads them back, so each case compares two short strings. An upper-case letter is a
 * before-action and a lower-case letter is an after-action.
 */
#include "app/jobs/action_list.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <optional>
#include <string>
#include <vector>

namespace mv::test {
namespace {

// A list written as letters: upper case before, lower case after the run;
// each action's "File" is its letter.
std::vector<JobAction> ListOf(const std::wstring& letters) {
  std::vector<JobAction> actions;
  for (const wchar_t c : letters) {
    JobAction a;
    // iswupper is false for anything that is not an upper-case letter, so digits or blanks in a
    // case string would become after-actions.
    a.time = iswupper(c) ? ActionTime::Before : ActionTime::After;
    a.file = std::wstring(1, c);
    actions.push_back(a);
  }
  return actions;
}

std::wstring LettersOf(const std::vector<JobAction>& actions) {
  std::wstring letters;
  // This rebuilds the case string only because ListOf gives each action a one-character file.
  for (const JobAction& a : actions) letters += a.file;
  return letters;
}

TEST(ActionList, ANewActionLandsAtTheEndOfItsGroup) {
  struct Case {
    const wchar_t* list;
    wchar_t added;
    const wchar_t* expected;
    std::size_t index;
  };
  // InsertAction returns the position in the list after insertion. For example, "ABcd" + 'X' puts
  // X after B, the last before-action, at index 2, while "ABcd" + 'x' appends it at index 4.
  const Case cases[] = {
      {L"", L'X', L"X", 0},         {L"", L'x', L"x", 0},         {L"AB", L'X', L"ABX", 2},
      {L"ab", L'X', L"Xab", 0},  // before the first after-action
      {L"ABcd", L'X', L"ABXcd", 2}, {L"ABcd", L'x', L"ABcdx", 4}, {L"AB", L'x', L"ABx", 2},
  };
  for (const Case& c : cases) {
    std::vector<JobAction> actions = ListOf(c.list);
    // The new action is built through ListOf, so its before or after time follows the same case
    // rule as the list.
    const std::size_t index = InsertAction(actions, ListOf(std::wstring(1, c.added)).front());
    EXPECT_EQ(LettersOf(actions), c.expected) << c.list << " + " << static_cast<char>(c.added);
    EXPECT_EQ(index, c.index) << c.list << " + " << static_cast<char>(c.added);
  }
}

TEST(ActionList, MovesStayWithinTheirGroup) {
  struct Case {
    const wchar_t* list;
    std::size_t index;
    MoveDirection direction;
    const wchar_t* expected;  // the list unchanged when the move is refused
    std::optional<std::size_t> movedTo;
  };
  // A move is refused at either end of the list, across the boundary between the two groups (B
  // down into c, c up into B), and for an index past the last row. In each of these cases the list
  // stays as it was.
  const Case cases[] = {
      {L"ABcd", 1, MoveDirection::Up, L"BAcd", 0},
      {L"ABcd", 0, MoveDirection::Down, L"BAcd", 1},
      {L"ABcd", 3, MoveDirection::Up, L"ABdc", 2},
      {L"ABcd", 2, MoveDirection::Down, L"ABdc", 3},
      {L"ABcd", 0, MoveDirection::Up, L"ABcd", std::nullopt},    // top of the list
      {L"ABcd", 3, MoveDirection::Down, L"ABcd", std::nullopt},  // end of the list
      {L"ABcd", 1, MoveDirection::Down, L"ABcd", std::nullopt},  // last before-action
      {L"ABcd", 2, MoveDirection::Up, L"ABcd", std::nullopt},    // first after-action
      {L"ABcd", 4, MoveDirection::Up, L"ABcd", std::nullopt},    // no such row
  };
  for (const Case& c : cases) {
    std::vector<JobAction> actions = ListOf(c.list);
    // CanMoveAction has to agree with MoveAction, which returns the new index or nullopt.
    EXPECT_EQ(CanMoveAction(actions, c.index, c.direction), c.movedTo.has_value()) << c.list << " " << c.index;
    EXPECT_EQ(MoveAction(actions, c.index, c.direction), c.movedTo) << c.list << " " << c.index;
    EXPECT_EQ(LettersOf(actions), c.expected) << c.list << " " << c.index;
  }
}

TEST(ActionList, AMixedListIsGroupedKeepingEachGroupsOrder) {
  // This is a stable grouping: the before-actions B and D keep their order, followed by a, c and e
  // in theirs.
  std::vector<JobAction> actions = ListOf(L"aBcDe");
  GroupActionsByTime(actions);
  EXPECT_EQ(LettersOf(actions), L"BDace");
}

}  // namespace
}  // namespace mv::test

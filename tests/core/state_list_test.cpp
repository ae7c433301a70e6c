/*
 * Checks TwoWayState, which keeps a time stamp per path, a state date, and a set of paths seen in
 * the current pass. Paths are compared and sorted without letter case, so every spelling reaches
 * the same entry. RecordSide, SetRecorded, MarkPresent and Forget change the stamp and the seen
 * set in different combinations. Prune walks the list backwards and removes entries that are
 * neither seen nor reported existing. It asks one callback whether a path exists and reports
 * progress to another, which can stop the walk.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/run/state_list.h"

namespace mv::test {
namespace {

// Collects the paths in list order, so a test can check the sort.
std::vector<std::wstring> Paths(const StateList& list) {
  std::vector<std::wstring> out;
  for (const auto& entry : list) out.push_back(entry.first);
  return out;
}

// Ä and ä count as the same letter, but A does not match Ä. MarkPresent with another spelling
// updates the stamp of the existing entry and marks it seen. Seen is also looked up without case.
TEST(StateList, PathsCompareAndSortWithoutLetterCase) {
  TwoWayState state(StateList{{L"D:\\b\\x.txt", 2.0}, {L"c:\\Zeta.txt", 3.0}, {L"C:\\Daten\\Ä.txt", 1.0}}, 46000.0);
  EXPECT_EQ(Paths(state.Entries()),
            (std::vector<std::wstring>{L"C:\\Daten\\Ä.txt", L"c:\\Zeta.txt", L"D:\\b\\x.txt"}));
  EXPECT_EQ(state.Recorded(L"c:\\daten\\ä.TXT"), 1.0);
  EXPECT_EQ(state.Recorded(L"C:\\Daten\\A.txt"), std::nullopt);
  EXPECT_EQ(state.StateDate(), 46000.0);
  state.MarkPresent(L"C:\\ZETA.TXT", 4.0);
  EXPECT_EQ(state.Entries().size(), 3u) << "another spelling updates the same entry";
  EXPECT_EQ(state.Recorded(L"c:\\zeta.txt"), 4.0);
  EXPECT_TRUE(state.Seen().contains(L"c:\\ZETA.txt"));
}

// Exists records the new stamp and marks the path seen, adding the entry if needed. RemovedOrLost
// drops the entry. NeverThere leaves the list as it was: the old 1.0 stays, and an absent path is
// not added.
TEST(StateList, RecordingASidesOutcome) {
  const std::wstring path = L"C:\\A\\f.txt";
  struct Case {
    const char* what;
    bool listedBefore;
    SideAfterFile after;
    std::optional<double> recorded;
    bool seen;
  };
  const Case cases[] = {
      {"existing file", true, SideAfterFile::Exists, 9.0, true},
      {"new file", false, SideAfterFile::Exists, 9.0, true},
      {"deleted or lost", true, SideAfterFile::RemovedOrLost, std::nullopt, false},
      {"never there keeps the entry", true, SideAfterFile::NeverThere, 1.0, false},
      {"never there adds nothing", false, SideAfterFile::NeverThere, std::nullopt, false},
  };
  for (const Case& c : cases) {
    TwoWayState fresh(c.listedBefore ? StateList{{path, 1.0}} : StateList{}, -1.0);
    fresh.RecordSide(path, c.after, 9.0);
    EXPECT_EQ(fresh.Recorded(path), c.recorded) << c.what;
    EXPECT_EQ(fresh.Seen().contains(path), c.seen) << c.what;
  }
}

// SetRecorded changes only the stamp, whereas MarkPresent also marks the path seen. Forget, given
// another spelling, removes both the entry and the seen mark.
TEST(StateList, SetRecordedAloneDoesNotMarkSeenAndForgetClearsBoth) {
  TwoWayState state;
  state.SetRecorded(L"C:\\x", 5.0);
  EXPECT_EQ(state.Recorded(L"C:\\x"), 5.0);
  EXPECT_FALSE(state.Seen().contains(L"C:\\x"));
  state.MarkPresent(L"C:\\y", 6.0);
  state.Forget(L"c:\\Y");
  EXPECT_EQ(state.Recorded(L"C:\\y"), std::nullopt);
  EXPECT_TRUE(state.Seen().empty());
}

// Marking A as present marks a seen, through the case-blind lookup. The exists callback answers
// yes only for b, and the progress callback returns Stop when done reaches stopBefore.
class Pruning : public ::testing::Test {
 protected:
  // a: seen; b: not seen, exists; c and d: not seen, missing.
  Pruning() : state_(StateList{{L"a", 1}, {L"b", 2}, {L"c", 3}, {L"d", 4}}, 1.0) { state_.MarkPresent(L"A", 1); }
  void Prune(std::size_t stopBefore) {
    state_.Prune(
        [this](const std::wstring& path) {
          asked_.push_back(path);
          return path == L"b";
        },
        [this, stopBefore](std::size_t done, std::size_t total) {
          steps_.emplace_back(done, total);
          return done == stopBefore ? TwoWayState::PruneStep::Stop : TwoWayState::PruneStep::Continue;
        });
  }
  TwoWayState state_;
  std::vector<std::wstring> asked_;
  std::vector<std::pair<std::size_t, std::size_t>> steps_;
};

// The walk runs from d back to a. Progress reports 0 to 3 of 4 before each entry, and the total
// stays 4 while entries are removed. a is seen, so it is never looked up; b exists and stays; c
// and d are removed.
TEST_F(Pruning, RemovesEntriesNeitherSeenNorExistingFromTheLastToTheFirst) {
  Prune(99);
  EXPECT_EQ(Paths(state_.Entries()), (std::vector<std::wstring>{L"a", L"b"}));
  EXPECT_EQ(asked_, (std::vector<std::wstring>{L"d", L"c", L"b"})) << "seen entries are not looked up";
  EXPECT_EQ(steps_, (std::vector<std::pair<std::size_t, std::size_t>>{{0, 4}, {1, 4}, {2, 4}, {3, 4}}));
}

// With stopBefore 1, step (0, 4) continues and d is removed. Step (1, 4) returns Stop before c is
// looked up, so c stays while the removal of d is kept.
TEST_F(Pruning, ACancelStopsTheWalk) {
  Prune(1);
  EXPECT_EQ(Paths(state_.Entries()), (std::vector<std::wstring>{L"a", L"b", L"c"}));
  EXPECT_EQ(asked_, std::vector<std::wstring>{L"d"});
}

}  // namespace
}  // namespace mv::test

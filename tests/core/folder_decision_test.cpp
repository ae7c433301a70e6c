/*
 * Checks the folder rules of a sync run through a fake probe. DecideFolderPass chooses what
 * happens to a folder found on one side, DecideSurplusFolder whether a folder present on only one
 * side is removed, and CounterpartPlannedAsNew whether the preview already plans a path at or
 * under a folder. FixedProbe answers existence, attributes, creation date and filter state per
 * side from fixed Side values and counts creation-date reads, so a test can require that the date
 * goes unread. Rules builds FolderRules around one state date.
 */
#include <gtest/gtest.h>

#include "app/run/folder_decision.h"

namespace mv::test {
namespace {

// kBefore is one whole unit before the state date and kAfter a small fraction after it; the tables
// treat a folder created exactly at kStateDate like an older one.
constexpr double kStateDate = 46000.5;
constexpr double kBefore = kStateDate - 1;
constexpr double kAfter = kStateDate + 0.001;
constexpr std::uint32_t kDir = 0x10;
// kArch and kHidden add flags on top of kDir, so a hidden test folder also carries the archive
// bit.
constexpr std::uint32_t kArch = kDir | kAttributeArchive;
constexpr std::uint32_t kHidden = kArch | kAttributeHidden;
// kMissing is the attribute value the tests give a side that does not exist.
constexpr std::uint32_t kMissing = 0xFFFFFFFF;

// The defaults describe an existing, unfiltered folder with the archive bit, created before the
// state date.
struct Side {
  bool exists = true;
  std::uint32_t attributes = kArch;
  double created = kBefore;
  bool filtered = false;
};

// Answers from fixed facts and counts the creation-date reads.
class FixedProbe final : public FolderProbe {
 public:
  FixedProbe(Side one, Side two) : sides_{one, two} {}
  bool Exists(FolderSide s) override { return Of(s).exists; }
  std::uint32_t Attributes(FolderSide s) override { return Of(s).attributes; }
  double CreationDate(FolderSide s) override {
    ++creationReads;
    return Of(s).created;
  }
  bool Filtered(FolderSide s) override { return Of(s).filtered; }
  int creationReads = 0;

 private:
  // FolderSide::One reads the first Side, any other side the second.
  const Side& Of(FolderSide s) const { return sides_[s == FolderSide::One ? 0 : 1]; }
  Side sides_[2];
};

// archiveBitFilter and ignoreHidden default off, and every rule set measures dates against
// kStateDate.
FolderRules Rules(SyncDirection direction, bool deleteOthers, bool archive = false, bool hidden = false) {
  return FolderRules{.direction = direction,
                     .archiveBitFilter = archive,
                     .ignoreHidden = hidden,
                     .deleteOthers = deleteOthers,
                     .stateDate = kStateDate};
}

// Each row runs twice, once from side One and once from side Two with source and target swapped,
// so the rules must be symmetric between the sides. A missing target is created unless it is
// filtered, the archive filter finds no archive bit, or hidden items are ignored and the source
// looks hidden, as a vanished source with kMissing attributes does. Only a two-way run with
// deletion leaves a folder created at or before the state date for deletion instead of creating
// it.
TEST(FolderDecision, FolderPassTable) {
  constexpr auto kCreate = FolderPassResult::CreateInTarget;
  constexpr auto kNothing = FolderPassResult::Nothing;
  constexpr auto kLeft = FolderPassResult::LeftForDeletion;
  const auto oneWay = SyncDirection::OneToTwo;
  const auto twoWay = SyncDirection::BothWays;
  // A side that does not exist, with kMissing attributes and a negative date.
  const Side absent{false, kMissing, -1.0, false};
  struct Row {
    const char* what;
    FolderRules rules;
    Side source, target;
    FolderPassResult expected;
  };
  const Row rows[] = {
      {"missing target", Rules(oneWay, false), Side{}, absent, kCreate},
      {"existing target", Rules(oneWay, false), Side{}, Side{}, kNothing},
      {"filtered target", Rules(oneWay, false), Side{}, Side{false, kMissing, -1.0, true}, kNothing},
      {"archive filter, source lacks the bit", Rules(oneWay, false, true), Side{true, kDir}, absent, kNothing},
      {"archive filter, source has it", Rules(oneWay, false, true), Side{}, absent, kCreate},
      {"hidden source", Rules(oneWay, false, false, true), Side{true, kHidden}, absent, kNothing},
      {"hidden source, hidden items kept", Rules(oneWay, false), Side{true, kHidden}, absent, kCreate},
      {"vanished source reads as hidden", Rules(oneWay, false, false, true), Side{false, kMissing}, absent, kNothing},
      {"two-way, created after the last run", Rules(twoWay, true), Side{true, kArch, kAfter}, absent, kCreate},
      {"two-way, older than the last run", Rules(twoWay, true), Side{true, kArch, kBefore}, absent, kLeft},
      {"two-way, created at the state date", Rules(twoWay, true), Side{true, kArch, kStateDate}, absent, kLeft},
      {"two-way without deletion", Rules(twoWay, false), Side{true, kArch, kBefore}, absent, kCreate},
      {"one-way with deletion", Rules(oneWay, true), Side{true, kArch, kBefore}, absent, kCreate},
  };
  for (const Row& r : rows) {
    FixedProbe forward(r.source, r.target);
    EXPECT_EQ(DecideFolderPass(forward, FolderSide::One, r.rules), r.expected) << r.what;
    FixedProbe backward(r.target, r.source);
    FolderRules mirrored = r.rules;
    // Only the one-way direction flips; a two-way row stays two-way.
    if (mirrored.direction == oneWay) mirrored.direction = SyncDirection::TwoToOne;
    EXPECT_EQ(DecideFolderPass(backward, FolderSide::Two, mirrored), r.expected) << r.what << " (2->1)";
  }
}

// The creation date matters only when a two-way run may delete, so a one-way run with deletion
// must settle both decisions without reading it.
TEST(FolderDecision, CreationDateIsReadOnlyForTwoWayDeletion) {
  FixedProbe probe(Side{}, Side{false, kMissing});
  EXPECT_EQ(DecideFolderPass(probe, FolderSide::One, Rules(SyncDirection::OneToTwo, true)),
            FolderPassResult::CreateInTarget);
  EXPECT_EQ(probe.creationReads, 0);
  // One exists and Two does not, so with TwoToOne the surplus folder is on side One and is removed
  // there.
  EXPECT_EQ(DecideSurplusFolder(probe, Rules(SyncDirection::TwoToOne, true)), SurplusFolder::RemoveInOne);
  EXPECT_EQ(probe.creationReads, 0);
}

// A one-way run removes a folder found only on its target side, unless hidden items are ignored
// and the folder is hidden. A two-way run removes a lone folder on its own side only when it was
// created at or before the state date and is not hidden; folders on both sides or on neither are
// kept.
TEST(FolderDecision, SurplusFolderTable) {
  constexpr auto kKeep = SurplusFolder::Keep;
  const Side absent{false, kMissing, -1.0, false};
  struct Row {
    const char* what;
    FolderRules rules;
    Side one, two;
    SurplusFolder expected;
  };
  const Row rows[] = {
      {"one-way, target only", Rules(SyncDirection::OneToTwo, true), absent, Side{}, SurplusFolder::RemoveInTwo},
      {"one-way, source only", Rules(SyncDirection::OneToTwo, true), Side{}, absent, kKeep},
      {"one-way, both sides", Rules(SyncDirection::OneToTwo, true), Side{}, Side{}, kKeep},
      {"one-way back, target only", Rules(SyncDirection::TwoToOne, true), Side{}, absent, SurplusFolder::RemoveInOne},
      {"one-way, hidden target only", Rules(SyncDirection::OneToTwo, true, false, true), absent,
       Side{true, kHidden}, kKeep},
      {"one-way, hidden target only, hidden items kept", Rules(SyncDirection::OneToTwo, true), absent,
       Side{true, kHidden}, SurplusFolder::RemoveInTwo},
      {"two-way, Folder 1 only, older than the last run", Rules(SyncDirection::BothWays, true),
       Side{true, kArch, kBefore}, absent, SurplusFolder::RemoveInOne},
      {"two-way, Folder 2 only, older than the last run", Rules(SyncDirection::BothWays, true), absent,
       Side{true, kArch, kBefore}, SurplusFolder::RemoveInTwo},
      {"two-way, created after the last run", Rules(SyncDirection::BothWays, true), Side{true, kArch, kAfter}, absent,
       kKeep},
      {"two-way, created at the state date", Rules(SyncDirection::BothWays, true), Side{true, kArch, kStateDate},
       absent, kKeep},
      {"two-way, hidden", Rules(SyncDirection::BothWays, true, false, true), Side{true, kHidden, kBefore}, absent,
       kKeep},
      {"two-way, both sides", Rules(SyncDirection::BothWays, true), Side{}, Side{}, kKeep},
      {"two-way, neither side", Rules(SyncDirection::BothWays, true), absent, absent, kKeep},
  };
  for (const Row& r : rows) {
    FixedProbe probe(r.one, r.two);
    EXPECT_EQ(DecideSurplusFolder(probe, r.rules), r.expected) << r.what;
  }
}

// A folder counts when a planned new path equals it or lies below it, so Fotos is kept for its
// planned subfolder 2020, and an empty list keeps nothing.
TEST(FolderDecision, PreviewKeepsAFolderWhoseCounterpartIsPlannedAsNew) {
  const std::vector<std::wstring> newList = {L"D:\\Ziel\\Fotos\\2020\\", L"D:\\Ziel\\Brief.txt"};
  EXPECT_TRUE(CounterpartPlannedAsNew(newList, L"D:\\Ziel\\Fotos\\"));
  EXPECT_TRUE(CounterpartPlannedAsNew(newList, L"D:\\Ziel\\Fotos\\2020\\"));
  EXPECT_FALSE(CounterpartPlannedAsNew(newList, L"D:\\Ziel\\Musik\\"));
  EXPECT_FALSE(CounterpartPlannedAsNew({}, L"D:\\Ziel\\Fotos\\"));
}

}  // namespace
}  // namespace mv::test

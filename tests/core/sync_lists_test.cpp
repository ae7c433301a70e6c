#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/fs/sync_lists.h"
#include "tests/support/scan_lists.h"

namespace mv::test {
namespace {

TEST(SyncKeyCompare, FoldsLettersAsWindowsNamesDo) {
  struct Case {
    const wchar_t* a;
    const wchar_t* b;
    bool equal;
  };
  const Case cases[] = {
      {L"Sub\\A.TXT", L"sub\\a.txt", true},
      {L"\u00dcbung\\", L"\u00fcBUNG\\", true},            // umlauts fold
      {L"\u0416\u0436", L"\u0436\u0416", true},            // Cyrillic
      {L"a.txt", L"a.txt ", false},
      {L"a.txt", L"b.txt", false},
      {L"", L"", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SyncKeyEqual(c.a, c.b), c.equal) << c.a << L" / " << c.b;
    if (c.equal) {
      EXPECT_EQ(SyncKeyHash(c.a), SyncKeyHash(c.b)) << c.a;
      EXPECT_FALSE(SyncKeyLess(c.a, c.b) || SyncKeyLess(c.b, c.a)) << c.a;
    } else {
      EXPECT_NE(SyncKeyLess(c.a, c.b), SyncKeyLess(c.b, c.a)) << c.a;
    }
  }
}

TEST(SyncList, KeepsOneEntryPerKeyInAnySpellingAndTheFirstSpelling) {
  SyncFileList list;
  auto first = list.Add(L"Docs\\Report.TXT", TSyncFileEntry{.Size1 = 10, .Found1 = true});
  EXPECT_TRUE(first.added);
  auto again = list.Add(L"docs\\report.txt", TSyncFileEntry{.Size2 = 99, .Found2 = true});
  EXPECT_FALSE(again.added);
  EXPECT_EQ(&again.entry, &first.entry) << "the second spelling reaches the same entry";
  EXPECT_EQ(again.entry.Size1, 10);
  EXPECT_FALSE(again.entry.Found2) << "a refused addition leaves the entry alone";
  ASSERT_EQ(list.Count(), 1u);
  EXPECT_EQ(list.At(0).key, L"Docs\\Report.TXT");
  ASSERT_NE(list.Find(L"DOCS\\REPORT.txt"), nullptr);
  EXPECT_EQ(list.Find(L"docs\\report.tx"), nullptr);
}

TEST(SyncList, OrdersKeysWithoutRegardToCaseAndParentsBeforeChildren) {
  SyncDirList list;
  for (const wchar_t* key : {L"sub_x\\", L"b\\", L"Sub\\deeper\\", L"", L"a b\\", L"SUB\\", L"A\\"}) list.Add(key);
  EXPECT_EQ(KeysInOrder(list),
            (std::vector<std::wstring>{L"", L"a b\\", L"A\\", L"b\\", L"SUB\\", L"Sub\\deeper\\", L"sub_x\\"}));
  EXPECT_EQ(list.IndexOf(L"sub\\DEEPER\\"), 5u);
  EXPECT_EQ(list.IndexOf(L""), 0u);
  EXPECT_EQ(list.IndexOf(L"c\\"), std::nullopt);
}

// Additions after an ordered access are merged into the order; entries keep
// their addresses while the list grows, so a caller may hold one.
TEST(SyncList, StaysSortedAndStableWhenAdditionsFollowOrderedAccess) {
  std::mt19937 random(7);
  SyncFileList list;
  std::map<std::wstring, std::int64_t> reference;  // upper-case ASCII keys: the same order
  TSyncFileEntry* held = &list.Add(L"HELD", TSyncFileEntry{.Size1 = 1}).entry;
  reference[L"HELD"] = 1;
  for (int round = 0; round < 8; ++round) {
    for (int i = 0; i < 2500; ++i) {
      const auto n = random() % 40000;
      std::wstring key = L"D" + std::to_wstring(n % 97) + L"\\F" + std::to_wstring(n);
      const bool fresh = reference.emplace(key, n).second;
      if (random() % 2) std::transform(key.begin(), key.end(), key.begin(), ::towlower);
      const auto added = list.Add(key, TSyncFileEntry{.Size1 = static_cast<std::int64_t>(n)});
      ASSERT_EQ(added.added, fresh) << key;
    }
    ASSERT_EQ(list.Count(), reference.size());
    std::size_t position = 0;
    for (const auto& [key, size] : reference) {
      const auto& item = list.At(position++);
      ASSERT_TRUE(SyncKeyEqual(item.key, key)) << "position " << position - 1;
      ASSERT_EQ(item.entry.Size1, size);
    }
  }
  EXPECT_EQ(held, list.Find(L"held"));
  EXPECT_EQ(held->Size1, 1);
}

// A sort ahead of the first ordered access gives the order the lazy sort
// gives and calls its pace all along, also when it merges later additions;
// a list already in order is not sorted again.
TEST(SyncList, SortAheadPacesTheCallerAndKeepsTheOrder) {
  std::mt19937 random(11);
  SyncFileList paced;
  SyncFileList lazy;
  auto addBoth = [&](int count) {
    for (int i = 0; i < count; ++i) {
      const std::wstring key = L"D" + std::to_wstring(random() % 300) + L"\\f" + std::to_wstring(random());
      paced.Add(key);
      lazy.Add(key);
    }
  };
  std::size_t paces = 0;
  const auto pace = [&paces] { ++paces; };
  addBoth(20000);
  paced.Sort(pace);
  // A comparison sort of n keys makes well over n log2(n) / 2 comparisons.
  EXPECT_GE(paces, 20000u * 14 / 2 / SyncFileList::kComparisonsPerPace);
  EXPECT_EQ(KeysInOrder(paced), KeysInOrder(lazy));

  paces = 0;
  paced.Sort(pace);
  EXPECT_EQ(paces, 0u) << "nothing added, nothing sorted";

  addBoth(5000);
  paced.Sort(pace);
  EXPECT_GT(paces, 0u);
  EXPECT_EQ(KeysInOrder(paced), KeysInOrder(lazy));
}

// Every number stays findable through the growth of the index's tables, by
// real hashes spread over all tables and by one hash shared by every key
// (one long probe chain in the last table); a key never added is not found.
TEST(SyncKeyIndex, FindsEveryNumberThroughGrowth) {
  std::vector<std::wstring> keys;
  for (int i = 0; i < 100000; ++i) keys.push_back(L"dir\\file" + std::to_wstring(i));
  const auto keyOf = [&keys](std::uint32_t number) { return std::wstring_view(keys[number]); };
  struct Case {
    const char* name;
    std::size_t count;
    std::uint32_t (*hashOf)(std::wstring_view);
  };
  const Case cases[] = {
      {"spread hashes", keys.size(), [](std::wstring_view key) { return SyncKeyHash32(key); }},
      {"one shared hash", 2000, [](std::wstring_view) { return 0xFFFFFFF0u; }},
  };
  for (const Case& c : cases) {
    SyncKeyIndex index;
    for (std::uint32_t n = 0; n < c.count; ++n) {
      ASSERT_EQ(index.Find(keys[n], c.hashOf(keys[n]), keyOf), std::nullopt) << c.name << " " << n;
      index.Insert(n, c.hashOf(keys[n]));
    }
    for (std::uint32_t n = 0; n < c.count; ++n) {
      ASSERT_EQ(index.Find(keys[n], c.hashOf(keys[n]), keyOf), n) << c.name;
    }
    EXPECT_EQ(index.Find(L"absent", c.hashOf(L"absent"), keyOf), std::nullopt) << c.name;
  }
}

TEST(SyncList, StoresKeysLongerThanAnArenaChunk) {
  SyncFileList list;
  const std::wstring longKey(40000, L'x');
  list.Add(L"short");
  list.Add(longKey);
  list.Add(L"after");
  EXPECT_EQ(KeysInOrder(list), (std::vector<std::wstring>{L"after", L"short", longKey}));
}

}  // namespace
}  // namespace mv::test

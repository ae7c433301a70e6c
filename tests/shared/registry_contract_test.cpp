// What every registry implementation must do the way the Windows registry does.

#include <algorithm>

#include "common/reg_values.h"
#include "tests/shared/registry_param.h"

namespace mv::test {

// Fixture for the registry contract tests. All writes go below one key under the program's key,
// and each test runs against every registry implementation.
class RegistryContract : public RegistryTest {
 protected:
  const std::wstring key_ = RegPath(kProgramKey, L"Contract");
};

// The second write addresses the same key and value through a different case, with Ü and ü folded
// as well. It replaces the data but keeps the first spelling of both names.
TEST_P(RegistryContract, NamesAreCaseInsensitiveAndKeepTheirFirstSpelling) {
  ASSERT_TRUE(Reg().WriteText(RegPath(key_, L"\u00DCbung"), L"Wert", L"a"));
  ASSERT_TRUE(Reg().WriteText(RegPath(key_, L"\u00FCBUNG"), L"WERT", L"b"));
  EXPECT_EQ(Reg().SubkeyNames(key_), std::vector<std::wstring>{L"\u00DCbung"});
  EXPECT_EQ(Reg().ValueNames(RegPath(key_, L"\u00DCbung")), std::vector<std::wstring>{L"Wert"});
  EXPECT_EQ(Reg().ReadText(RegPath(key_, L"\u00FCbung"), L"wert"), L"b");
}

// Subkeys sort as text without regard to case: digits come before letters, and "A" comes before
// "a2" because it is the shorter prefix.
TEST_P(RegistryContract, SubkeysEnumerateSortedWithoutRegardToCase) {
  for (const wchar_t* name : {L"b", L"A", L"10", L"C", L"02", L"a2"}) ASSERT_TRUE(Reg().CreateKey(RegPath(key_, name)));
  EXPECT_EQ(Reg().SubkeyNames(key_), (std::vector<std::wstring>{L"02", L"10", L"A", L"a2", L"b", L"C"}));
}

TEST_P(RegistryContract, ValueNamesListEveryValueOnce) {
  for (const wchar_t* name : {L"z", L"y", L"x"}) ASSERT_TRUE(Reg().WriteDword(key_, name, 1));
  // "Y" overwrites "y" rather than adding a fourth value.
  ASSERT_TRUE(Reg().WriteDword(key_, L"Y", 2));
  std::vector<std::wstring> names = Reg().ValueNames(key_);
  std::sort(names.begin(), names.end());  // Windows gives creation order, Wine sorted order
  EXPECT_EQ(names, (std::vector<std::wstring>{L"x", L"y", L"z"}));
}

// Dates are stored as binary values. A read of another type, of a missing value or under a missing
// key yields an empty result, and TextOr falls back to an empty text.
TEST_P(RegistryContract, TypedReadsRefuseOtherTypesAndMissingValues) {
  const RegValues v(Reg(), key_);
  ASSERT_TRUE(v.SetText(L"Text", L"1"));
  ASSERT_TRUE(v.SetInt(L"Number", -5));
  ASSERT_TRUE(v.SetDate(L"When", 46369.5));
  ASSERT_TRUE(Reg().WriteBinary(key_, L"Short", {1, 2, 3}));

  EXPECT_EQ(Reg().ValueKind(key_, L"Text"), RegValueKind::Text);
  EXPECT_EQ(Reg().ValueKind(key_, L"Number"), RegValueKind::Dword);
  EXPECT_EQ(Reg().ValueKind(key_, L"When"), RegValueKind::Binary);
  EXPECT_EQ(v.Int(L"Number"), -5);
  EXPECT_EQ(v.Date(L"When"), 46369.5);
  EXPECT_FALSE(v.Int(L"Text").has_value());
  EXPECT_FALSE(v.Text(L"Number").has_value());
  EXPECT_FALSE(v.Date(L"Short").has_value()) << "a date is exactly eight bytes";
  EXPECT_FALSE(v.Bool(L"Missing").has_value());
  EXPECT_FALSE(RegValues(Reg(), RegPath(key_, L"NoSuchKey")).Text(L"Text").has_value());
  EXPECT_EQ(v.TextOr(L"Missing"), L"");
}

// SetBool writes 1, and any non-zero number reads as true.
TEST_P(RegistryContract, AnyNonZeroNumberReadsAsTrue) {
  const RegValues v(Reg(), key_);
  ASSERT_TRUE(Reg().WriteDword(key_, L"Two", 2));
  ASSERT_TRUE(v.SetBool(L"On", true));
  EXPECT_EQ(Reg().ReadDword(key_, L"On"), 1u);
  EXPECT_EQ(v.Bool(L"Two"), true);
}

// DeleteTree removes the whole subtree and leaves its sibling alone. Deleting a key or value that
// is already gone still reports success.
TEST_P(RegistryContract, DeleteTreeRemovesEverythingBelowAndToleratesMissingKeys) {
  ASSERT_TRUE(Reg().WriteText(RegPath(key_, L"A\\B\\C"), L"v", L"x"));
  ASSERT_TRUE(Reg().WriteText(RegPath(key_, L"Keep"), L"v", L"x"));
  EXPECT_TRUE(Reg().DeleteTree(RegPath(key_, L"A")));
  EXPECT_FALSE(Reg().KeyExists(RegPath(key_, L"A\\B")));
  EXPECT_TRUE(Reg().KeyExists(RegPath(key_, L"Keep")));
  EXPECT_TRUE(Reg().DeleteTree(RegPath(key_, L"A")));
  EXPECT_TRUE(Reg().DeleteValue(RegPath(key_, L"Keep"), L"absent"));
  EXPECT_TRUE(Reg().DeleteValue(RegPath(key_, L"NoSuchKey"), L"absent"));
}

// Empty texts and characters outside Latin-1 come back unchanged.
TEST_P(RegistryContract, ReadsBackEmptyAndUnicodeTexts) {
  const RegValues v(Reg(), key_);
  ASSERT_TRUE(v.SetText(L"Empty", L""));
  ASSERT_TRUE(v.SetText(L"Wide", L"Gr\u00FC\u00DFe \u65E5\u672C"));
  EXPECT_EQ(v.Text(L"Empty"), L"");
  EXPECT_EQ(v.Text(L"Wide"), L"Gr\u00FC\u00DFe \u65E5\u672C");
}

// Runs every contract test against each registry implementation.
MV_INSTANTIATE_FOR_REGISTRIES(RegistryContract);

}  // namespace mv::test

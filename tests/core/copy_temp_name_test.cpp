#include "app/fs/copy_temp_name.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace mv::test {
namespace {

TEST(CopyTempName, NamesEveryCounterValueInSeventeenCharacters) {
  struct Case {
    std::uint32_t counter;
    std::wstring name;
  };
  const std::vector<Case> cases = {
      {0, L"~mv00000000.mvtmp"},
      {0x2a, L"~mv0000002a.mvtmp"},
      {0x1234abcd, L"~mv1234abcd.mvtmp"},
      {0xffffffff, L"~mvffffffff.mvtmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counter);
    EXPECT_EQ(CopyTempName(c.counter), c.name);
    EXPECT_TRUE(IsCopyTempName(c.name));
  }
}

// The scan deletes what it recognises, so every near miss is a user's file.
TEST(CopyTempName, RecognisesNothingButItsOwnForm) {
  const std::vector<std::wstring> userNames = {
      L"",
      L"~mv.mvtmp",
      L"~mv0000002.mvtmp",    // a digit short
      L"~mv0000002aa.mvtmp",  // a digit more
      L"~mv0000002A.mvtmp",   // upper-case digit
      L"~MV0000002a.mvtmp",
      L"~mv0000002a.MVTMP",
      L"~mv0000002g.mvtmp",  // not hexadecimal
      L"~mv0000002a.tmp",
      L"~mv0000002a.mvtmp.txt",
      L"x~mv0000002a.mvtmp",
      L"mv0000002a.mvtmp",
      L"report.txt.~1f-3.mvtmp",  // the name copies used before
      L"~mv 000002a.mvtmp",
  };
  for (const std::wstring& name : userNames) {
    SCOPED_TRACE(testing::PrintToString(name));
    EXPECT_FALSE(IsCopyTempName(name));
  }
}

}  // namespace
}  // namespace mv::test

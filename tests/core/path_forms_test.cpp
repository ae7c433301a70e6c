#include "app/fs/path_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mv::test {
namespace {

struct FormCase {
  std::wstring plain;
  std::wstring extended;
};

// Drive and UNC paths: the two conversions are each other's inverse.
TEST(PathForms, PlainAndExtendedFormsRoundTrip) {
  const std::vector<FormCase> cases = {
      {L"C:\\Data", L"\\\\?\\C:\\Data"},
      {L"C:\\Data\\", L"\\\\?\\C:\\Data\\"},
      {L"c:", L"\\\\?\\c:"},
      {L"\\\\srv\\share\\x", L"\\\\?\\UNC\\srv\\share\\x"},
      {L"\\\\srv\\share", L"\\\\?\\UNC\\srv\\share"},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.plain));
    EXPECT_EQ(AddLongPathPrefix(c.plain), c.extended);
    EXPECT_EQ(RemoveLongPathPrefix(c.extended), c.plain);
    EXPECT_EQ(AddLongPathPrefix(c.extended), c.extended) << "an extended path stays as it is";
    EXPECT_EQ(RemoveLongPathPrefix(c.plain), c.plain) << "a plain path stays as it is";
  }
}

struct OneWayCase {
  std::wstring in;
  std::wstring out;
};

// Takes a plain function pointer, so a converter needs an overload with exactly this signature;
// the wstring inputs convert to wstring_view at the call.
void ExpectEach(const std::vector<OneWayCase>& cases, std::wstring (*convert)(std::wstring_view)) {
  for (const OneWayCase& c : cases) {
    // Tags any failure with its input, since one test runs many cases.
    SCOPED_TRACE(testing::PrintToString(c.in));
    EXPECT_EQ(convert(c.in), c.out);
  }
}

TEST(PathForms, AddLongPathPrefixLeavesOtherTextAlone) {
  // Relative, rooted-without-drive, empty and one-character texts are neither drive nor UNC paths,
  // so they come back unchanged.
  ExpectEach({
      {L"data\\x", L"data\\x"},
      {L"\\data\\x", L"\\data\\x"},
      {L"", L""},
      {L"C", L"C"},
      // Prefixes compare exactly: a lower-case "unc" is an extended path all the same.
      {L"\\\\?\\unc\\srv\\s", L"\\\\?\\unc\\srv\\s"},
  }, AddLongPathPrefix);
}

TEST(PathForms, RemoveLongPathPrefixComparesExactly) {
  ExpectEach({
      {L"\\\\?\\UNC\\srv\\share", L"\\\\srv\\share"},
      {L"\\\\?\\unc\\srv\\share", L"unc\\srv\\share"},
      {L"\\\\?\\UNC\\", L"\\\\"},
      {L"\\\\?\\", L""},
      {L"\\\\.\\C:\\x", L"\\\\.\\C:\\x"},
      {L"data\\x", L"data\\x"},
  }, RemoveLongPathPrefix);
}

// Below 248 characters a path keeps its plain form, from there on every
// path the system can take in the extended form gets it.
TEST(PathForms, ExtendedPathWhenLongFromTheFolderCreationLimitOn) {
  const auto padded = [](std::wstring start, std::size_t length) {
    // Fills with 'x' up to the given total length, so each string's size is exactly the number in
    // its name.
    start.resize(length, L'x');
    return start;
  };
  const std::wstring drive247 = padded(L"C:\\", 247);
  const std::wstring drive248 = padded(L"C:\\", 248);
  const std::wstring unc300 = padded(L"\\\\srv\\share\\", 300);
  const std::wstring extended300 = padded(L"\\\\?\\C:\\", 300);
  const std::wstring relative300 = padded(L"data\\", 300);
  ExpectEach({
      {L"C:\\a", L"C:\\a"},
      {drive247, drive247},
      {drive248, L"\\\\?\\" + drive248},
      {unc300, L"\\\\?\\UNC\\" + unc300.substr(2)},
      {extended300, extended300},
      {relative300, relative300},
  }, ExtendedPathWhenLong);
}

struct DriveCase {
  std::wstring path;
  std::wstring part;
  std::wstring root;
};

TEST(PathForms, DrivePartAndRoot) {
  const std::vector<DriveCase> cases = {
      {L"C:\\a\\b", L"C:", L"C:\\"},
      {L"C:", L"C:", L"C:\\"},
      {L"d:relative", L"d:", L"d:\\"},
      {L"\\\\?\\C:\\a\\b", L"\\\\?\\C:", L"C:\\"},
      {L"\\\\?\\C:", L"\\\\?\\C:", L"C:\\"},
      {L"\\\\.\\C:\\a", L"\\\\.\\C:", L"\\\\.\\C:\\"},
      {L"\\\\srv\\share\\a", L"\\\\srv\\share", L"\\\\srv\\share\\"},
      {L"\\\\srv\\share", L"\\\\srv\\share", L"\\\\srv\\share\\"},
      {L"\\\\srv\\share\\", L"\\\\srv\\share", L"\\\\srv\\share\\"},
      {L"\\\\?\\UNC\\srv\\share\\a", L"\\\\?\\UNC\\srv\\share", L"\\\\srv\\share\\"},
      {L"\\\\?\\UNC\\srv\\share", L"\\\\?\\UNC\\srv\\share", L"\\\\srv\\share\\"},
      {L"\\\\.\\UNC\\srv\\share\\a", L"\\\\.\\UNC\\srv\\share", L"\\\\.\\UNC\\srv\\share\\"},
      {L"\\\\srv", L"\\\\srv", L"\\\\srv\\"},
      {L"data\\x", L"", L""},
      {L"\\data\\x", L"", L""},
      {L"", L"", L""},
  };
  for (const DriveCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.path));
    EXPECT_EQ(GetDrivePart(c.path), c.part);
    EXPECT_EQ(GetDriveRoot(c.path), c.root);
  }
}

}  // namespace
}  // namespace mv::test

/*
 * Checks the text helpers for drive actions: reading drive and remote path back from the "X:
 * (path)" form the editor writes, taking the drive name from a file text, listing the drives of a
 * bit mask, and choosing the root to query for a path's volume.
 */
#include "app/fs/drive_action_text.h"

#include <gtest/gtest.h>

namespace mv::test {
namespace {

TEST(ParseMappingFileText, TakesDriveAndRemotePath) {
  struct Case {
    std::wstring file;
    std::wstring drive;
    std::wstring remotePath;
  };
  // The drive is the first character plus a colon. The remote path is the text inside the
  // parentheses, with at most one trailing backslash removed. A missing ")" or a missing "("
  // leaves the path empty, so only an empty text yields no result.
  const Case cases[] = {
      {L"Z: (\\\\server\\share)", L"Z:", L"\\\\server\\share"},
      {L"Z: (\\\\server\\share\\)", L"Z:", L"\\\\server\\share"},  // one trailing backslash dropped
      {L"k: (\\\\srv\\Daten und Bilder\\2024)", L"k:", L"\\\\srv\\Daten und Bilder\\2024"},
      {L"Y: (\\\\s\\\\)", L"Y:", L"\\\\s\\"},  // only one of two trailing backslashes
      {L"X: ()", L"X:", L""},
      {L"X: (", L"X:", L""},
      {L"X", L"X:", L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const auto target = ParseMappingFileText(c.file);
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->Drive, c.drive);
    EXPECT_EQ(target->RemotePath, c.remotePath);
  }
  EXPECT_FALSE(ParseMappingFileText(L"").has_value());
}

TEST(ParseMappingFileText, ReadsWhatTheEditorWrites) {
  // MappingFileText writes the letter, a colon, a blank and the path in parentheses, and the
  // parser gives back both parts unchanged.
  const std::wstring file = MappingFileText(L'M', L"\\\\nas\\backup");
  EXPECT_EQ(file, L"M: (\\\\nas\\backup)");
  const auto target = ParseMappingFileText(file);
  ASSERT_TRUE(target.has_value());
  EXPECT_EQ(target->Drive, L"M:");
  EXPECT_EQ(target->RemotePath, L"\\\\nas\\backup");
}

TEST(DriveNameOfFileText, IsTheFirstCharacterAndAColon) {
  // Whatever follows the colon is dropped, the letter keeps its case, and an empty text gives an
  // empty name.
  EXPECT_EQ(DriveNameOfFileText(L"E:"), L"E:");
  EXPECT_EQ(DriveNameOfFileText(L"e:\\"), L"e:");
  EXPECT_EQ(DriveNameOfFileText(L""), L"");
}

TEST(DriveLettersOfMask, ListsSetBitsFromAToZ) {
  const auto bit = [](char letter) { return std::uint32_t{1} << (letter - 'A'); };
  // Bit 0 is A and bit 25 is Z, and letters come out in alphabet order whatever order the bits
  // were set in.
  EXPECT_EQ(DriveLettersOfMask(bit('Z') | bit('C') | bit('D')), (std::vector<std::wstring>{L"C:", L"D:", L"Z:"}));
  EXPECT_EQ(DriveLettersOfMask(bit('A')), (std::vector<std::wstring>{L"A:"}));
  EXPECT_TRUE(DriveLettersOfMask(0).empty());
  // Bits above Z are not drives.
  EXPECT_EQ(DriveLettersOfMask(0xFC000000u | bit('Q')), (std::vector<std::wstring>{L"Q:"}));
}

TEST(VolumeQueryRoot, FollowsThePathForm) {
  // A drive path gives its drive root, and a bare "C:" stays as it is. A UNC path gives
  // "\\server\share" plus a backslash only if one follows the share. A long-path form keeps its
  // "\\?\" prefix before the drive root, but the UNC long form stops at "\\?\UNC\".
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"C:\\Data\\x", L"C:\\"},
      {L"d:\\", L"d:\\"},
      {L"C:", L"C:"},
      {L"\\\\server\\share\\dir\\x", L"\\\\server\\share\\"},
      {L"\\\\server\\share\\", L"\\\\server\\share\\"},
      {L"\\\\server\\share", L"\\\\server\\share"},
      {L"\\\\?\\C:\\Data\\x", L"\\\\?\\C:\\"},
      {L"\\\\?\\UNC\\server\\share\\x", L"\\\\?\\UNC\\"},
  };
  for (const auto& [path, root] : cases) EXPECT_EQ(VolumeQueryRoot(path), root) << path;
}

}  // namespace
}  // namespace mv::test

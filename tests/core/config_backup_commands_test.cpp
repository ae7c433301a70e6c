/*
 * Checks the parameter strings given to the registry editor for exporting and importing the
 * program's settings, and where that editor is found. An export passes /E with the quoted file and
 * the quoted settings key, and an import passes /S with the quoted file.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/shell/config_backup_commands.h"

namespace mv::test {
namespace {

struct CommandCase {
  const wchar_t* file;
  const wchar_t* exportParams;
  const wchar_t* importParams;
};

TEST(ConfigBackupCommandsTest, TheFileAndTheKeyAreQuotedWhateverTheyHold) {
  // Quotes are added whether the path is plain, holds blanks, is a network share or contains a
  // non-ASCII letter.
  const CommandCase cases[] = {
      {L"C:\\mirrovantica.reg", L"/E \"C:\\mirrovantica.reg\" \"HKEY_CURRENT_USER\\Software\\KORVEX\\Mirrovantica\"",
       L"/S \"C:\\mirrovantica.reg\""},
      {L"C:\\Eigene Dateien\\Sicherung 1.reg",
       L"/E \"C:\\Eigene Dateien\\Sicherung 1.reg\" \"HKEY_CURRENT_USER\\Software\\KORVEX\\Mirrovantica\"",
       L"/S \"C:\\Eigene Dateien\\Sicherung 1.reg\""},
      {L"\\\\server\\freigabe\\b\u00FCro.reg",
       L"/E \"\\\\server\\freigabe\\b\u00FCro.reg\" \"HKEY_CURRENT_USER\\Software\\KORVEX\\Mirrovantica\"",
       L"/S \"\\\\server\\freigabe\\b\u00FCro.reg\""},
  };
  for (const CommandCase& c : cases) {
    EXPECT_EQ(ExportParameters(c.file), c.exportParams) << c.file;
    EXPECT_EQ(ImportParameters(c.file), c.importParams) << c.file;
  }
}

TEST(ConfigBackupCommandsTest, TheBackupsRegistryEditorLiesInTheWindowsFolder) {
  // A folder that already ends in a backslash, such as "C:\\", gets no second one.
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"C:\\windows", L"C:\\windows\\regedit.exe"},
      {L"C:\\", L"C:\\regedit.exe"},
      {L"D:\\Win Dir", L"D:\\Win Dir\\regedit.exe"},
  };
  for (const auto& [folder, editor] : cases) EXPECT_EQ(RegistryEditorIn(folder), editor) << folder;
}

}  // namespace
}  // namespace mv::test

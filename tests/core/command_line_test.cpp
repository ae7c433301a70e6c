#include <gtest/gtest.h>

#include "app/shell/command_line.h"

namespace mv::test {
namespace {

TEST(CommandLine, JobNamesAfterStart) {
  struct Case {
    const wchar_t* commandLine;
    std::vector<std::wstring> names;
  };
  const Case cases[] = {
      {L"\"C:\\Programme\\Mirrovantica\\mirrovantica.exe\" /start Backup", {L"Backup"}},
      {L"mirrovantica.exe /start A + B /exit", {L"A", L"B"}},
      {L"mirrovantica.exe /start Fotos sichern + Mails /invisible", {L"Fotos sichern", L"Mails"}},
      {L"mirrovantica.exe /visible /start A + B + C", {L"A", L"B", L"C"}},
      {L"mirrovantica.exe /start /exit A", {L"A"}},
      {L"mirrovantica.exe /start C++ Quellen", {L"Quellen"}},  // "+" and its neighbours drop out
      {L"mirrovantica.exe /start A+B", {L""}},
      {L"mirrovantica.exe /start", {}},
      {L"mirrovantica.exe /exit", {}},
      {L"mirrovantica.exe /START A", {}},  // switches are case-sensitive
      {L"mirrovantica.exe /invisible /start A /visible + B /exit", {L"A", L"B"}},
      {L"mirrovantica.exe /start A /invisible /exit", {L"A"}},  // switches side by side after the names
      {L"mirrovantica.exe /start A /exit B", {L"A B"}},  // a switch between blanks leaves one blank
      {L"mirrovantica.exe /start A /winstart", {L"A /winstart"}},  // only the three switches are removed
      {L"mirrovantica.exe /start A  +  B", {L"A ", L" B"}},  // blanks beyond the separator stay
      {L"mirrovantica.exe /startA + B", {L"B"}},  // the character after "/start" always goes
      {L"mirrovantica.exe /start A + + B", {L"A", L"", L"B"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseParamLinkNames(c.commandLine), c.names) << c.commandLine;
}

TEST(CommandLine, SwitchesAreFoundAnywhere) {
  EXPECT_TRUE(HasSwitch(L"x.exe /start A /exit", L"/exit"));
  EXPECT_FALSE(HasSwitch(L"x.exe /start A", L"/exit"));
  EXPECT_FALSE(HasSwitch(L"x.exe /EXIT", L"/exit"));
}

}  // namespace
}  // namespace mv::test

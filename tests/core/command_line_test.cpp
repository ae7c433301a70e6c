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

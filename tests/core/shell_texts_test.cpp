/*
 * Tests the pure helpers behind shell texts and values: program log entries, the quit question,
 * power query answers, priority mapping, the drive mask, desktop link contents and language menu
 * captions. Each check calls a function with fixed input and compares the whole result.
 */
#include <gtest/gtest.h>

#include "app/shell/desktop_link.h"
#include "app/shell/language_menu.h"
#include "app/shell/program_log_entries.h"
#include "app/shell/run_guard.h"
#include "app/shell/startup_values.h"

namespace mv::test {
namespace {

// Fills every message text with its own id in angle brackets, so an expected string shows which
// text ids end up where. For example, "<5><50>" is text 5 followed by text 50.
LangStrings NumberedTexts() {
  LangStrings strings;
  for (int n = 0; n < kMessageTextCount; ++n) strings.Set(n, L"<" + std::to_wstring(n) + L">");
  return strings;
}

TEST(ProgramLogEntries, StartAndEndEntries) {
  const LangStrings strings = NumberedTexts();
  // The start entry opens with a line of 73 '=' and closes with 73 '-'. The end entry closes with
  // '='.
  const std::wstring equals(73, L'='), dashes(73, L'-');
  EXPECT_EQ(ProgramStartLogEntry(L"13.12.2026 21:40:05", strings),
            (std::vector<std::wstring>{equals, L"<4>13.12.2026 21:40:05", L"<5><50>", dashes}));
  EXPECT_EQ(ProgramEndLogEntry(L"now", EndCause::Quit, strings),
            (std::vector<std::wstring>{L"<4>now", L"<5><6>", L"<7><69>", equals}));
  EXPECT_EQ(ProgramEndLogEntry(L"now", EndCause::WindowsShutdown, strings)[2], L"<7><8>");
}

TEST(RunGuard, QuitQuestionJoinsThreeTexts) {
  // Texts 1, 2 and 3 are joined by carriage returns, with an empty line after the first.
  EXPECT_EQ(QuitQuestionText(NumberedTexts()), L"<1>\r\r<2>\r<3>");
}

TEST(RunGuard, SuspendIsRefusedOnlyDuringARun) {
  struct Case {
    std::uintptr_t event;
    RunActivity activity;
    std::optional<std::intptr_t> answer;
  };
  // Events 0 and 1 get a refusal during a run and 1 when idle. Events 4 and 18 get no answer
  // either way.
  const Case cases[] = {
      {0, RunActivity::Running, kBroadcastQueryDeny}, {1, RunActivity::Running, kBroadcastQueryDeny},
      {0, RunActivity::Idle, 1},                      {1, RunActivity::Idle, 1},
      {4, RunActivity::Running, std::nullopt},        {18, RunActivity::Idle, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(PowerQueryAnswer(c.event, c.activity), c.answer) << c.event;
}

TEST(StartupValues, PriorityClassesOfTheStoredValue) {
  EXPECT_EQ(ProcessPriorityFor(0), ProcessPriority::Realtime);
  EXPECT_EQ(ProcessPriorityFor(1), ProcessPriority::High);
  EXPECT_EQ(ProcessPriorityFor(2), ProcessPriority::Normal);
  EXPECT_EQ(ProcessPriorityFor(3), ProcessPriority::Idle);
  // Stored values outside 0..3 map to no priority, up to the largest 32-bit value.
  EXPECT_EQ(ProcessPriorityFor(4), std::nullopt);
  EXPECT_EQ(ProcessPriorityFor(0xFFFFFFFF), std::nullopt);
}

TEST(StartupValues, DrivesOfTheMaskInLetterOrder) {
  EXPECT_EQ(LocalDrivesFromMask(0), std::vector<std::wstring>{});
  // Bit n stands for the letter 'A' + n, so 0b1101 (bits 0, 2 and 3) gives A:, C: and D:. Bits
  // above 25 are ignored, so a full mask still gives 26 drives.
  EXPECT_EQ(LocalDrivesFromMask(0b1101), (std::vector<std::wstring>{L"A:", L"C:", L"D:"}));
  EXPECT_EQ(LocalDrivesFromMask(0xFFFFFFFF).size(), 26u);
  EXPECT_EQ(LocalDrivesFromMask(1u << 25), std::vector<std::wstring>{L"Z:"});
}

TEST(DesktopLink, LinkOfAJob) {
  const ShellLinkContents link = DesktopLinkForJob(L"C:\\Prog\\mirrovantica.exe", L"C:\\Prog\\", L"C:\\Users\\u\\Desktop",
                                                   L"Fotos sichern", NumberedTexts());
  // The arguments are "/start " plus the job name. The link file is the job name plus ".lnk" in
  // the desktop folder, and the description appends text 91 to the name.
  EXPECT_EQ(link, (ShellLinkContents{.target = L"C:\\Prog\\mirrovantica.exe",
                                     .arguments = L"/start Fotos sichern",
                                     .linkFile = L"C:\\Users\\u\\Desktop\\Fotos sichern.lnk",
                                     .description = L"Fotos sichern<91>",
                                     .workingFolder = L"C:\\Prog\\",
                                     .iconFile = L"C:\\Prog\\mirrovantica.exe"}));
}

TEST(DesktopLink, WorkingFolderLosesADoubledBackslash) {
  // Only a doubled trailing backslash is reduced. A single one, none at all or an empty path stays
  // as it is.
  EXPECT_EQ(LinkWorkingFolder(L"C:\\Prog\\\\"), L"C:\\Prog\\");
  EXPECT_EQ(LinkWorkingFolder(L"C:\\Prog\\"), L"C:\\Prog\\");
  EXPECT_EQ(LinkWorkingFolder(L"C:\\Prog"), L"C:\\Prog");
  EXPECT_EQ(LinkWorkingFolder(L""), L"");
}

TEST(LanguageMenu, CaptionsFromFileNames) {
  struct Case {
    const wchar_t* file;
    const wchar_t* caption;
  };
  // The caption drops the extension, puts the first letter in upper case and the rest in lower
  // case, and this covers non-ASCII letters too.
  const Case cases[] = {
      {L"deutsch.ini", L"Deutsch"},      {L"ENGLISH.INI", L"English"},
      {L"espa\u00F1ol.ini", L"Espa\u00F1ol"}, {L"ESPA\u00D1OL.ini", L"Espa\u00F1ol"},
      {L"\u00E9tude.ini", L"\u00C9tude"},  {L"x.ini", L"X"},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageMenuCaption(c.file), c.caption) << c.file;
}

TEST(LanguageMenu, ChoiceAndButtonText) {
  // Ampersands, single or doubled, are removed from the caption. The button text is the first two
  // letters in upper case, or just one when the name is shorter.
  EXPECT_EQ(LanguageOfMenuCaption(L"&Deutsch"), L"Deutsch");
  EXPECT_EQ(LanguageOfMenuCaption(L"Fran&&cais"), L"Francais");
  EXPECT_EQ(LanguageButtonText(L"deutsch"), L"DE");
  EXPECT_EQ(LanguageButtonText(L"espa\u00F1ol"), L"ES");
  EXPECT_EQ(LanguageButtonText(L"e"), L"E");
}

}  // namespace
}  // namespace mv::test

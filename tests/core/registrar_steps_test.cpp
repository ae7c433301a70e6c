/*
 * Tests the planning layer of the task registrar, where nothing is executed. FindRegistrarSwitch
 * picks a switch out of a raw command line. UserAccount, TaskNameSuffix and UsableUserName turn a
 * domain and user into the account text and the task-name part. RegistrarSteps combines a switch
 * with RegistrarInputs into an ordered list of steps: a variant of task file fills, schtasks
 * calls, pauses and an autostart step. The local Line helper flattens each step into one line of
 * text, so whole plans can be compared as vectors of strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bootwarden/registrar_steps.h"
#include "bootwarden/registrar_switch.h"
#include "bootwarden/registrar_user.h"

namespace mv::test {
namespace {

// Short aliases keep each table row below on one line.
constexpr auto kCreate = RegistrarSwitch::Create;
constexpr auto kDelete = RegistrarSwitch::Delete;
constexpr auto kUninstall = RegistrarSwitch::Uninstall;
constexpr auto kNone = RegistrarSwitch::None;

// The rows show a case-sensitive search for "/create", "/delete" and "/uninstall" anywhere in the
// text, even inside other characters. Precedence is fixed as create, then delete, then uninstall,
// whatever the order on the line: "/uninstall /delete" gives Delete. A dash prefix, bare words or
// other casing give None.
TEST(RegistrarSwitchTest, FirstSwitchByPrecedenceAnywhereInTheCommandLine) {
  const struct {
    const wchar_t* commandLine;
    RegistrarSwitch expected;
  } rows[] = {
      {L"\"C:\\Program Files\\Mirrovantica\\Bootwarden.exe\" /create", kCreate},
      {L"\"C:\\Program Files\\Mirrovantica\\Bootwarden.exe\" /delete", kDelete},
      {L"\"C:\\Program Files\\Mirrovantica\\Bootwarden.exe\" /uninstall", kUninstall},
      {L"Bootwarden.exe /delete /create", kCreate},
      {L"Bootwarden.exe /uninstall /delete", kDelete},
      {L"Bootwarden.exe /uninstall /create", kCreate},
      {L"Bootwarden.exe/create", kCreate},     // no blank needed before it
      {L"Bootwarden.exe x/createy", kCreate},  // nor around it
      {L"Bootwarden.exe /Create", kNone},      // case-sensitive
      {L"Bootwarden.exe /DELETE", kNone},
      {L"Bootwarden.exe -create", kNone},
      {L"Bootwarden.exe create delete uninstall", kNone},
      {L"\"C:\\Program Files\\Mirrovantica\\Bootwarden.exe\"", kNone},
      {L"", kNone},
  };
  // The command line is streamed on failure so the failing row can be identified.
  for (const auto& row : rows) {
    EXPECT_EQ(FindRegistrarSwitch(row.commandLine), row.expected) << std::wstring(row.commandLine);
  }
}

// The account joins domain and user with a backslash and leaves both unchanged, even when the
// domain is empty. The suffix replaces each blank with an underscore one for one, so leading,
// trailing and doubled blanks stay visible. Apostrophes, parentheses and non-ASCII letters are
// kept.
TEST(RegistrarUserTest, AccountKeepsBlanksWhileTheTaskNameSuffixReplacesThem) {
  const struct {
    const wchar_t* domain;
    const wchar_t* user;
    const wchar_t* account;
    const wchar_t* suffix;
  } rows[] = {
      {L"OFFICE", L"anna", L"OFFICE\\anna", L"anna"},
      {L"OFFICE", L"Anna Maria", L"OFFICE\\Anna Maria", L"Anna_Maria"},
      {L"MY PC", L" two  blanks ", L"MY PC\\ two  blanks ", L"_two__blanks_"},
      {L"OFFICE", L"J\u00FCrgen O'Neil (IT)", L"OFFICE\\J\u00FCrgen O'Neil (IT)", L"J\u00FCrgen_O'Neil_(IT)"},
      {L"", L"anna", L"\\anna", L"anna"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(UserAccount(row.domain, row.user), row.account);
    EXPECT_EQ(TaskNameSuffix(row.user), row.suffix);
  }
}

// A name is rejected when it is empty or holds a double quote or a control character such as tab,
// newline or DEL. Any of these could break the name out of the single schtasks argument, as the
// rows with a second "/tn" show.
TEST(RegistrarUserTest, OnlyNamesThatStayOneArgumentAreUsable) {
  const struct {
    const wchar_t* user;
    bool usable;
  } rows[] = {
      {L"anna", true},    {L"Anna Maria", true},        {L"J\u00FCrgen O'Neil (IT) & Co.", true},
      {L"", false},       {L"anna\" /tn other", false}, {L"anna\t/tn\tother", false},
      {L"anna\n", false}, {L"anna\x7F", false},
  };
  for (const auto& row : rows) EXPECT_EQ(UsableUserName(row.user), row.usable) << std::wstring(row.user);
}

// The trailing backslash matters: the expected paths below are built by plain concatenation with
// file names.
const std::wstring kFolder = L"C:\\Program Files\\Mirrovantica\\";

// The account, suffix and folder are fixed; only the two flags vary between table rows.
RegistrarInputs Inputs(bool autostartWanted, bool schtasksPresent) {
  return {.userAccount = L"OFFICE\\Anna Maria",
          .taskNameSuffix = L"Anna_Maria",
          .programFolder = kFolder,
          .autostartWanted = autostartWanted,
          .schtasksPresent = schtasksPresent};
}

// A step as one line: "fill <file>", "schtasks <parameters>", "pause <ms>", "autostart".
std::wstring Line(const RegistrarStep& step) {
  // Any step not matched by the three checks prints as "autostart".
  if (const auto* fill = std::get_if<TaskFileFill>(&step)) return L"fill " + fill->path;
  if (const auto* call = std::get_if<SchtasksCall>(&step)) return L"schtasks " + call->parameters;
  if (const auto* pause = std::get_if<Pause>(&step)) return L"pause " + std::to_wstring(pause->ms);
  return L"autostart";
}

std::vector<std::wstring> Lines(const std::vector<RegistrarStep>& steps) {
  std::vector<std::wstring> lines;
  for (const RegistrarStep& step : steps) lines.push_back(Line(step));
  return lines;
}

// For create with autostart, the order is: fill the logon task file; delete an older task named
// without the user suffix; set autostart; create the per-user task with /f; wait 1000 ms; run that
// task. The helper task then follows the same fill, delete, pause, create pattern. Without
// autostart, the logon task and its old-name cleanup are dropped. Without schtasks.exe, only the
// fills remain.
TEST(RegistrarStepsTest, StepsOfEachSwitch) {
  const std::wstring fillLogon = L"fill " + kFolder + L"synctask.xml";
  const std::wstring fillHelper = L"fill " + kFolder + L"winnudge.xml";
  // The task name is a fixed prefix, a dash and the suffix. The XML path is quoted because the
  // folder contains blanks.
  const std::wstring createLogon =
      L"schtasks /create /xml \"" + kFolder + L"synctask.xml\" /tn Mirrovantica-Anna_Maria /f";
  const std::wstring createHelper = L"schtasks /create /xml \"" + kFolder + L"winnudge.xml\" /tn WINNUDGE /f";
  const struct {
    const char* what;
    RegistrarSwitch registrarSwitch;
    bool autostartWanted;
    bool schtasksPresent;
    std::vector<std::wstring> expected;
  } rows[] = {
      {"create with autostart",
       kCreate,
       true,
       true,
       {fillLogon, L"schtasks /delete /tn Mirrovantica /f", L"autostart", createLogon, L"pause 1000",
        L"schtasks /run /tn Mirrovantica-Anna_Maria", fillHelper, L"schtasks /delete /tn WINNUDGE /f", L"pause 1000",
        createHelper}},
      {"create without autostart: the helper task only",
       kCreate,
       false,
       true,
       {fillHelper, L"schtasks /delete /tn WINNUDGE /f", L"pause 1000", createHelper}},
      {"create without schtasks.exe: the files only", kCreate, true, false, {fillLogon, fillHelper}},
      {"create without autostart and schtasks.exe", kCreate, false, false, {fillHelper}},
      {"delete", kDelete, true, true, {L"schtasks /delete /tn Mirrovantica-Anna_Maria /f"}},
      {"delete does not depend on autostart",
       kDelete,
       false,
       true,
       {L"schtasks /delete /tn Mirrovantica-Anna_Maria /f"}},
      {"delete without schtasks.exe", kDelete, true, false, {}},
      {"uninstall",
       kUninstall,
       false,
       true,
       {L"schtasks /delete /tn Mirrovantica-Anna_Maria /f", L"schtasks /delete /tn WINNUDGE /f"}},
      {"uninstall without schtasks.exe", kUninstall, true, false, {}},
      {"no switch", kNone, true, true, {}},
  };
  // Delete and uninstall only remove tasks and ignore the autostart flag. Without schtasks.exe
  // they yield an empty plan, as does having no switch.
  for (const auto& row : rows) {
    EXPECT_EQ(Lines(RegistrarSteps(row.registrarSwitch, Inputs(row.autostartWanted, row.schtasksPresent))),
              row.expected)
        << row.what;
  }
}

// With schtasks.exe absent, create yields exactly the two fill steps, so their contents can be
// compared whole. Each fill item is an element path starting at Task, an element name and the text
// to store there. Both files set Author and the Principal UserId to the full account, and Command
// to the quoted executable in the program folder. Only the logon file also sets the LogonTrigger
// UserId.
TEST(RegistrarStepsTest, FilledElementsOfBothTaskFiles) {
  const std::vector<RegistrarStep> steps = RegistrarSteps(kCreate, Inputs(true, false));
  ASSERT_EQ(steps.size(), 2u);
  const std::wstring account = L"OFFICE\\Anna Maria";
  const TaskFileFill logon{kFolder + L"synctask.xml",
                           {{{L"Task", L"RegistrationInfo"}, L"Author", account},
                            {{L"Task", L"Triggers", L"LogonTrigger"}, L"UserId", account},
                            {{L"Task", L"Principals", L"Principal"}, L"UserId", account},
                            {{L"Task", L"Actions", L"Exec"}, L"Command", L"\"" + kFolder + L"mirrovantica.exe\""}}};
  const TaskFileFill helper{kFolder + L"winnudge.xml",
                            {{{L"Task", L"RegistrationInfo"}, L"Author", account},
                             {{L"Task", L"Principals", L"Principal"}, L"UserId", account},
                             {{L"Task", L"Actions", L"Exec"}, L"Command", L"\"" + kFolder + L"winnudge.exe\""}}};
  EXPECT_EQ(std::get<TaskFileFill>(steps[0]), logon);
  EXPECT_EQ(std::get<TaskFileFill>(steps[1]), helper);
}

}  // namespace
}  // namespace mv::test

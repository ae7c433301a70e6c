/*
 * Tests the mapping between an action editor's fields and a stored job action row in both
 * directions. It also covers the captions and detail texts shown for actions, which kinds have an
 * editing panel, and what counts as a drive letter. PanelCases lists, per panel, the fields
 * entered, the row ComposeAction must write and the fields FieldsOfAction must read back; where
 * the read-back differs from the entry, the case shows a limit the code applies.
 */
#include "app/jobs/action_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/fs/coder.h"
#include "app/jobs/action_captions.h"
#include "tests/support/action_rows.h"
#include "tests/support/named_strings.h"

namespace mv::test {
namespace {

// Protection that marks the password visibly, so a test sees where it went.
class MarkingProtection : public PasswordProtection {
 public:
  // Prefixes "sealed:" so a stored password shows that Protect was used; Unprotect strips the
  // seven prefix characters and refuses anything without them.
  std::optional<std::string> Protect(std::string_view plain) override { return "sealed:" + std::string(plain); }
  std::optional<std::string> Unprotect(std::string_view blob) override {
    if (!blob.starts_with("sealed:")) return std::nullopt;
    return std::string(blob.substr(7));
  }
  // Widens each byte to one wide character, which is enough for the plain ASCII of these tests.
  std::wstring FromAnsi(std::string_view bytes) override { return std::wstring(bytes.begin(), bytes.end()); }
};

constexpr auto kBefore = ActionTime::Before;
constexpr auto kAfter = ActionTime::After;

// Builders for each panel's fields; every other field keeps its default, so the equality checks
// see exactly these values.
ActionFields FileFields(bool wait) {
  ActionFields f;
  f.program = L"C:\\Tools\\backup.exe";
  f.parameters = L"/quiet /log";
  f.waitForEnd = wait;
  return f;
}
ActionFields PauseFields(int seconds) {
  ActionFields f;
  f.pauseSeconds = seconds;
  return f;
}
ActionFields MessageFields(bool offerCancel) {
  ActionFields f;
  f.messageText = L"Bitte das Laufwerk einstecken.";
  f.offerCancel = offerCancel;
  return f;
}
ActionFields ReportFields(bool onlyOnErrors) {
  ActionFields f;
  f.recipient = L"it@example.org, chef@example.org";
  f.subject = L"Sicherung";
  f.sender = L"backup@example.org";
  f.onlyOnErrors = onlyOnErrors;
  return f;
}
ActionFields JobFields() {
  ActionFields f;
  f.jobName = L"Fotos";
  return f;
}
ActionFields ProcessFields(bool force) {
  ActionFields f;
  f.processName = L"outlook.exe";
  f.forceEnd = force;
  return f;
}
ActionFields NetworkFields(const wchar_t* letter, const wchar_t* path, const wchar_t* user, const wchar_t* password) {
  ActionFields f;
  f.driveLetter = letter;
  f.remotePath = path;
  f.user = user;
  f.password = password;
  return f;
}
ActionFields DriveFields(const wchar_t* drive) {
  ActionFields f;
  f.removalDrive = drive;
  return f;
}

// `kind` is what the menu command gives, while the row's kind may differ: RunProgram becomes
// RunProgramAndWait when the program is waited for.
struct PanelCase {
  const char* what;
  ActionTime time;
  ActionKind kind;  // as the menu command gives it
  ActionFields fields;
  JobAction row;
  ActionFields readBack;  // the fields the row fills when edited
};

std::vector<PanelCase> PanelCases() {
  using K = ActionKind;
  // Stands for the fields of a kind without parameters, which must come back unchanged from an
  // empty file field.
  const ActionFields cleared;
  // Pause seconds are kept within 1 to 120, so 500 is written as 120 and 0 as 1. A message offers
  // cancelling only before the run; the after-run case drops "CANCEL" and reads back without it.
  // Report and process flags are written as "ACTIVE" or "INACTIVE". A drive connection is written
  // as the letter, a colon and the path in brackets, keeps the letter's case, and stores the
  // password only in its protected form.
  return {
      {"file", kBefore, K::RunProgram, FileFields(false),
       ActionRow(kBefore, K::RunProgram, L"C:\\Tools\\backup.exe", L"/quiet /log"), FileFields(false)},
      {"file waiting", kAfter, K::RunProgram, FileFields(true),
       ActionRow(kAfter, K::RunProgramAndWait, L"C:\\Tools\\backup.exe", L"/quiet /log"), FileFields(true)},
      {"pause", kBefore, K::Pause, PauseFields(45), ActionRow(kBefore, K::Pause, L"45 S169"), PauseFields(45)},
      {"pause too long", kAfter, K::Pause, PauseFields(500), ActionRow(kAfter, K::Pause, L"120 S169"),
       PauseFields(120)},
      {"pause too short", kAfter, K::Pause, PauseFields(0), ActionRow(kAfter, K::Pause, L"1 S169"), PauseFields(1)},
      {"message with cancel", kBefore, K::ShowMessage, MessageFields(true),
       ActionRow(kBefore, K::ShowMessage, L"Bitte das Laufwerk einstecken.", L"CANCEL"), MessageFields(true)},
      {"message without cancel", kBefore, K::ShowMessage, MessageFields(false),
       ActionRow(kBefore, K::ShowMessage, L"Bitte das Laufwerk einstecken."), MessageFields(false)},
      {"message after the run", kAfter, K::ShowMessage, MessageFields(true),
       ActionRow(kAfter, K::ShowMessage, L"Bitte das Laufwerk einstecken."), MessageFields(false)},
      {"report always", kAfter, K::MailReport, ReportFields(false),
       ActionRow(kAfter, K::MailReport, L"it@example.org, chef@example.org", L"Sicherung", L"backup@example.org",
                 L"INACTIVE"),
       ReportFields(false)},
      {"report on errors", kAfter, K::MailReport, ReportFields(true),
       ActionRow(kAfter, K::MailReport, L"it@example.org, chef@example.org", L"Sicherung", L"backup@example.org",
                 L"ACTIVE"),
       ReportFields(true)},
      {"job", kAfter, K::RunJob, JobFields(), ActionRow(kAfter, K::RunJob, L"Fotos"), JobFields()},
      {"process asked", kBefore, K::EndProcess, ProcessFields(false),
       ActionRow(kBefore, K::EndProcess, L"outlook.exe", L"", L"", L"INACTIVE"), ProcessFields(false)},
      {"process forced", kBefore, K::EndProcess, ProcessFields(true),
       ActionRow(kBefore, K::EndProcess, L"outlook.exe", L"", L"", L"ACTIVE"), ProcessFields(true)},
      {"connect", kBefore, K::ConnectDrive, NetworkFields(L"Z", L"\\\\nas\\daten\\", L"backup", L"geheim"),
       ActionRow(kBefore, K::ConnectDrive, L"Z: (\\\\nas\\daten\\)", L"backup", L"DPAPI:c2VhbGVkOmdlaGVpbQ=="),
       NetworkFields(L"Z", L"\\\\nas\\daten\\", L"backup", L"geheim")},
      {"connect without password", kBefore, K::ConnectDrive, NetworkFields(L"y", L"\\\\srv\\a", L"", L""),
       ActionRow(kBefore, K::ConnectDrive, L"y: (\\\\srv\\a)"), NetworkFields(L"y", L"\\\\srv\\a", L"", L"")},
      {"disconnect", kAfter, K::DisconnectDrive, NetworkFields(L"Z", L"", L"", L""),
       ActionRow(kAfter, K::DisconnectDrive, L"Z:"), NetworkFields(L"Z", L"", L"", L"")},
      {"drive", kAfter, K::SafelyRemoveDrive, DriveFields(L"F:"), ActionRow(kAfter, K::SafelyRemoveDrive, L"F:"),
       DriveFields(L"F:")},
      {"no parameters", kAfter, K::ShutDownWindows, cleared, ActionRow(kAfter, K::ShutDownWindows, L""), cleared},
  };
}

// For each case, composing must give the expected row, and reading that row must give the expected
// fields; the case name shows which one failed.
TEST(ActionFields, EachPanelWritesItsDetailsAndReadsThemBack) {
  const LangStrings strings = NamedStrings();
  MarkingProtection protection;
  for (const PanelCase& c : PanelCases()) {
    EXPECT_EQ(ComposeAction(c.time, c.kind, c.fields, strings, protection), c.row) << c.what;
    EXPECT_EQ(FieldsOfAction(c.row, protection), c.readBack) << c.what;
  }
}

TEST(ActionFields, AMessageIsCutTo250Characters) {
  ActionFields fields;
  fields.messageText = std::wstring(300, L'm');
  MarkingProtection protection;
  // 300 characters go in, and only the first 250 reach the row's file field.
  const JobAction row = ComposeAction(kAfter, ActionKind::ShowMessage, fields, NamedStrings(), protection);
  EXPECT_EQ(row.file, std::wstring(250, L'm'));
}

TEST(ActionFields, OldRowsFillTheEditor) {
  MarkingProtection protection;
  struct Case {
    JobAction row;
    ActionFields expected;
  };
  // This password was stored with EncodeStoredPassword rather than through protection, and it must
  // still read back as "alt".
  ActionFields oldPassword = NetworkFields(L"X", L"\\\\alt\\freigabe", L"", L"alt");
  ActionFields shortFile = NetworkFields(L"Q", L"", L"", L"");
  ActionFields processAbsent = ProcessFields(false);
  // A bare number is taken as the pause, text that is not a number gives 30 seconds, and "0900
  // Sekunden" gives the upper limit of 120. An empty drive falls back to "A:", and a bare "Q:"
  // gives the letter with no path.
  const Case cases[] = {
      // A password stored by earlier versions in the scrambled form.
      {ActionRow(kBefore, ActionKind::ConnectDrive, L"X: (\\\\alt\\freigabe)", L"", EncodeStoredPassword("alt")),
       oldPassword},
      {ActionRow(kBefore, ActionKind::ConnectDrive, L"Q:"), shortFile},
      // "Additional" absent in old rows: the process is asked to end.
      {ActionRow(kBefore, ActionKind::EndProcess, L"outlook.exe"), processAbsent},
      {ActionRow(kBefore, ActionKind::Pause, L"7"), PauseFields(7)},
      {ActionRow(kBefore, ActionKind::Pause, L"lang"), PauseFields(30)},
      {ActionRow(kBefore, ActionKind::Pause, L"0900 Sekunden"), PauseFields(120)},
      {ActionRow(kAfter, ActionKind::SafelyRemoveDrive, L""), DriveFields(L"A:")},
  };
  // The row's file text labels a failing case.
  for (const Case& c : cases) EXPECT_EQ(FieldsOfAction(c.row, protection), c.expected) << c.row.file;
}

TEST(ActionFields, OnlyKindsWithParametersHaveAPanel) {
  using K = ActionKind;
  // Kinds without parameters have no panel, and neither has the kind cast from 42.
  for (const K kind : {K::RestartWindows, K::ShutDownWindows, K::Standby, K::CloseOutlook, K::StartOutlook,
                       K::EndProgram, static_cast<K>(42)}) {
    EXPECT_FALSE(PanelOfKind(kind).has_value()) << static_cast<int>(kind);
  }
  EXPECT_EQ(PanelOfKind(K::RunProgramAndWait), ActionPanel::File);
  EXPECT_EQ(PanelOfKind(K::DisconnectDrive), ActionPanel::Network);
  EXPECT_EQ(PanelOfKind(K::SafelyRemoveDrive), ActionPanel::Drive);
}

TEST(ActionFields, ADriveLetterIsOneLetter) {
  for (const wchar_t* good : {L"A", L"z", L"Q"}) EXPECT_TRUE(IsDriveLetter(good)) << good;
  // Only one letter from A to Z or a to z passes. The bad list holds the characters just outside
  // both ranges, a digit, a non-ASCII letter, a blank, two letters and a letter with a colon.
  for (const wchar_t* bad : {L"", L"1", L"@", L"[", L"`", L"{", L"AB", L"\u00C4", L" ", L"Z:"}) {
    EXPECT_FALSE(IsDriveLetter(bad)) << bad;
  }
}

TEST(ActionCaptions, EachKindHasItsCaption) {
  const LangStrings strings = NamedStrings();
  const ActionMenuCaptions menu{L"Meldung anzeigen", L"Hardware sicher entfernen"};
  using K = ActionKind;
  // With NamedStrings the expected captions are string names such as "S136", so each case checks
  // which language string a kind uses. ShowMessage and SafelyRemoveDrive take their captions from
  // the menu captions, and the kind cast from 42 shows "42".
  const std::pair<K, const wchar_t*> cases[] = {
      {K::RunProgram, L"S136"},
      {K::RunProgramAndWait, L"S137"},
      {K::RestartWindows, L"S138"},
      {K::ShutDownWindows, L"S139"},
      {K::Standby, L"S140"},
      {K::CloseOutlook, L"S141"},
      {K::StartOutlook, L"S142"},
      {K::MailReport, L"S170"},
      {K::Pause, L"S207"},
      {K::EndProgram, L"S206"},
      {K::RunJob, L"S216"},
      {K::ConnectDrive, L"S228"},
      {K::DisconnectDrive, L"S229"},
      {K::ShowMessage, L"Meldung anzeigen"},
      {K::SafelyRemoveDrive, L"Hardware sicher entfernen"},
      {K::EndProcess, L"S258"},
      {static_cast<K>(42), L"42"},
  };
  for (const auto& [kind, caption] : cases) EXPECT_EQ(ActionCaption(kind, strings, menu), caption);
}

TEST(ActionCaptions, DetailsShowTheFileAndAProgramsParameters) {
  // Details join a program's file and parameters with one space and show the file alone when there
  // are no parameters; for a drive connection they show only the file, leaving out user and
  // password.
  EXPECT_EQ(ActionDetailsText(ActionRow(kBefore, ActionKind::RunProgram, L"a.exe", L"/x")), L"a.exe /x");
  EXPECT_EQ(ActionDetailsText(ActionRow(kBefore, ActionKind::RunProgramAndWait, L"a.exe")), L"a.exe");
  EXPECT_EQ(ActionDetailsText(ActionRow(kBefore, ActionKind::ConnectDrive, L"Z: (\\\\nas\\d)", L"user", L"DPAPI:xyz")),
            L"Z: (\\\\nas\\d)");
}

}  // namespace
}  // namespace mv::test

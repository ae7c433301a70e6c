/*
 * Tests the runners of a job's before-list and after-list and two path helpers they use. Each test
 * builds an ActionRig on the shared JobActionRig, whose fake system, drives, view and clock record
 * calls and time, then runs a list through RunBeforeList or RunAfterList with its own RunState.
 * Table tests run each action kind alone in each list and compare the recorded calls, showing
 * which kinds belong to which list. Further tests trace cancellation through the view's message
 * hook, pauses against the fake clock, power-action selection, follow-up jobs and the report mail.
 */
#include "app/run/job_action_lists.h"

#include <gtest/gtest.h>

#include "app/run/program_path.h"
#include "tests/support/job_action_rig.h"

namespace mv::test {
namespace {

constexpr auto kBefore = ActionTime::Before;
constexpr auto kAfter = ActionTime::After;
// The rig registers this path as an existing file, so program actions naming it start; other
// paths, like "C:\gone.exe", count as missing and record no call.
const std::wstring kProgram = L"C:\\Tools\\tool.exe";

// Empty defaults let each test fill only the fields an action kind reads; the strings are moved
// into the aggregate.
JobAction Action(ActionTime time, ActionKind kind, std::wstring file = L"", std::wstring params = L"",
                 std::wstring from = L"", std::wstring additional = L"") {
  return {.time = time,
          .kind = kind,
          .file = std::move(file),
          .params = std::move(params),
          .from = std::move(from),
          .additional = std::move(additional)};
}

// A mailer that answers with `accepts` and keeps what it was handed.
struct RecordingMailer final : ReportMailer {
  // Keeps every mail even when refusing it, so tests can tell "never sent" from "sent but
  // refused".
  bool Send(const ReportMail& mail) override {
    sent.push_back(mail);
    return accepts;
  }
  bool accepts = true;
  std::vector<ReportMail> sent;
};

// Everything the executors work with, recorded.
struct ActionRig : JobActionRig {
  RecordingMailer recordingMailer;
  bool withMailer = true;
  RunState state;
  int powerRefreshes = 0;

  // powerChoiceChanged counts each refresh the runner asks for after selecting a power action.
  ActionRig() {
    system.existingFiles.insert(kProgram);
    powerChoiceChanged = [this] { ++powerRefreshes; };
  }

  // The mailer pointer is set just before building the services, so a test's change to withMailer
  // takes effect on the next list; false hands over a null mailer.
  JobActionServices ServicesWithMailer() {
    mailer = withMailer ? &recordingMailer : nullptr;
    return Services();
  }
  // Before returns nothing since only state and rig changes matter; After returns the outcome
  // carrying the follow-up job and the end-program flag.
  void Before(const std::vector<JobAction>& actions) { RunBeforeList(actions, state, ServicesWithMailer()); }
  AfterListOutcome After(const std::vector<JobAction>& actions) {
    return RunAfterList(actions, state, ServicesWithMailer());
  }
  // The cancel button, pressed at the given round of message processing.
  void CancelAtMessageRound(int round) {
    // The hook runs on every message round; when the view's round counter equals the given round,
    // both cancel flags are set as the button would set them.
    view.onMessages = [this, round] {
      if (view.messageRounds == round) {
        state.CancelSynchronisation = true;
        state.ActionsCancelled = true;
      }
    };
  }
};

// One action run alone, with the exact system calls expected from it.
struct ListCase {
  const char* name;
  JobAction action;
  std::vector<std::wstring> calls;
};

// Processes 7 and 8 both match "editor.exe" by file name ignoring case, 9 does not; only 7 matches
// the full path "c:\apps\EDITOR.exe".
std::vector<RunningProcess> Processes() {
  return {{.id = 7, .path = L"C:\\Apps\\Editor.exe"}, {.id = 8, .path = L"C:\\Other\\editor.EXE"},
          {.id = 9, .path = L"C:\\Apps\\viewer.exe"}};
}

TEST(BeforeList, EachTypeDoesWhatItMeansBeforeTheRunAndNothingElse) {
  // Ending a process by name alone asks every match, passing 3000, whether the condition is blank
  // or "INACTIVE"; "ACTIVE" with a full path terminates its single match. Kinds that belong after
  // the run record nothing here.
  const ListCase cases[] = {
      {"program", Action(kBefore, ActionKind::RunProgram, kProgram, L"-x"), {L"start " + kProgram + L" -x"}},
      {"missing program", Action(kBefore, ActionKind::RunProgram, L"C:\\gone.exe"), {}},
      {"program and wait", Action(kBefore, ActionKind::RunProgramAndWait, kProgram, L"/q"), {L"wait " + kProgram + L" /q"}},
      {"missing program to wait for", Action(kBefore, ActionKind::RunProgramAndWait, L"C:\\gone.exe"), {}},
      {"close Outlook", Action(kBefore, ActionKind::CloseOutlook), {L"close outlook"}},
      {"message", Action(kBefore, ActionKind::ShowMessage, L"Hallo", L""), {L"message Ok Hallo"}},
      {"message with cancel", Action(kBefore, ActionKind::ShowMessage, L"Hallo", L"CANCEL"), {L"message OkCancel Hallo"}},
      {"ask processes by name", Action(kBefore, ActionKind::EndProcess, L"editor.exe"), {L"ask 7 3000", L"ask 8 3000"}},
      {"ask processes, inactive", Action(kBefore, ActionKind::EndProcess, L"editor.exe", L"", L"", L"INACTIVE"),
       {L"ask 7 3000", L"ask 8 3000"}},
      {"terminate by full path", Action(kBefore, ActionKind::EndProcess, L"c:\\apps\\EDITOR.exe", L"", L"", L"ACTIVE"),
       {L"terminate 7"}},
      {"start Outlook is no before-action", Action(kBefore, ActionKind::StartOutlook), {}},
      {"mail is no before-action", Action(kBefore, ActionKind::MailReport, L"a@b.c"), {}},
      {"end program is no before-action", Action(kBefore, ActionKind::EndProgram), {}},
      {"shut down is no before-action", Action(kBefore, ActionKind::ShutDownWindows), {}},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    ActionRig rig;
    rig.system.processes = Processes();
    // A bare command gives CloseOutlook an Outlook to close.
    rig.system.outlookCommand = L"outlook.exe";
    rig.Before({c.action});
    // Besides its calls, every case must leave cancellation, the power choice, mail and drives
    // untouched and show exactly one action text, "S210".
    EXPECT_EQ(rig.system.calls, c.calls);
    EXPECT_FALSE(rig.state.CancelSynchronisation);
    EXPECT_EQ(rig.state.SelectedPowerAction, PowerAction::None);
    EXPECT_TRUE(rig.recordingMailer.sent.empty());
    EXPECT_TRUE(rig.drives.disconnects.empty());
    EXPECT_TRUE(rig.drives.ejected.empty());
    EXPECT_EQ(rig.view.actionTexts, std::vector<std::wstring>{L"S210"});
  }
}

TEST(AfterList, EachTypeDoesWhatItMeansAfterTheRunAndNothingElse) {
  // In the after-list a message ignores "CANCEL" and shows Ok only. Restart and standby record
  // nothing because they act only when the batch ends; close Outlook and end process belong before
  // the run.
  const ListCase cases[] = {
      {"program", Action(kAfter, ActionKind::RunProgram, kProgram, L"-x"), {L"start " + kProgram + L" -x"}},
      {"program and wait", Action(kAfter, ActionKind::RunProgramAndWait, kProgram), {L"wait " + kProgram + L" "}},
      {"start Outlook", Action(kAfter, ActionKind::StartOutlook),
       {L"start long:C:\\Program Files\\Office\\OUTLOOK.EXE "}},
      {"message never asks to cancel", Action(kAfter, ActionKind::ShowMessage, L"Fertig", L"CANCEL"),
       {L"message Ok Fertig"}},
      {"close Outlook is no after-action", Action(kAfter, ActionKind::CloseOutlook), {}},
      {"end process is no after-action", Action(kAfter, ActionKind::EndProcess, L"editor.exe"), {}},
      {"restart acts only at the batch's end", Action(kAfter, ActionKind::RestartWindows), {}},
      {"standby acts only at the batch's end", Action(kAfter, ActionKind::Standby), {}},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    ActionRig rig;
    rig.system.processes = Processes();
    // A quoted path followed by an argument: only the path is started, and the expected call shows
    // it in its long form.
    rig.system.outlookCommand = L"\"C:\\Program Files\\Office\\OUTLOOK.EXE\" /recycle";
    rig.After({c.action});
    EXPECT_EQ(rig.system.calls, c.calls);
    EXPECT_TRUE(rig.drives.connects.empty());
    // The after-list shows its own action text, "S211", once.
    EXPECT_EQ(rig.view.actionTexts, std::vector<std::wstring>{L"S211"});
  }
}

// The rig sets no outlookCommand here, so there is no program to start and nothing is recorded.
TEST(AfterList, StartOutlookWithoutARegistrationDoesNothing) {
  ActionRig rig;
  rig.After({Action(kAfter, ActionKind::StartOutlook)});
  EXPECT_TRUE(rig.system.calls.empty());
}

// Both lists get the same vector and each picks only actions of its own time. The connect keeps
// only "Z:" from the text with the share in brackets; safe removal passes just the letter 'F'.
TEST(ActionLists, DriveActionsRunEachInItsOwnList) {
  ActionRig rig;
  const std::vector<JobAction> actions = {
      Action(kBefore, ActionKind::ConnectDrive, L"Z: (\\\\nas\\daten)", L"backup"),
      Action(kAfter, ActionKind::DisconnectDrive, L"Z: (\\\\nas\\daten)"),
      Action(kAfter, ActionKind::SafelyRemoveDrive, L"F:"),
  };
  rig.Before(actions);
  ASSERT_EQ(rig.drives.connects.size(), 1u);
  EXPECT_EQ(rig.drives.connects[0].drive, L"Z:");
  EXPECT_TRUE(rig.drives.disconnects.empty());
  rig.After(actions);
  // The after-list must not connect the drive again.
  EXPECT_EQ(rig.drives.connects.size(), 1u);
  ASSERT_EQ(rig.drives.disconnects.size(), 1u);
  EXPECT_EQ(rig.drives.disconnects[0].name, L"Z:");
  EXPECT_EQ(rig.drives.ejected, std::vector<wchar_t>{L'F'});
}

// The before-list only selects the power action of the after-actions. Each power kind refreshes
// the panel once; with restart then standby the later wins after two refreshes. With no power kind
// the earlier panel choice stays and no refresh happens.
TEST(BeforeList, SelectsThePowerActionOfTheAfterActionsTheLastOneWinning) {
  struct Case {
    const char* name;
    std::vector<ActionKind> afterKinds;
    PowerAction selected;
    int refreshes;
  } const cases[] = {
      {"shut down", {ActionKind::ShutDownWindows}, PowerAction::ShutDown, 1},
      {"restart", {ActionKind::RestartWindows}, PowerAction::Restart, 1},
      {"restart, then standby", {ActionKind::RestartWindows, ActionKind::Standby}, PowerAction::Standby, 2},
      {"no power action", {ActionKind::EndProgram, ActionKind::RunProgram}, PowerAction::ShutDown, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ActionRig rig;
    rig.state.SelectedPowerAction = PowerAction::ShutDown;  // chosen on the panel before
    std::vector<JobAction> actions;
    for (ActionKind kind : c.afterKinds) actions.push_back(Action(kAfter, kind, kProgram));
    rig.Before(actions);
    EXPECT_EQ(rig.state.SelectedPowerAction, c.selected);
    EXPECT_EQ(rig.powerRefreshes, c.refreshes);
    // RunProgram is among the after-actions in one case, so any action carried out early would
    // show up as a call here.
    EXPECT_TRUE(rig.system.calls.empty()) << "after-actions carried out before the run";
  }
}

// Although ActionsCancelled is set before each list, pause "1" reaches position 1 and "2 seconds"
// reads its leading 2; together the clock shows 1000 + 2000 = 3000 ms.
TEST(ActionLists, EachListStartsWithTheCancellationOfEarlierActionsCleared) {
  ActionRig rig;
  rig.state.ActionsCancelled = true;
  rig.Before({Action(kBefore, ActionKind::Pause, L"1")});
  EXPECT_FALSE(rig.state.CancelSynchronisation);
  EXPECT_EQ(rig.view.itemPosition, 1);
  rig.state.ActionsCancelled = true;
  rig.After({Action(kAfter, ActionKind::Pause, L"2 seconds")});
  EXPECT_EQ(rig.view.itemPosition, 2);
  EXPECT_EQ(rig.clock.TickMs(), 3000u);
}

// Cancel in the OkCancel box sets CancelSynchronisation and ends the list, so the program after it
// is never started.
TEST(BeforeList, CancelInTheMessageBoxCancelsTheRunAndEndsTheList) {
  ActionRig rig;
  rig.system.messageAnswer = MessageAnswer::Cancel;
  rig.Before({Action(kBefore, ActionKind::ShowMessage, L"Weiter?", L"CANCEL"),
              Action(kBefore, ActionKind::RunProgram, kProgram)});
  EXPECT_TRUE(rig.state.CancelSynchronisation);
  EXPECT_EQ(rig.system.calls, std::vector<std::wstring>{L"message OkCancel Weiter?"});
}

// "3 Sekunden" reads as 3: the item bar's maximum is 3 and it reaches 3, the clock moves 3000 ms,
// and at least 30 message rounds run, ten or more per second. Texts without a non-negative leading
// number do not pause.
TEST(ActionLists, APauseCountsItsSecondsOnTheCurrentItemBar) {
  ActionRig rig;
  rig.Before({Action(kBefore, ActionKind::Pause, L"3 Sekunden")});
  EXPECT_EQ(rig.view.itemMaximum, 3);
  EXPECT_EQ(rig.view.itemPosition, 3);
  EXPECT_EQ(rig.clock.TickMs(), 3000u);
  EXPECT_GE(rig.view.messageRounds, 30);
  for (const wchar_t* noNumber : {L"", L"x", L"-5"}) {
    ActionRig other;
    other.After({Action(kAfter, ActionKind::Pause, noNumber)});
    EXPECT_EQ(other.clock.TickMs(), 0u) << noNumber;
  }
}

TEST(AfterList, TheCancelButtonStopsAThirtySecondPauseAtOnceAndTheListGoesOn) {
  ActionRig rig;
  rig.CancelAtMessageRound(25);  // 2.4 seconds into the pause
  rig.After({Action(kAfter, ActionKind::Pause, L"30"), Action(kAfter, ActionKind::RunProgram, kProgram)});
  EXPECT_EQ(rig.view.itemMaximum, 30);
  // The bar shows 2 whole seconds when the cancel comes, the clock stays within 2500 ms, and in
  // the after-list the following program still starts.
  EXPECT_EQ(rig.view.itemPosition, 2);
  EXPECT_LE(rig.clock.TickMs(), 2500u);
  EXPECT_EQ(rig.system.calls, std::vector<std::wstring>{L"start " + kProgram + L" "});
}

// In the before-list a cancel during a pause or while waiting for Outlook to close ends the wait
// within a second and ends the run, so the program after it never starts.
TEST(BeforeList, TheCancelButtonDuringAWaitEndsTheRun) {
  struct Case {
    const char* name;
    JobAction wait;
  } const cases[] = {
      {"pause", Action(kBefore, ActionKind::Pause, L"30")},
      {"Outlook closing", Action(kBefore, ActionKind::CloseOutlook)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ActionRig rig;
    // With 1000 polls left, Outlook's window stays open far beyond round 5, so only the cancel can
    // end the wait.
    rig.system.outlookPollsLeft = 1000;
    rig.CancelAtMessageRound(5);
    rig.Before({c.wait, Action(kBefore, ActionKind::RunProgram, kProgram)});
    EXPECT_TRUE(rig.state.CancelSynchronisation);
    EXPECT_LT(rig.clock.TickMs(), 1000u);
    EXPECT_EQ(rig.system.Count(L"start " + kProgram + L" "), 0);
  }
}

TEST(BeforeList, ClosingOutlookWaitsForItsWindowAndThenTwoSeconds) {
  ActionRig rig;
  rig.system.outlookPollsLeft = 4;
  rig.Before({Action(kBefore, ActionKind::CloseOutlook)});
  EXPECT_FALSE(rig.state.CancelSynchronisation);
  // Four polls at 50 ms each, then a fixed 2000 ms: 200 + 2000 = 2200 ms.
  EXPECT_EQ(rig.clock.TickMs(), 4 * 50u + 2000u);
}

TEST(AfterList, ARunProgramAndWaitProcessesMessagesUntilTheProgramEnds) {
  ActionRig rig;
  rig.system.programWaitRounds = 3;
  rig.CancelAtMessageRound(2);
  rig.After({Action(kAfter, ActionKind::RunProgramAndWait, kProgram), Action(kAfter, ActionKind::RunProgram, kProgram)});
  // The 1 + 3 + 1 rounds are all processed although the cancel comes at round 2, and the following
  // program still starts once.
  EXPECT_EQ(rig.view.messageRounds, 1 + 3 + 1);
  EXPECT_EQ(rig.system.Count(L"start " + kProgram + L" "), 1) << "a cancel during the wait stops no later action";
}

TEST(AfterList, TheLastFollowUpJobCountsAndTheEndProgramFlagStays) {
  ActionRig rig;
  // Of two RunJob actions the later, "Zweiter", becomes the follow-up; the EndProgram between them
  // stays set.
  const AfterListOutcome outcome = rig.After({Action(kAfter, ActionKind::RunJob, L"Erster"),
                                              Action(kAfter, ActionKind::EndProgram),
                                              Action(kAfter, ActionKind::RunJob, L"Zweiter")});
  EXPECT_TRUE(outcome.endProgram);
  EXPECT_EQ(outcome.followUpJob, L"Zweiter");
  // A before-time RunJob is no part of the after-list, so the outcome stays empty.
  const AfterListOutcome none = rig.After({Action(kBefore, ActionKind::RunJob, L"Erster")});
  EXPECT_FALSE(none.endProgram);
  EXPECT_EQ(none.followUpJob, L"");
}

TEST(AfterList, TheMailActionHandsTheSummaryToTheMailer) {
  ActionRig rig;
  // Each report line is ended by CR LF in the body, the last one included.
  rig.state.MailReport = {L"Kopiert: 3", L"Fehler: 0"};
  rig.After({Action(kAfter, ActionKind::MailReport, L"a@b.de, c@d.de", L"Bericht", L"ich@b.de")});
  ASSERT_EQ(rig.recordingMailer.sent.size(), 1u);
  const ReportMail& mail = rig.recordingMailer.sent[0];
  EXPECT_EQ(mail.recipients, L"a@b.de, c@d.de");
  EXPECT_EQ(mail.subject, L"Bericht");
  EXPECT_EQ(mail.body, L"Kopiert: 3\r\nFehler: 0\r\n");
  EXPECT_EQ(mail.sender, L"ich@b.de");
  // The mail goes only through the mailer, never through the system.
  EXPECT_TRUE(rig.system.calls.empty());
}

TEST(AfterList, TheMailActionSendsAsItsConditionSaysAndReportsAFailure) {
  // "ACTIVE" sends only when WarningsEx is set; a blank or "INACTIVE" condition always sends. A
  // refusal shows message "S179" unless PreventErrors is set; a missing mailer sends nothing and
  // shows "S179" too.
  struct Case {
    const char* name;
    std::wstring additional;
    bool warnings;
    bool mailer;
    bool accepts;
    bool preventErrors;
    bool sent;
    bool failureShown;
  } const cases[] = {
      {"always, clean run", L"", false, true, true, false, true, false},
      {"inactive condition, clean run", L"INACTIVE", false, true, true, false, true, false},
      {"only with warnings, clean run", L"ACTIVE", false, true, true, false, false, false},
      {"only with warnings, run with a failed copy", L"ACTIVE", true, true, true, false, true, false},
      {"refused", L"", false, true, false, false, true, true},
      {"refused, errors suppressed", L"", false, true, false, true, true, false},
      {"no mailer", L"", false, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ActionRig rig;
    rig.state.WarningsEx = c.warnings;
    rig.withMailer = c.mailer;
    rig.recordingMailer.accepts = c.accepts;
    rig.options.PreventErrors = c.preventErrors;
    rig.After({Action(kAfter, ActionKind::MailReport, L"a@b.de", L"Bericht", L"", c.additional)});
    EXPECT_EQ(rig.recordingMailer.sent.size(), c.sent ? 1u : 0u);
    EXPECT_EQ(rig.system.Count(L"message Ok S179"), c.failureShown ? 1 : 0);
  }
}

// A leading quote takes the text up to the next quote, or to the end when none follows; otherwise
// the text runs up to the first blank. Empty input stays empty.
TEST(ExtractProgramPath, TakesTheQuotedPathOrTheTextUpToTheFirstBlank) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"\"C:\\Program Files\\Office\\OUTLOOK.EXE\" /recycle", L"C:\\Program Files\\Office\\OUTLOOK.EXE"},
      {L"\"C:\\Progra~1\\OUTLOOK.EXE\"", L"C:\\Progra~1\\OUTLOOK.EXE"},
      {L"\"C:\\no end quote", L"C:\\no end quote"},
      {L"C:\\PROGRA~1\\OUTLOOK.EXE /recycle", L"C:\\PROGRA~1\\OUTLOOK.EXE"},
      {L"C:\\Office\\OUTLOOK.EXE", L"C:\\Office\\OUTLOOK.EXE"},
      {L"", L""},
  };
  for (const auto& [command, path] : cases) EXPECT_EQ(ExtractProgramPath(command), path) << command;
}

// Matches the whole path or the file name after the last backslash, ignoring case; a partial path,
// a name without extension, another drive or an empty name do not match.
TEST(IsProcessNamed, MatchesTheFileNameOrTheFullPathIgnoringCase) {
  struct Case {
    const wchar_t* process;
    const wchar_t* wanted;
    bool named;
  } const cases[] = {
      {L"C:\\Apps\\Editor.exe", L"editor.EXE", true},
      {L"C:\\Apps\\Editor.exe", L"c:\\apps\\editor.exe", true},
      {L"C:\\Apps\\Editor.exe", L"D:\\Apps\\Editor.exe", false},
      {L"C:\\Apps\\Editor.exe", L"Editor", false},
      {L"C:\\Apps\\Editor.exe", L"Apps\\Editor.exe", false},
      {L"Editor.exe", L"editor.exe", true},
      {L"C:\\Apps\\Editor.exe", L"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsProcessNamed(c.process, c.wanted), c.named) << c.process << L" " << c.wanted;
}

}  // namespace
}  // namespace mv::test

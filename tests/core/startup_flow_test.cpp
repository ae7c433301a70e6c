/*
 * Drives startup, and the later hand-over of a command line, through recording fakes and checks
 * which steps run in which order. RecordingSteps implements StartupSteps by appending a short name
 * for each call to calls. LoadLanguage and HasJobs answer from two flags that a test sets first.
 * CompleteStartup is checked for step order per command line, for the wizard, the log entry and a
 * missing language. The HandOver fixture stores a line in a MemoryRegistry and runs
 * MessageReceiver on it, and QuitProgram is checked against a scripted yes/no answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/message_receiver.h"
#include "app/shell/quit_command.h"
#include "app/shell/startup_completion.h"
#include "app/shell/startup_values.h"
#include "tests/support/memory_registry.h"

namespace mv::test {
namespace {

// Records every step in the order it is taken.
class RecordingSteps final : public StartupSteps {
 public:
  void ShowMainWindow() override { calls.push_back(L"show"); }
  void HideMainWindow() override { calls.push_back(L"hide"); }
  // The whole command line is recorded, so the tests see that the named jobs receive it complete,
  // program path and all switches included.
  void RunNamedJobs(std::wstring_view commandLine) override { calls.push_back(L"jobs " + std::wstring(commandLine)); }
  void RunWinStartJobs() override { calls.push_back(L"winstart"); }
  void CancelRun() override { calls.push_back(L"cancel"); }
  void EndProgram() override { calls.push_back(L"end"); }
  void ShowVersion() override { calls.push_back(L"version"); }
  bool LoadLanguage() override {
    calls.push_back(L"language");
    return languageFound;
  }
  // HasJobs leaves no record; its answer only decides whether the wizard runs.
  bool HasJobs() override { return hasJobs; }
  void OpenWizardForNewJob() override { calls.push_back(L"wizard"); }
  void WriteStartLogEntry() override { calls.push_back(L"log"); }
  void MinimiseToTray() override { calls.push_back(L"tray"); }

  bool languageFound = true;
  bool hasJobs = true;
  std::vector<std::wstring> calls;
};

using Calls = std::vector<std::wstring>;

// Every start takes version, language, log and tray first; the rest depends on the switches. With
// StartMinimized On and no switch nothing is shown, while Off adds show. WinStart jobs run before
// named jobs even when /winstart is written last, and end comes after both.
TEST(StartupCompletion, StepsInOrderForEachCommandLine) {
  struct Case {
    const wchar_t* commandLine;
    StartMinimized startMinimized;
    Calls expected;
  };
  const Case cases[] = {
      {L"m.exe", StartMinimized::On, {L"version", L"language", L"log", L"tray"}},
      {L"m.exe", StartMinimized::Off, {L"version", L"language", L"log", L"tray", L"show"}},
      {L"m.exe /invisible", StartMinimized::On, {L"version", L"language", L"log", L"tray", L"hide"}},
      {L"m.exe /winstart /exit", StartMinimized::On, {L"version", L"language", L"log", L"tray", L"winstart", L"end"}},
      {L"m.exe /exit /start A /winstart",
       StartMinimized::On,
       {L"version", L"language", L"log", L"tray", L"winstart", L"jobs m.exe /exit /start A /winstart", L"end"}},
  };
  for (const Case& c : cases) {
    RecordingSteps steps;
    EXPECT_TRUE(CompleteStartup(c.commandLine, {.startMinimized = c.startMinimized}, steps));
    EXPECT_EQ(steps.calls, c.expected) << c.commandLine;
  }
}

// With no jobs the wizard runs after the language is loaded and before tray. With logging off no
// log entry is written.
TEST(StartupCompletion, WizardWithoutJobsAndNoLogEntryWithLoggingOff) {
  RecordingSteps steps;
  steps.hasJobs = false;
  CompleteStartup(L"m.exe", {.startMinimized = StartMinimized::On, .logging = Logging::Off}, steps);
  EXPECT_EQ(steps.calls, (Calls{L"version", L"language", L"wizard", L"tray"}));
}

// When the language is missing the startup returns false and ends right after loading. Neither
// /visible nor /start A leads to any step, and the values are left at their defaults.
TEST(StartupCompletion, MissingLanguageFilesEndTheProgramBeforeAnyJob) {
  RecordingSteps steps;
  steps.languageFound = false;
  EXPECT_FALSE(CompleteStartup(L"m.exe /visible /start A", {}, steps));
  EXPECT_EQ(steps.calls, (Calls{L"version", L"language", L"end"}));
}

// Each test shares one registry, run state and recorder. HandOverLine stores the line where
// MessageReceiver reads it, and Receive returns MessageReceiver's result.
class HandOver : public ::testing::Test {
 protected:
  void HandOverLine(const std::wstring& commandLine) {
    registry.WriteText(kProgramKey, kHandleMsgValue, commandLine);
  }
  long Receive(StartMinimized startMinimized = StartMinimized::On) {
    return MessageReceiver(registry, startMinimized, state, steps);
  }

  MemoryRegistry registry;
  RunState state;
  RecordingSteps steps;
};

// An idle program runs the named jobs with the whole line and then ends. With StartMinimized On
// the window is not touched, and the receiver answers 1.
TEST_F(HandOver, IdleProgramActsOnTheHandedOverLine) {
  HandOverLine(L"m.exe /start A + B /exit");
  EXPECT_EQ(Receive(), 1);
  EXPECT_EQ(steps.calls, (Calls{L"jobs m.exe /start A + B /exit", L"end"}));
}

// A line holding only the quoted program path brings the window up.
TEST_F(HandOver, ASecondStartWithoutSwitchesShowsTheWindow) {
  HandOverLine(L"\"C:\\P\\mirrovantica.exe\"");
  Receive();
  EXPECT_EQ(steps.calls, Calls{L"show"});
}

// With no stored line the receiver acts as on an empty one: it shows the window and answers 1.
TEST_F(HandOver, MissingHandleMsgCountsAsAnEmptyLine) {
  EXPECT_EQ(Receive(), 1);
  EXPECT_EQ(steps.calls, Calls{L"show"});
}

// IsSynchronisation marks a run as going on. /visible, /start and /exit are then ignored even with
// StartMinimized Off, and the receiver still answers 1. A later /cancel in the same run is the
// only line with an effect.
TEST_F(HandOver, DuringARunOnlyCancelIsHeard) {
  state.IsSynchronisation = true;
  HandOverLine(L"m.exe /visible /start A /exit");
  EXPECT_EQ(Receive(StartMinimized::Off), 1);
  EXPECT_EQ(steps.calls, Calls{});
  HandOverLine(L"m.exe /cancel");
  Receive();
  EXPECT_EQ(steps.calls, Calls{L"cancel"});
}

// Stands in for the yes/no dialog: it records each text asked and answers with yes.
class QuitAnswer final : public QuitQuestion {
 public:
  bool AskYesNo(const std::wstring& text) override {
    asked.push_back(text);
    return yes;
  }
  bool yes = false;
  std::vector<std::wstring> asked;
};

// Without a run QuitProgram asks nothing, ends and returns true; the empty strings are never
// looked up.
TEST(QuitCommand, IdleProgramEndsWithoutAsking) {
  RunState state;
  RecordingSteps shell;
  QuitAnswer question;
  EXPECT_TRUE(QuitProgram(state, LangStrings{}, question, shell));
  EXPECT_TRUE(question.asked.empty());
  EXPECT_EQ(shell.calls, Calls{L"end"});
}

// During a run the question joins texts 1, 2 and 3, with two CRs after the first and one after the
// second. Yes cancels the run, ends the program, sets PreviewClicked to Cancel and returns true.
// No returns false, calls nothing and leaves PreviewClicked at Waiting.
TEST(QuitCommand, DuringARunNoKeepsRunAndProgramYesCancelsAndEnds) {
  LangStrings strings;
  strings.Set(1, L"L\u00E4uft.");
  strings.Set(2, L"Abbruch.");
  strings.Set(3, L"Beenden?");
  for (bool yes : {false, true}) {
    RunState state;
    state.IsSynchronisation = true;
    RecordingSteps shell;
    QuitAnswer question;
    question.yes = yes;
    EXPECT_EQ(QuitProgram(state, strings, question, shell), yes);
    EXPECT_EQ(question.asked, Calls{L"L\u00E4uft.\r\rAbbruch.\rBeenden?"});
    EXPECT_EQ(shell.calls, yes ? (Calls{L"cancel", L"end"}) : Calls{});
    EXPECT_EQ(state.PreviewClicked, yes ? PreviewAnswer::Cancel : PreviewAnswer::Waiting);
  }
}

}  // namespace
}  // namespace mv::test

/*
 * Drives RunRegistrar with a recording RegistrarActions, an in-memory registry and a built
 * RegistrarEnvironment, then compares the recorded lines. On /create it fills a logon task file,
 * deletes the old unsuffixed task, and creates and starts a task suffixed with the user name. It
 * then fills and re-creates the helper task. /delete and /uninstall only delete tasks. The
 * registry's Autostart value decides whether the logon task is set up, and /create writes it when
 * schtasks is present. A failed fill or registry write stops the run, and an unusable user name or
 * program key stops it before any action.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "bootwarden/registrar_run.h"
#include "common/reg_values.h"
#include "tests/support/memory_registry.h"

namespace mv::test {
namespace {

// Records what the registrar does, one line per action; the fill of
// `failingFile` fails.
class RecordingRegistrarActions final : public RegistrarActions {
 public:
  // Records the file it was asked to fill and reports failure only for failingFile; left empty,
  // every fill succeeds.
  bool FillTaskFile(const TaskFileFill& fill) override {
    lines.push_back(L"fill " + fill.path);
    return fill.path != failingFile;
  }
  void StartSchtasks(const std::wstring& parameters) override { lines.push_back(L"schtasks " + parameters); }
  // Records the wait instead of sleeping, so the pauses show up in the expected lines.
  void Pause(std::uint32_t ms) override { lines.push_back(L"pause " + std::to_wstring(ms)); }

  std::wstring failingFile;
  std::vector<std::wstring> lines;
};

constexpr wchar_t kFolder[] = L"C:\\Mv\\";
const std::wstring kLogonFile = L"C:\\Mv\\synctask.xml";
const std::wstring kHelperFile = L"C:\\Mv\\winnudge.xml";

// The default user name contains a space, which appears as an underscore in the task name. Domain,
// folder and schtasks presence stay fixed unless a test changes them.
RegistrarEnvironment Environment(const std::wstring& arguments, const std::wstring& userName = L"Anna Maria") {
  return {.commandLine = L"\"C:\\Mv\\Bootwarden.exe\" " + arguments,
          .userName = userName,
          .userDomain = L"OFFICE",
          .programFolder = kFolder,
          .schtasksPresent = true};
}

// Empty when Autostart was never written.
std::optional<std::uint32_t> StoredAutostart(MemoryRegistry& registry) {
  return registry.ReadDword(kProgramKey, L"Autostart");
}

// The helper task is deleted and re-created under the same name with a pause in between, and
// unlike the logon task it is never run.
const std::vector<std::wstring> kHelperTaskLines = {L"fill " + kHelperFile, L"schtasks /delete /tn WINNUDGE /f",
                                                    L"pause 1000",
                                                    L"schtasks /create /xml \"" + kHelperFile + L"\" /tn WINNUDGE /f"};

TEST(RegistrarRunTest, MissingAutostartCountsAsWantedAndIsStoredAsTrue) {
  MemoryRegistry registry;
  RecordingRegistrarActions actions;
  RunRegistrar(Environment(L"/create"), registry, actions);
  // The unsuffixed task is deleted before the suffixed one is created. After a one-second pause
  // the new task is run, and only then does the helper task follow.
  std::vector<std::wstring> expected = {L"fill " + kLogonFile, L"schtasks /delete /tn Mirrovantica /f",
                                        L"schtasks /create /xml \"" + kLogonFile + L"\" /tn Mirrovantica-Anna_Maria /f",
                                        L"pause 1000", L"schtasks /run /tn Mirrovantica-Anna_Maria"};
  expected.insert(expected.end(), kHelperTaskLines.begin(), kHelperTaskLines.end());
  EXPECT_EQ(actions.lines, expected);
  EXPECT_EQ(StoredAutostart(registry), 1u);
}

TEST(RegistrarRunTest, AutostartStoredAsFalseRegistersOnlyTheHelperTask) {
  MemoryRegistry registry;
  RegValues(registry, kProgramKey).SetBool(L"Autostart", false);
  RecordingRegistrarActions actions;
  RunRegistrar(Environment(L"/create"), registry, actions);
  // Autostart off skips every step of the logon task, including deleting the old one.
  EXPECT_EQ(actions.lines, kHelperTaskLines);
  EXPECT_EQ(StoredAutostart(registry), 0u);
}

TEST(RegistrarRunTest, WithoutSchtasksTheFilesAreFilledButAutostartIsNotWritten) {
  MemoryRegistry registry;
  RecordingRegistrarActions actions;
  RegistrarEnvironment env = Environment(L"/create");
  env.schtasksPresent = false;
  RunRegistrar(env, registry, actions);
  // Without schtasks both files are still filled, but no task command and no pause is issued.
  EXPECT_EQ(actions.lines, (std::vector<std::wstring>{L"fill " + kLogonFile, L"fill " + kHelperFile}));
  EXPECT_TRUE(registry.KeyExists(kProgramKey));
  EXPECT_EQ(StoredAutostart(registry), std::nullopt);
}

TEST(RegistrarRunTest, DeleteAndUninstallUseTheSuffixedTaskName) {
  // Neither switch fills a file; /uninstall also deletes the helper task.
  for (const auto& [arguments, expected] :
       {std::pair{L"/delete", std::vector<std::wstring>{L"schtasks /delete /tn Mirrovantica-Anna_Maria /f"}},
        std::pair{L"/uninstall", std::vector<std::wstring>{L"schtasks /delete /tn Mirrovantica-Anna_Maria /f",
                                                           L"schtasks /delete /tn WINNUDGE /f"}}}) {
    MemoryRegistry registry;
    RecordingRegistrarActions actions;
    RunRegistrar(Environment(arguments), registry, actions);
    EXPECT_EQ(actions.lines, expected) << std::wstring(arguments);
    EXPECT_EQ(StoredAutostart(registry), std::nullopt) << std::wstring(arguments);
  }
}

TEST(RegistrarRunTest, AFailedStepEndsTheRegistrar) {
  // With Autostart off the logon file is never filled, so the helper file is the first fill and
  // its failure ends the run. In the third row the key already exists, so the first write is
  // Autostart. It fails after the old task's deletion and before the new one is created.
  const struct {
    const char* what;
    bool autostartWanted;
    std::wstring failingFile;
    int writesAllowed;  // -1: the registry accepts every write
    std::vector<std::wstring> expected;
  } rows[] = {
      {"the logon task file", true, kLogonFile, -1, {L"fill " + kLogonFile}},
      {"the helper task file", false, kHelperFile, -1, {L"fill " + kHelperFile}},
      {"writing Autostart", true, L"", 0, {L"fill " + kLogonFile, L"schtasks /delete /tn Mirrovantica /f"}},
  };
  for (const auto& row : rows) {
    MemoryRegistry registry;
    // Created before FailWritesAfter, so a blocked write hits Autostart rather than the key.
    registry.CreateKey(kProgramKey);
    if (!row.autostartWanted) RegValues(registry, kProgramKey).SetBool(L"Autostart", false);
    if (row.writesAllowed >= 0) registry.FailWritesAfter(row.writesAllowed);
    RecordingRegistrarActions actions;
    actions.failingFile = row.failingFile;
    RunRegistrar(Environment(L"/create"), registry, actions);
    EXPECT_EQ(actions.lines, row.expected) << row.what;
  }
}

TEST(RegistrarRunTest, NothingHappensWithoutAUsableUserOrProgramKey) {
  const struct {
    const char* what;
    std::wstring userName;
    bool keyCanBeCreated;
  } rows[] = {
      {"empty user name", L"", true},
      {"user name that would split the task name", L"anna\" /tn x", true},
      {"program key cannot be created", L"anna", false},
  };
  // A bad user name is refused before the program key is created: no lines are recorded and the
  // key stays absent, just as when the key cannot be made.
  for (const auto& row : rows) {
    MemoryRegistry registry;
    if (!row.keyCanBeCreated) registry.FailWritesAfter(0);
    RecordingRegistrarActions actions;
    RunRegistrar(Environment(L"/create", row.userName), registry, actions);
    EXPECT_TRUE(actions.lines.empty()) << row.what;
    EXPECT_FALSE(registry.KeyExists(kProgramKey)) << row.what;
  }
}

TEST(RegistrarRunTest, TheProgramKeyIsCreatedEvenWithoutASwitch) {
  MemoryRegistry registry;
  RecordingRegistrarActions actions;
  // An empty argument list still creates the program key but issues no action.
  RunRegistrar(Environment(L""), registry, actions);
  EXPECT_TRUE(actions.lines.empty());
  EXPECT_TRUE(registry.KeyExists(kProgramKey));
}

}  // namespace
}  // namespace mv::test

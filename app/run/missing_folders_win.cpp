/*
 * Checks that both job folders exist before the scan. A missing one is nudged first: its path goes
 * into a registry value, the Explorer helper runs and is awaited, then the scheduled task is
 * started, each followed by a timed wait that polls for the folder. A folder still missing ends
 * the run when it is a source, or is created with the other folder's attributes when it is a
 * target.
 */
#include "app/run/missing_folders_win.h"

#include "app/fs/folder_create_win.h"
#include "app/fs/path_system_win.h"
#include "app/fs/removal_win.h"
#include "app/report/report_files_win.h"

namespace mv {

namespace {

constexpr std::uint32_t kWaitRoundMs = 100;
// 51 rounds wait about 5.1 s, with the checks on rounds 0, 10, 20, 30, 40 and 50.
constexpr int kRoundsAfterHelper = 51;
// 81 rounds, about 8.1 s, with the last in-loop check at round 80.
constexpr int kRoundsAfterTask = 81;
constexpr int kCheckEveryRounds = 10;

enum class Waited { FolderAppeared, StillMissing, Cancelled };

// True only for an existing path that is not a directory.
bool FileExists(const std::wstring& path) { return PathExists(path) && !DirExists(path); }

// Rounds of a 100 ms sleep and message processing; the first round and every
// tenth after it look at the cancel flag and the folder.
Waited WaitForFolder(ActiveRun& run, const std::wstring& folder, int rounds) {
  for (int round = 0; round < rounds; ++round) {
    run.progress.PumpedSleep(kWaitRoundMs);
    if (round % kCheckEveryRounds != 0) continue;
    if (run.Cancelled()) return Waited::Cancelled;
    if (DirExists(folder)) return Waited::FolderAppeared;
  }
  // A final test catches a folder that appeared after the last checked round.
  return DirExists(folder) ? Waited::FolderAppeared : Waited::StillMissing;
}

// Lets the Explorer helper open the folder, directly and then through its task.
Waited NudgeFolder(ActiveRun& run, const std::wstring& folder) {
  const RunDriverDeps& deps = run.deps;
  RegValues(deps.registry, kProgramKey).SetText(kExplorerHelperFolderValue, folder);
  const auto processMessages = [&run] { run.progress.PumpNow(); };
  const std::wstring helper = deps.programDir + kExplorerHelperFileName;
  if (FileExists(helper)) {
    deps.programs.Start(helper, L"", ProgramWindow::Hidden, ProgramWait::UntilEnded, processMessages);
    const Waited waited = WaitForFolder(run, folder, kRoundsAfterHelper);
    // An appeared folder or a cancel ends here; only a still-missing folder goes on to the task.
    if (waited != Waited::StillMissing) return waited;
  }
  const std::wstring taskTool = deps.systemDir + kTaskToolFileName;
  if (FileExists(taskTool)) {
    deps.programs.Start(taskTool, kExplorerHelperTaskParams, ProgramWindow::Hidden, ProgramWait::NoWait,
                        processMessages);
    return WaitForFolder(run, folder, kRoundsAfterTask);
  }
  return DirExists(folder) ? Waited::FolderAppeared : Waited::StillMissing;
}

// Creates a missing target folder and gives it the other folder's attributes.
bool CreateTargetFolder(ActiveRun& run, const std::wstring& folder, const std::wstring& otherFolder) {
  TSyncError err;
  if (!CreateFolderWithParents(folder, err)) {
    run.RecordAndCancel(run.Strings().Str(Msg::TheFolder) + folder + run.Strings().Str(Msg::CouldNotBeCreated));
    return false;
  }
  if (run.settings.folderAttributes) {
    const RightsCopy rights = run.settings.copyRights ? RightsCopy::Copy : RightsCopy::Skip;
    SyncDirAttributes(otherFolder, folder, rights, run.Strings(), run.progress);
  }
  return true;
}

bool EnsureFolder(ActiveRun& run, const std::wstring& folder, bool isSource, const std::wstring& otherFolder) {
  if (DirExists(folder)) return true;
  switch (NudgeFolder(run, folder)) {
    case Waited::FolderAppeared: return true;
    // A cancel returns false without recording a message.
    case Waited::Cancelled: return false;
    case Waited::StillMissing: break;
  }
  if (isSource) {
    run.RecordAndCancel(run.Strings().Str(Msg::TheSourceFolder) + folder + run.Strings().Str(Msg::CouldNotBeFound));
    return false;
  }
  return CreateTargetFolder(run, folder, otherFolder);
}

}  // namespace

bool EnsureJobFolders(ActiveRun& run) {
  const RunSettings& s = run.settings;
  // Folder 1 is a source when copying down, and folder 2 when copying up. The && stops after the
  // first failure, so folder 2 is then not examined.
  return EnsureFolder(run, s.folder1, s.dirDown, s.folder2) && EnsureFolder(run, s.folder2, s.dirUp, s.folder1);
}

}  // namespace mv

#include "app/run/run_scan_win.h"

#include <string>
#include <vector>

#include "app/fs/copy_target_win.h"
#include "app/jobs/job_filters.h"
#include "app/jobs/state_file_path.h"
#include "app/run/state_file_win.h"
#include "common/utf8_codec.h"

namespace mv {

namespace {

// One folder's scan; a failure that escapes it is recorded and cancels the
// run. Temporary files of broken-off copies are added to `leftovers`.
void ScanFolder(ActiveRun& run, const std::wstring& folder, ScanMode mode, double& count, FolderMarks& marks,
                std::vector<std::wstring>& leftovers) {
  RunContext& context = run.context;
  RunState& state = run.State();
  const ScanRequest request{.SyncFolderNumber = mode,
                            .StartPos = folder.size() + 1,
                            .filters = context.filters,
                            .SubDirs = run.settings.subDirs ? SubFolders::Include : SubFolders::Skip,
                            .links = run.deps.options.FollowLinks ? LinkHandling::Follow : LinkHandling::Skip,
                            .fileList = context.fileList,
                            .dirList = context.dirList,
                            .SyncFilesCount = count,
                            .ErrorFiles = &state.ErrorFiles,
                            .MailReport = &state.MailReport,
                            .marks = &marks,
                            .LeftoverTempFiles = &leftovers};
  try {
    GetSyncFiles(folder, request, run.deps.scanFileSystem, run.progress, run.Strings());
  } catch (const ScanNetworkFailure& failure) {
    run.RecordAndCancel(failure.Message());
  } catch (const std::exception& failure) {
    run.RecordAndCancel(FromUtf8(failure.what()).value_or(L"?"));
  }
}

void AddRootEntry(ActiveRun& run, bool twoSided) {
  TSyncDirEntry root;
  if (twoSided) {
    ScanFileSystem& fs = run.deps.scanFileSystem;
    root = TSyncDirEntry{fs.ReadDirLastAccessDate(run.settings.folder1), fs.ReadDirLastAccessDate(run.settings.folder2),
                         true, true};
  }
  run.context.dirList.Add(L"", root);
}

}  // namespace

void LoadTwoWayState(ActiveRun& run) {
  if (!run.settings.TwoWay() || run.settings.newerOnly) return;
  std::optional<TwoWayState>& twoWay = run.context.twoWay;
  twoWay = LoadProt(StateFilePath(run.deps.appDataDir, run.job));
  if (twoWay) return;
  twoWay.emplace();
  run.settings.delOthers = false;
}

void ReadFilters(ActiveRun& run) {
  run.context.filters = FilterSet(ReadFilterList(run.deps.registry, run.job, FilterList::Include),
                                  ReadFilterList(run.deps.registry, run.job, FilterList::Exclude));
}

bool ScanJobFolders(ActiveRun& run) {
  RunContext& context = run.context;
  const bool twoSided = run.settings.twoSidedScan;
  AddRootEntry(run, twoSided);
  std::vector<std::wstring> leftovers;
  ScanFolder(run, run.settings.folder1, twoSided ? ScanMode::Folder1 : ScanMode::NamesOnly, context.counters.Dir1Files,
             context.marks.one, leftovers);
  if (!run.Cancelled()) {
    ScanFolder(run, run.settings.folder2, twoSided ? ScanMode::Folder2 : ScanMode::NamesOnly,
               context.counters.Dir2Files, context.marks.two, leftovers);
  }
  // Removing the run's own leftovers changes no user file, so every run does
  // it, a preview and a cancelled scan included.
  RemoveLeftoverTempFiles(leftovers);
  if (run.Cancelled()) return false;
  // The phases walk the lists in key order. Sorting a million keys takes
  // seconds, so the order is built here with the message pump going.
  const auto pump = [&run] { run.progress.Pump(); };
  context.dirList.Sort(pump);
  context.fileList.Sort(pump);
  const std::size_t items = context.fileList.Count() + context.dirList.Count();
  run.deps.view.SetTotalProgress(0, static_cast<int>(items));
  if (!run.settings.dirDown) context.counters.Dir2Files = 0;
  if (!run.settings.dirUp) context.counters.Dir1Files = 0;
  return true;
}

}  // namespace mv

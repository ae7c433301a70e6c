/*
 * Checks two steps of folder watching against an in-memory registry. FolderWatchesOf reads one
 * job's values and returns the folders to watch, each flagged with whether subfolders count.
 * RecordFolderChange sets the job's DwCheckFired value and asks a status column to refresh the
 * job's text. WriteJob writes only the values a case sets, so absent values can be tested, and
 * RecordingStatusColumn notes which jobs it was asked to refresh.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/automation/folder_change.h"
#include "app/automation/folder_watch_plan.h"
#include "app/jobs/job_values.h"
#include "common/reg_values.h"
#include "tests/support/memory_registry.h"
#include "tests/support/named_strings.h"

namespace mv::test {
namespace {

const JobName kJob = *JobName::Make(L"Fotos");

// The watch values of one job; an empty optional leaves the value out.
struct WatchValues {
  std::optional<bool> dwCheckDir1{};
  std::optional<bool> dwCheckDir2{};
  std::optional<bool> dwCheckFired{};
  // Folder paths and SubDirs are present by default, so a case sets only the flags it tests and
  // leaves out a value through std::nullopt.
  std::optional<std::wstring> dir1 = L"C:\\Eins";
  std::optional<std::wstring> dir2 = L"D:\\Zwei";
  std::optional<bool> subDirs = true;
};

// The job key is created first, so even a case without values has a key, unlike the key-less tests
// below.
void WriteJob(Registry& reg, const WatchValues& w) {
  const RegValues v(reg, JobKeyPath(kJob));
  reg.CreateKey(v.Path());
  if (w.dwCheckDir1) v.SetBool(jv::DwCheckDir1, *w.dwCheckDir1);
  if (w.dwCheckDir2) v.SetBool(jv::DwCheckDir2, *w.dwCheckDir2);
  if (w.dwCheckFired) v.SetBool(jv::DwCheckFired, *w.dwCheckFired);
  if (w.dir1) v.SetText(jv::Dir1, *w.dir1);
  if (w.dir2) v.SetText(jv::Dir2, *w.dir2);
  if (w.subDirs) v.SetBool(jv::SubDirs, *w.subDirs);
}

struct PlanCase {
  const char* name;
  WatchValues values;
  std::vector<FolderWatch> expected;
};

// The cases expect both DwCheckDir flags to be present before anything is watched, folder 1 listed
// before folder 2, a true DwCheckFired to stop all watching, a missing or false SubDirs to mean no
// subfolders, and a missing or empty folder path to drop only that folder.
TEST(FolderWatchPlanTest, TheJobsValuesChooseItsWatchedFolders) {
  const FolderWatch one{L"C:\\Eins", true};
  const FolderWatch two{L"D:\\Zwei", true};
  const PlanCase cases[] = {
      {"both folders, folder 1 first", {.dwCheckDir1 = true, .dwCheckDir2 = true}, {one, two}},
      {"folder 1 only", {.dwCheckDir1 = true, .dwCheckDir2 = false}, {one}},
      {"folder 2 only", {.dwCheckDir1 = false, .dwCheckDir2 = true}, {two}},
      {"neither", {.dwCheckDir1 = false, .dwCheckDir2 = false}, {}},
      {"fired false still watches", {.dwCheckDir1 = true, .dwCheckDir2 = false, .dwCheckFired = false}, {one}},
      {"a recorded change needs no watcher", {.dwCheckDir1 = true, .dwCheckDir2 = true, .dwCheckFired = true}, {}},
      {"DwCheckDir2 absent", {.dwCheckDir1 = true}, {}},
      {"DwCheckDir1 absent", {.dwCheckDir2 = true}, {}},
      {"without subfolders", {.dwCheckDir1 = true, .dwCheckDir2 = false, .subDirs = false}, {{L"C:\\Eins", false}}},
      {"SubDirs absent", {.dwCheckDir1 = true, .dwCheckDir2 = false, .subDirs = std::nullopt}, {{L"C:\\Eins", false}}},
      {"no folder 1 to watch", {.dwCheckDir1 = true, .dwCheckDir2 = true, .dir1 = std::nullopt}, {two}},
      {"an empty folder 2", {.dwCheckDir1 = true, .dwCheckDir2 = true, .dir2 = L""}, {one}},
  };
  for (const PlanCase& c : cases) {
    MemoryRegistry reg;
    WriteJob(reg, c.values);
    EXPECT_EQ(FolderWatchesOf(reg, kJob), c.expected) << c.name;
  }
}

TEST(FolderWatchPlanTest, AJobWithoutKeyHasNoWatchers) {
  MemoryRegistry reg;
  EXPECT_TRUE(FolderWatchesOf(reg, kJob).empty());
  EXPECT_FALSE(reg.KeyExists(JobKeyPath(kJob))) << "reading creates no key";
}

// A status column with one entry per job, recording which jobs were refreshed.
class RecordingStatusColumn final : public JobStatusColumn {
 public:
  // Knows a single job, entry, and gives no text for any other, as for a job not in the list.
  std::optional<std::wstring> StatusText(const std::wstring& job) override {
    if (job != entry) return std::nullopt;
    return status;
  }
  // Records each refresh request instead of drawing anything.
  void ShowMinutesText(const std::wstring& job) override { refreshed.push_back(job); }

  std::wstring entry = L"Fotos";
  std::wstring status = L"S272";
  std::vector<std::wstring> refreshed;
};

// DwCheckFired is set in every case, even for a job not in the list; only the refresh depends on
// the column, which asks for it when the job is listed and its status is not S63.
TEST(FolderChangeTest, AChangeIsRecordedAndShownUnlessTheJobIsInactive) {
  struct Case {
    const char* name;
    std::wstring entry;
    std::wstring status;
    std::vector<std::wstring> refreshed;
  };
  const Case cases[] = {
      {"watching", L"Fotos", L"S272", {L"Fotos"}},
      {"any other status", L"Fotos", L"12:00 S17", {L"Fotos"}},
      {"inactive keeps its text", L"Fotos", L"S63", {}},
      {"not in the list", L"Andere", L"S272", {}},
  };
  for (const Case& c : cases) {
    MemoryRegistry reg;
    WriteJob(reg, {.dwCheckDir1 = true, .dwCheckDir2 = false, .dwCheckFired = false});
    RecordingStatusColumn column;
    column.entry = c.entry;
    column.status = c.status;
    RecordFolderChange(reg, kJob, NamedStrings(), column);
    EXPECT_EQ(RegValues(reg, JobKeyPath(kJob)).Bool(jv::DwCheckFired), true) << c.name;
    EXPECT_EQ(column.refreshed, c.refreshed) << c.name;
  }
}

// Without a job key the change is dropped entirely: nothing is written and nothing refreshed.
TEST(FolderChangeTest, AChangeOfADeletedJobIsDropped) {
  MemoryRegistry reg;
  RecordingStatusColumn column;
  RecordFolderChange(reg, kJob, NamedStrings(), column);
  EXPECT_FALSE(reg.KeyExists(JobKeyPath(kJob))) << "no stub key for the deleted job";
  EXPECT_TRUE(column.refreshed.empty());
}

}  // namespace
}  // namespace mv::test

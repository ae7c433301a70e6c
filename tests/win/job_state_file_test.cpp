/*
 * Checks that saving a job through AppJobStoreHooks keeps or removes the job's state file in the
 * app data "logs" folder. A save that changes only the group keeps the file. A change of the first
 * folder deletes it, and so does deleting the job. The test uses the real registry, with the
 * program key cleared first, and records whose folder watchers the hooks stop.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "app/jobs/job_store.h"
#include "app/jobs/job_store_hooks_win.h"
#include "app/jobs/state_file_path.h"
#include "common/registry_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

bool FileExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Creates an empty file, or empties an existing one. The ASSERT only ends this helper, not the
// test that calls it.
void Touch(const std::wstring& path) {
  HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  CloseHandle(h);
}

TEST(JobStateFile, AFolderChangeDeletesTheFileAndAGroupChangeKeepsIt) {
  const std::wstring appData = MakeTestFolder(L"state-file");
  ASSERT_TRUE(CreateDirectoryW((appData + L"logs").c_str(), nullptr));
  Win32Registry reg;
  ASSERT_TRUE(reg.DeleteTree(kProgramKey));
  std::vector<std::wstring> stopped;
  // The first callback records each job whose watchers are stopped; the second answers 0.0 for
  // every job.
  AppJobStoreHooks hooks(appData, [&](const JobName& job) { stopped.push_back(job.Text()); },
                         [](const JobName&) { return 0.0; });
  const JobName name = *JobName::Make(L"Zwei Wege");
  const std::wstring stateFile = StateFilePath(appData, name);
  EXPECT_EQ(stateFile, appData + L"logs\\Zwei Wege.log");

  JobDefinition job;
  job.name = name.Text();
  // Saving with no old name creates the job; that save stops no watchers.
  ASSERT_EQ(SaveJob(reg, hooks, job, std::nullopt, {}), JobSaveResult::Saved);
  Touch(stateFile);

  job.group = L"Neu";
  // Passing the old name makes this an update. It stops the job's watchers once but keeps the
  // state file, because only the group changed.
  ASSERT_EQ(SaveJob(reg, hooks, job, name, {}), JobSaveResult::Saved);
  EXPECT_TRUE(FileExists(stateFile));
  EXPECT_EQ(stopped, std::vector<std::wstring>{L"Zwei Wege"});

  job.dir1 = L"E:\\";
  ASSERT_EQ(SaveJob(reg, hooks, job, name, {}), JobSaveResult::Saved);
  EXPECT_FALSE(FileExists(stateFile));

  Touch(stateFile);
  EXPECT_TRUE(DeleteJob(reg, hooks, name));
  EXPECT_FALSE(FileExists(stateFile));
}

}  // namespace
}  // namespace mv::test

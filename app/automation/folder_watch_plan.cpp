/*
 * Turns a job's folder-watch values into the folders to watch, folder 1 before folder 2. Each
 * folder carries the job's SubDirs flag.
 */
#include "app/automation/folder_watch_plan.h"

#include "app/jobs/job_values.h"
#include "common/reg_values.h"

namespace mv {

std::vector<FolderWatch> FolderWatchesOf(Registry& reg, const JobName& job) {
  const RegValues v(reg, JobKeyPath(job));
  if (!reg.KeyExists(v.Path()) || v.BoolOr(jv::DwCheckFired, false)) return {};
  const std::optional<bool> watchDir1 = v.Bool(jv::DwCheckDir1);
  const std::optional<bool> watchDir2 = v.Bool(jv::DwCheckDir2);
  // Both flags must exist even when only one is set. For example, DwCheckDir1 true with
  // DwCheckDir2 absent yields no watch at all.
  if (!watchDir1 || !watchDir2) return {};
  const bool subtree = v.BoolOr(jv::SubDirs, false);
  std::vector<FolderWatch> watches;
  const auto add = [&](bool wanted, const wchar_t* dirValue) {
    std::wstring folder = v.TextOr(dirValue);
    if (wanted && !folder.empty()) watches.push_back({std::move(folder), subtree});
  };
  add(*watchDir1, jv::Dir1);
  add(*watchDir2, jv::Dir2);
  return watches;
}

}  // namespace mv

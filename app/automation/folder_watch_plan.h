#pragma once
// Which folders of a job are watched for changes (StartDwThread's choice),
// read from the job's values at the moment its watchers start.

#include <string>
#include <vector>

#include "app/jobs/job_name.h"
#include "common/registry.h"

namespace mv {

struct FolderWatch {
  std::wstring folder;  // as stored in "Dir1" or "Dir2"
  bool subtree = false; // the job's "SubDirs"
  bool operator==(const FolderWatch&) const = default;
};

// Folder 1 first, then folder 2. None when the job's key is missing, when a
// change is already recorded ("DwCheckFired" true: the job will run and its
// run starts new watchers), or when "DwCheckDir1" or "DwCheckDir2" is absent.
// A folder whose "Dir" value is empty or absent cannot be watched and is left
// out.
std::vector<FolderWatch> FolderWatchesOf(Registry& reg, const JobName& job);

}  // namespace mv

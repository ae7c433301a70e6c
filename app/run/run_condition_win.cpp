/*
 * Checks a job's run condition against the file system. CheckRunCondition reads the condition
 * values from the job, tests the path with ConditionHolds and chooses how a failing condition ends
 * the run.
 */
#include "app/run/run_condition_win.h"

#include <windows.h>

#include "app/fs/path_system_win.h"
#include "app/jobs/job_definition.h"
#include "app/jobs/job_values.h"
#include "common/handles_win.h"

namespace mv {

bool IsFileInUse(const std::wstring& path) {
  if (!PathExists(path)) return false;
  // Opening with no sharing fails while another handle is open. Any failed open counts as in use.
  // The backup flag lets folders be opened too.
  const UniqueFileHandle file(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                          FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  return !file.Valid();
}

namespace {

bool ConditionHolds(RunCondition type, const std::wstring& path) {
  switch (type) {
    case RunCondition::PathExists: return PathExists(path);
    case RunCondition::PathMissing: return !PathExists(path);
    case RunCondition::IsFolder: return DirExists(path);
    case RunCondition::IsNoFolder: return !DirExists(path);
    case RunCondition::InUse: return IsFileInUse(path);
    case RunCondition::NotInUse: return !IsFileInUse(path);
  }
  // A type outside the switch counts as holding.
  return true;
}

}  // namespace

ConditionOutcome CheckRunCondition(const RegValues& job) {
  const auto type = job.Int(jv::ConditionType);
  const auto path = job.Text(jv::ConditionPath);
  // If the condition is switched off, or its type or path is missing, the run goes on.
  if (!job.BoolOr(jv::Condition, false) || !type || !path) return ConditionOutcome::Holds;
  if (ConditionHolds(CodeFromStored<RunCondition>(*type), *path)) return ConditionOutcome::Holds;
  const auto fails = job.Bool(jv::ConditionFails);
  // The run ends quietly only when ConditionFails is present and false. If it is missing, the run
  // ends cancelled.
  return fails && !*fails ? ConditionOutcome::EndsQuietly : ConditionOutcome::EndsCancelled;
}

}  // namespace mv

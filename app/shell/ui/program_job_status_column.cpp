/*
 * Reads a job's status from the job list model; a job that is not listed gives nullopt, not an
 * empty text.
 */
#include "app/shell/ui/program_job_status_column.h"

namespace mv {

std::optional<std::wstring> ProgramJobStatusColumn::StatusText(const std::wstring& job) {
  const std::optional<std::size_t> entry = list_.Model().Find(job);
  if (!entry) return std::nullopt;
  return list_.Model().Entry(*entry).status;
}

}  // namespace mv

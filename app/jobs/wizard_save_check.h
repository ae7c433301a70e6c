#pragma once
// The refusals of the job wizard's save that look beyond its pages: a name
// that another job has, and two job folders that lie inside each other. The
// pages' own checks (empty name, clock times) come first.

#include <optional>
#include <string>

#include "app/jobs/job_definition.h"
#include "app/jobs/job_name.h"
#include "common/language.h"
#include "common/registry.h"

namespace mv {

enum class SaveRefusal { None, NameTaken, FoldersNested };

struct SaveCheck {
  SaveRefusal refusal = SaveRefusal::None;
  std::wstring message;  // the warning to show; empty with SaveRefusal::None
};

// Refuses a name that names an existing job key, unless that key is the job
// being edited (`editing`), so a change of letter case of its own name
// passes. Then refuses folders that are the same or lie inside each other.
SaveCheck CheckJobBeforeSave(Registry& reg, const JobDefinition& job, const JobName& name,
                             const std::optional<JobName>& editing, const LangStrings& strings);

}  // namespace mv

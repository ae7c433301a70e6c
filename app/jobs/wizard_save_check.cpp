/*
 * Runs the wizard's two save checks in order, the name clash first and the folder nesting second,
 * and returns the first refusal with its localized message.
 */
#include "app/jobs/wizard_save_check.h"

#include "app/fs/job_folder_nesting.h"
#include "app/jobs/job_store.h"
#include "common/messages.h"

namespace mv {

SaveCheck CheckJobBeforeSave(Registry& reg, const JobDefinition& job, const JobName& name,
                             const std::optional<JobName>& editing, const LangStrings& strings) {
  // With no job being edited, ownKey is false, so any name that JobExists reports is refused.
  const bool ownKey = editing && editing->SameKeyAs(name);
  if (!ownKey && JobExists(reg, name)) return {SaveRefusal::NameTaken, strings.Str(Msg::JobNameTaken)};
  const FolderNesting nesting = CompareJobFolders(job.dir1, job.dir2);
  if (nesting == FolderNesting::Apart) return {};
  // The message names the folder that lies inside the other. FirstInsideSecond names dir1, and any
  // other result that is not Apart names dir2.
  const std::wstring& inner = nesting == FolderNesting::FirstInsideSecond ? job.dir1 : job.dir2;
  return {SaveRefusal::FoldersNested,
          strings.Str(Msg::TheFolder) + inner + strings.Str(Msg::IsInsideTheOtherJobFolder)};
}

}  // namespace mv

#pragma once
// The program as the job list sees it: runs and batches, the job timer, the
// editor page, desktop links and stored reports.

#include <string>

#include "app/jobs/job_list_commands.h"
#include "app/shell/shell_opener.h"
#include "common/language.h"
#include "common/registry.h"

namespace mv {

class MainProgram;

class ProgramJobListHost final : public JobListHost {
 public:
  // `programFolder` ends with a backslash.
  ProgramJobListHost(MainProgram& program, Registry& registry, const LangStrings& strings, ShellOpener& shell,
                     std::wstring programFolder)
      : program_(program), registry_(registry), strings_(strings), shell_(shell),
        programFolder_(std::move(programFolder)) {}

  std::wstring MinutesText(const JobName& job) override;
  void BeginBatch(int jobCount) override;
  void RunJob(const JobName& job, PreviewType preview) override;
  void SetJobTimerEnabled(bool enabled) override;
  void OpenEditorForNew() override;
  void OpenEditorForEdit(const JobName& job) override;
  void OpenEditorForCopy(const JobName& job) override;
  void CreateDesktopLink(const JobName& job) override;
  void OpenReport(const std::wstring& reportPath) override;

 private:
  MainProgram& program_;
  Registry& registry_;
  const LangStrings& strings_;
  ShellOpener& shell_;
  std::wstring programFolder_;
};

}  // namespace mv

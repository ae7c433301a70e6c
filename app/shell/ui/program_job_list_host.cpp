/*
 * Implements the job list's host interface. Each request is forwarded to the main program, to its
 * wizard, or to free functions for batches, desktop shortcuts and reports, using the registry,
 * texts, shell opener and program folder the host holds.
 */
#include "app/shell/ui/program_job_list_host.h"

#include "app/run/batch.h"
#include "app/shell/desktop_shortcut_win.h"
#include "app/shell/report_opener.h"
#include "app/shell/ui/main_program_win.h"
#include "common/program_folder_win.h"

namespace mv {

std::wstring ProgramJobListHost::MinutesText(const JobName& job) { return program_.MinutesText(job); }

// The mv:: qualifier is needed here: unqualified, the name would find this member itself and not
// the free function that starts a batch on the program state.
void ProgramJobListHost::BeginBatch(int jobCount) { mv::BeginBatch(program_.State(), jobCount); }

void ProgramJobListHost::RunJob(const JobName& job, PreviewType preview) { program_.RunJob(job, preview); }

void ProgramJobListHost::SetJobTimerEnabled(bool enabled) { program_.SetJobTimerEnabled(enabled); }

void ProgramJobListHost::OpenEditorForNew() { program_.Wizard().OpenForNew(); }

void ProgramJobListHost::OpenEditorForEdit(const JobName& job) { program_.Wizard().OpenForEdit(job); }

void ProgramJobListHost::OpenEditorForCopy(const JobName& job) { program_.Wizard().OpenForCopy(job); }

void ProgramJobListHost::CreateDesktopLink(const JobName& job) {
  // Makes one shortcut, for the single job, pointing at the program file. programFolder_ ends with
  // a backslash, as the constructor requires.
  CreateDesktopShortcuts(registry_, {job.Text()}, ProgramFile(), programFolder_, strings_);
}

void ProgramJobListHost::OpenReport(const std::wstring& reportPath) {
  OpenReportFile(shell_, programFolder_, reportPath);
}

}  // namespace mv

#pragma once
// The commands of the job list on its selected entries: delete, start, group
// assignment and renaming, deactivation, the automation switches, the
// information panel, and what the context menu shows. Window-free: dialogs,
// the screen and the rest of the program are reached through the interfaces
// below, so every command's effect on the store and the list is testable.

#include <optional>
#include <string>
#include <vector>

#include "app/jobs/job_list_model.h"
#include "app/jobs/job_name.h"
#include "app/jobs/job_store_hooks.h"
#include "app/jobs/preview_type.h"
#include "common/clock.h"
#include "common/language.h"
#include "common/reg_values.h"
#include "common/registry.h"

namespace mv {

enum class DeactivateChoice { ThisSession, Until };

struct InactiveAnswer {
  DeactivateChoice choice = DeactivateChoice::ThisSession;
  double until = 0;  // OLE date, with DeactivateChoice::Until
};

// The questions the commands ask.
class JobListDialogs {
 public:
  virtual ~JobListDialogs() = default;
  // Str62, Yes/No: true for Yes.
  virtual bool ConfirmDelete() = 0;
  // TFormGroups with the given group names; the entered text, or nothing
  // when cancelled.
  virtual std::optional<std::wstring> ChooseGroup(const std::vector<std::wstring>& groups) = 0;
  // "Gruppe umbenennen": the input, or nothing when cancelled.
  virtual std::optional<std::wstring> AskGroupName() = 0;
  // TFormInactive, opened on "this session only" and `now`; nothing when cancelled.
  virtual std::optional<InactiveAnswer> AskInactive(double now) = 0;
};

// What the job information panel shows.
struct JobInfo {
  std::wstring name;        // "Name"
  std::wstring definition;  // "Definition"
  std::wstring folder1;     // "Dir1"
  std::wstring folder2;     // "Dir2"
  std::wstring execution;   // "Execution"
  std::wstring summaryFile; // the job's summary: application-data folder + SummaryFileName
};

// The rest of the program as the job list sees it.
class JobListHost {
 public:
  virtual ~JobListHost() = default;
  // The scheduler's status text of the job (SetMinutesText).
  virtual std::wstring MinutesText(const JobName& job) = 0;
  // A batch of `jobCount` runs begins; RunJob follows for each of them.
  virtual void BeginBatch(int jobCount) = 0;
  // Runs the job to its end (ExecuteSynchronisation). A run that is refused
  // still counts the batch down, so the batch's last run ends it.
  virtual void RunJob(const JobName& job, PreviewType preview) = 0;
  virtual void SetJobTimerEnabled(bool enabled) = 0;
  // The editor, for a new job, on a job, or on a copy of a job.
  virtual void OpenEditorForNew() = 0;
  virtual void OpenEditorForEdit(const JobName& job) = 0;
  virtual void OpenEditorForCopy(const JobName& job) = 0;
  virtual void CreateDesktopLink(const JobName& job) = 0;
  // Opens a stored report in the report viewer.
  virtual void OpenReport(const std::wstring& reportPath) = 0;
};

// The screen around the list.
class JobListScreen {
 public:
  virtual ~JobListScreen() = default;
  // The model changed: draw it again.
  virtual void ShowList() = 0;
  virtual void ShowJobInfo(const JobInfo& info) = 0;
  virtual void HideJobInfo() = 0;
};

// The context menu's states, taken when it opens.
struct JobMenuState {
  bool enabled = false;     // every command; false when nothing is selected
  bool lastReport = false;  // "&Letzer Report": the first selected job has "LastReport"
  bool interval = false;    // "&Intervall": its "IntEnabled"
  bool time = false;        // "&Uhrzeit": its "TimeEnabled"
  bool manual = false;      // "&Manuell": neither of the two
  bool inactive = false;    // "I&naktiv": its status text is the inactive text
  bool operator==(const JobMenuState&) const = default;
};

struct JobListDeps {
  Registry& reg;
  JobStoreHooks& storeHooks;
  const LangStrings& strings;
  Clock& clock;
  JobListDialogs& dialogs;
  JobListHost& host;
  JobListScreen& screen;
  std::wstring appDataDir;  // ends with a backslash
};

class JobListCommands {
 public:
  JobListCommands(JobListModel& list, JobListDeps deps) : list_(list), d_(std::move(deps)) {}

  // Builds the list from the store (GetJobs).
  void Reload();
  // Sets the entry's status to the scheduler's text and refreshes its last run.
  void RefreshStatus(std::size_t entry);

  JobMenuState MenuState() const;

  void New();
  void Edit();
  void Copy();
  void Delete();
  // Runs the selected jobs one after the other, in the order shown.
  void Start(PreviewType preview);
  void AssignGroup();
  void RenameGroup();
  // "I&naktiv" clicked while it showed `wasChecked`.
  void ToggleInactive(bool wasChecked);
  void Manual();
  void ToggleInterval(bool wasChecked);
  void ToggleTime(bool wasChecked);
  void ShowInformation();
  void OpenLastReport();
  // A desktop shortcut for each selected job, in the order shown.
  void CreateDesktopLinks();
  void SortAgain();

 private:
  std::optional<JobName> NameOf(std::size_t entry) const;
  // The values of the job that an entry's caption names, when its key still
  // exists. Another program may have deleted the key since the list was
  // built; the commands then write nothing, so that no stub key appears.
  std::optional<RegValues> ExistingJobKey(const std::wstring& caption) const;
  std::optional<JobName> FirstSelectedJob() const;
  // Writes a Boolean into every selected job, then refreshes their status.
  void SetForSelected(const wchar_t* value, bool on);
  void SetStatusText(std::size_t entry, const std::wstring& text);

  JobListModel& list_;
  JobListDeps d_;
};

}  // namespace mv

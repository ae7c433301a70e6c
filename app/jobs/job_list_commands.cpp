/*
 * Carries out the job-list commands on a JobListModel and the registry, reaching dialogs, the
 * screen and the host through JobListDeps. Entries are identified by caption, and NameOf turns a
 * caption back into a JobName. Commands that write job values first check through ExistingJobKey
 * that the key still exists. Commands that change the model end with ShowList, either directly or
 * through SetStatusText or SortAgain.
 */
#include "app/jobs/job_list_commands.h"

#include <algorithm>
#include <functional>

#include "app/jobs/group_name.h"
#include "app/jobs/job_file_stem.h"
#include "app/jobs/job_groups.h"
#include "app/jobs/job_list_build.h"
#include "app/jobs/job_store.h"
#include "app/jobs/job_values.h"
#include "common/reg_values.h"

namespace mv {

std::optional<JobName> JobListCommands::NameOf(std::size_t entry) const {
  // A caption that FromKeyName rejects yields nothing, and callers then skip the entry.
  return JobName::FromKeyName(list_.Entries()[entry].caption);
}

std::optional<RegValues> JobListCommands::ExistingJobKey(const std::wstring& caption) const {
  const std::optional<JobName> job = JobName::FromKeyName(caption);
  if (!job || !JobExists(d_.reg, *job)) return std::nullopt;
  return RegValues(d_.reg, JobKeyPath(*job));
}

std::optional<JobName> JobListCommands::FirstSelectedJob() const {
  const std::optional<std::size_t> first = list_.FirstSelected();
  return first ? NameOf(*first) : std::nullopt;
}

void JobListCommands::SetStatusText(std::size_t entry, const std::wstring& text) {
  list_.Entry(entry).status = text;
  d_.screen.ShowList();
}

void JobListCommands::Reload() {
  // The lambda asks the host for each job, so status texts are the host's at the time of the
  // rebuild.
  BuildJobList(d_.reg, d_.strings, [this](const JobName& job) { return d_.host.MinutesText(job); }, list_);
  d_.screen.ShowList();
}

void JobListCommands::RefreshStatus(std::size_t entry) {
  const std::optional<JobName> job = NameOf(entry);
  if (!job) return;
  // The last run is refreshed first; SetStatusText then redraws the list once with both changes.
  RefreshLastRun(d_.reg, *job, d_.strings, list_.Entry(entry));
  SetStatusText(entry, d_.host.MinutesText(*job));
}

JobMenuState JobListCommands::MenuState() const {
  const std::optional<std::size_t> first = list_.FirstSelected();
  const std::optional<JobName> job = first ? NameOf(*first) : std::nullopt;
  if (!job) return {};
  const RegValues values(d_.reg, JobKeyPath(*job));
  JobMenuState state;
  state.enabled = true;
  state.lastReport = values.Exists(jv::LastReport);
  state.interval = values.BoolOr(jv::IntEnabled, false);
  state.time = values.BoolOr(jv::TimeEnabled, false);
  state.manual = !state.interval && !state.time;
  // Inactivity is read from the displayed status text, not from the registry, so it matches what
  // the list shows.
  state.inactive = list_.Entries()[*first].status == d_.strings.Str(Msg::Inactive);
  return state;
}

void JobListCommands::New() { d_.host.OpenEditorForNew(); }

void JobListCommands::Edit() {
  if (const std::optional<JobName> job = FirstSelectedJob()) d_.host.OpenEditorForEdit(*job);
}

void JobListCommands::Copy() {
  const std::optional<JobName> job = FirstSelectedJob();
  if (!job) return;
  d_.screen.HideJobInfo();
  d_.host.OpenEditorForCopy(*job);
}

void JobListCommands::Delete() {
  std::vector<std::size_t> selected = list_.Selected();
  if (selected.empty() || !d_.dialogs.ConfirmDelete()) return;
  // From the highest index down, so that the indices still to come stay valid.
  std::sort(selected.begin(), selected.end(), std::greater<>());
  for (std::size_t entry : selected) {
    // An entry whose caption names no job is still removed; only valid names reach DeleteJob.
    if (const std::optional<JobName> job = NameOf(entry)) DeleteJob(d_.reg, d_.storeHooks, *job);
    list_.Remove(entry);
  }
  d_.screen.HideJobInfo();
  d_.screen.ShowList();
}

void JobListCommands::Start(PreviewType preview) {
  // The jobs are taken first: while a job runs the list may change. A caption
  // that names no job key is left out, so the batch counts only jobs it runs.
  std::vector<JobName> jobs;
  for (const std::wstring& caption : list_.SelectedCaptions()) {
    if (std::optional<JobName> job = JobName::FromKeyName(caption)) jobs.push_back(std::move(*job));
  }
  if (jobs.empty()) return;
  // The job timer stays off for the whole batch and is switched on again after the last run.
  d_.host.SetJobTimerEnabled(false);
  d_.host.BeginBatch(static_cast<int>(jobs.size()));
  for (const JobName& job : jobs) {
    // Find is repeated after RunJob rather than keeping an index, and an entry that has gone is
    // skipped.
    if (const auto entry = list_.Find(job.Text())) SetStatusText(*entry, d_.strings.Str(Msg::Running));
    d_.host.RunJob(job, preview);
    if (const auto entry = list_.Find(job.Text())) RefreshStatus(*entry);
  }
  d_.host.SetJobTimerEnabled(true);
}

void JobListCommands::AssignGroup() {
  if (list_.Selected().empty()) return;
  std::vector<std::wstring> headers;
  // Each header is offered once, even when two groups share it.
  for (const JobListGroup& group : list_.Groups()) {
    if (std::find(headers.begin(), headers.end(), group.header) == headers.end()) headers.push_back(group.header);
  }
  const std::optional<std::wstring> entered = d_.dialogs.ChooseGroup(headers);
  if (!entered) return;
  std::wstring name = WithoutForbiddenGroupChars(*entered);
  // A name that is empty after removing forbidden characters falls back to the default group's
  // text.
  if (name.empty()) name = d_.strings.Str(Msg::General);
  const std::size_t group = list_.GroupNamed(name, false);
  for (const std::wstring& caption : list_.SelectedCaptions()) {
    const std::optional<std::size_t> entry = list_.Find(caption);
    const std::optional<RegValues> values = ExistingJobKey(caption);
    if (!entry || !values) continue;
    // The entry moves only when its job key still exists, so the list and the registry agree.
    list_.MoveToGroup(*entry, group);
    values->SetText(jv::Group, name);
  }
  SortAgain();
}

void JobListCommands::RenameGroup() {
  const std::optional<std::size_t> first = list_.FirstSelected();
  if (!first) return;
  std::wstring name;
  // Asks again while the cleaned name is empty; cancelling or empty input ends the command without
  // any change.
  while (name.empty()) {
    const std::optional<std::wstring> entered = d_.dialogs.AskGroupName();
    if (!entered || entered->empty()) return;
    name = WithoutForbiddenGroupChars(*entered);
  }
  const std::size_t renamed = list_.Entries()[*first].group;
  // The stored collapse state follows the rename and the group is shown expanded, matching the
  // false written under the new name.
  RenameGroupState(d_.reg, list_.Groups()[renamed].header, name);
  list_.Group(renamed).header = name;
  list_.Group(renamed).collapsed = false;
  for (const JobListEntry& entry : list_.Entries()) {
    if (entry.group != renamed) continue;
    if (const std::optional<RegValues> values = ExistingJobKey(entry.caption)) values->SetText(jv::Group, name);
  }
  // Another group that already has the new name takes the renamed group's
  // entries, as a rebuild of the list would.
  for (std::size_t other = 0; other < list_.Groups().size(); ++other) {
    if (other == renamed || list_.Groups()[other].header != name) continue;
    // The captions are collected before moving because each MoveToGroup shifts entry indices.
    for (const std::wstring& caption : list_.CaptionsInGroup(renamed)) list_.MoveToGroup(*list_.Find(caption), other);
    break;
  }
  SortAgain();
}

void JobListCommands::ToggleInactive(bool wasChecked) {
  const std::vector<std::wstring> captions = list_.SelectedCaptions();
  if (captions.empty()) return;
  std::optional<InactiveAnswer> answer;
  if (!wasChecked) {
    // Only switching it on asks a question; switching it off clears any end date and restores the
    // host's status text.
    answer = d_.dialogs.AskInactive(d_.clock.Now());
    if (!answer) return;
  }
  for (const std::wstring& caption : captions) {
    const std::optional<RegValues> values = ExistingJobKey(caption);
    const std::optional<std::size_t> entry = list_.Find(caption);
    if (!values || !entry) continue;
    // A this-session answer stores no date and deletes any existing one; only Until writes
    // InactiveDate.
    if (answer && answer->choice == DeactivateChoice::Until) {
      values->SetDate(jv::InactiveDate, answer->until);
    } else {
      values->Delete(jv::InactiveDate);
    }
    if (answer) {
      SetStatusText(*entry, d_.strings.Str(Msg::Inactive));
    } else {
      RefreshStatus(*entry);
    }
  }
}

void JobListCommands::SetForSelected(const wchar_t* value, bool on) {
  for (const std::wstring& caption : list_.SelectedCaptions()) {
    if (const std::optional<RegValues> values = ExistingJobKey(caption)) values->SetBool(value, on);
  }
}

void JobListCommands::Manual() {
  SetForSelected(jv::IntEnabled, false);
  SetForSelected(jv::TimeEnabled, false);
  // After both switches are written, each selected entry's status is taken again from the host.
  for (std::size_t entry : list_.Selected()) RefreshStatus(entry);
}

void JobListCommands::ToggleInterval(bool wasChecked) {
  // The new value is the opposite of the check mark that was shown.
  SetForSelected(jv::IntEnabled, !wasChecked);
  for (std::size_t entry : list_.Selected()) RefreshStatus(entry);
}

void JobListCommands::ToggleTime(bool wasChecked) {
  SetForSelected(jv::TimeEnabled, !wasChecked);
  for (std::size_t entry : list_.Selected()) RefreshStatus(entry);
}

void JobListCommands::ShowInformation() {
  const std::optional<JobName> job = FirstSelectedJob();
  if (!job) return;
  const RegValues values(d_.reg, JobKeyPath(*job));
  d_.screen.ShowJobInfo({.name = values.TextOr(jv::Name),
                         .definition = values.TextOr(jv::Definition),
                         .folder1 = values.TextOr(jv::Dir1),
                         .folder2 = values.TextOr(jv::Dir2),
                         .execution = values.TextOr(jv::Execution),
                         .summaryFile = d_.appDataDir + SummaryFileName(job->Text())});
}

void JobListCommands::OpenLastReport() {
  const std::optional<JobName> job = FirstSelectedJob();
  if (!job) return;
  // Nothing happens when the job has no LastReport value.
  if (const auto report = RegValues(d_.reg, JobKeyPath(*job)).Text(jv::LastReport)) d_.host.OpenReport(*report);
}

void JobListCommands::CreateDesktopLinks() {
  for (const std::wstring& caption : list_.SelectedCaptions()) {
    if (const std::optional<JobName> job = JobName::FromKeyName(caption)) d_.host.CreateDesktopLink(*job);
  }
}

void JobListCommands::SortAgain() {
  list_.Sort();
  d_.screen.ShowList();
}

}  // namespace mv

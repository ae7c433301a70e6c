#pragma once
// Stand-ins for what the job list's commands reach outside the model: scripted
// answers to the dialogs, and a record of what the commands asked of the
// program and the screen.

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "app/jobs/job_list_commands.h"

namespace mv::test {

class ScriptedJobListDialogs final : public JobListDialogs {
 public:
  bool ConfirmDelete() override {
    ++deleteQuestions;
    return deleteAnswer;
  }
  std::optional<std::wstring> ChooseGroup(const std::vector<std::wstring>& groups) override {
    offeredGroups = groups;
    return groupAnswer;
  }
  std::optional<std::wstring> AskGroupName() override {
    ++nameQuestions;
    if (nameAnswers.empty()) return std::nullopt;
    std::optional<std::wstring> next = nameAnswers.front();
    nameAnswers.pop_front();
    return next;
  }
  std::optional<InactiveAnswer> AskInactive(double now) override {
    inactiveAskedAt = now;
    return inactiveAnswer;
  }

  bool deleteAnswer = true;
  int deleteQuestions = 0;
  std::optional<std::wstring> groupAnswer;
  std::vector<std::wstring> offeredGroups;
  std::deque<std::optional<std::wstring>> nameAnswers;  // nothing: cancelled
  int nameQuestions = 0;
  std::optional<InactiveAnswer> inactiveAnswer;
  double inactiveAskedAt = -1;
};

// Records the program's side; status texts are "next:" + job name.
class RecordingJobListHost final : public JobListHost, public JobListScreen {
 public:
  explicit RecordingJobListHost(JobListModel& list) : list_(list) {}

  std::wstring MinutesText(const JobName& job) override { return L"next:" + job.Text(); }
  void BeginBatch(int jobCount) override { batches.push_back({jobCount, runs.size()}); }
  void RunJob(const JobName& job, PreviewType preview) override {
    // What the list showed for the job while it ran.
    const auto entry = list_.Find(job.Text());
    runs.push_back({job.Text(), preview});
    statusDuringRun.push_back(entry ? list_.Entries()[*entry].status : L"");
  }
  void SetJobTimerEnabled(bool enabled) override { timerStates.push_back(enabled); }
  void OpenEditorForNew() override { editorOpened.push_back(L"new"); }
  void OpenEditorForEdit(const JobName& job) override { editorOpened.push_back(L"edit:" + job.Text()); }
  void OpenEditorForCopy(const JobName& job) override { editorOpened.push_back(L"copy:" + job.Text()); }
  void CreateDesktopLink(const JobName& job) override { links.push_back(job.Text()); }
  void OpenReport(const std::wstring& reportPath) override { reports.push_back(reportPath); }

  void ShowList() override { ++listShown; }
  void ShowJobInfo(const JobInfo& info) override { shownInfo.push_back(info); }
  void HideJobInfo() override { ++infoHidden; }

  // Each batch begun: its job count and how many runs had started before it.
  std::vector<std::pair<int, std::size_t>> batches;
  std::vector<std::pair<std::wstring, PreviewType>> runs;
  std::vector<std::wstring> statusDuringRun;
  std::vector<bool> timerStates;
  std::vector<std::wstring> editorOpened;
  std::vector<std::wstring> links;
  std::vector<std::wstring> reports;
  int listShown = 0;
  std::vector<JobInfo> shownInfo;
  int infoHidden = 0;

 private:
  JobListModel& list_;
};

}  // namespace mv::test

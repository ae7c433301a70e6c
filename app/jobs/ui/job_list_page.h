#pragma once
// The job list page of the main window: the command tiles, the grouped job
// list (ListViewJobs), the hover line under it, the job information panel
// and the list's context menu, all wired to JobListCommands. The page is a
// child form in the main window's section ("FormMain"), so its texts are
// translated with the main window's.
//
// The program supplies the JobListHost (runs, editor, status texts, shortcut,
// report viewer); the page answers the commands' questions with its dialogs.

#include <functional>
#include <memory>

#include "app/jobs/job_list_commands.h"
#include "app/jobs/ui/form_groups.h"
#include "app/jobs/ui/form_inactive.h"
#include "app/jobs/ui/form_rename_group.h"
#include "app/jobs/ui/hover_line_control.h"
#include "app/jobs/ui/job_info_panel.h"
#include "app/jobs/ui/job_list_control.h"
#include "common/ui/page_panel.h"
#include "app/jobs/job_list_layout.h"
#include "common/ui/child_form.h"
#include "common/ui/flat_button.h"
#include "common/ui/popup_menu.h"

namespace mv {

struct JobListPageServices {
  Registry& registry;
  JobStoreHooks& storeHooks;
  const LangStrings& strings;
  Clock& clock;
  JobListHost& host;
  std::wstring appDataDir;  // ends with a backslash
  // Translates a dialog of the page into the current language (may be empty).
  std::function<void(Form& dialog)> translate;
};

class JobListPage : public ChildForm,
                    public PageContent,
                    public JobListLayout,
                    private JobListScreen,
                    private JobListDialogs {
 public:
  explicit JobListPage(JobListPageServices services);
  ~JobListPage() override;

  JobListModel& Model() { return model_; }
  JobListCommands& Commands() { return commands_; }
  // Builds the list from the store (GetJobs).
  void Reload() { commands_.Reload(); }
  // Puts a text into the status column of the first entry named `job`.
  void SetStatusText(const std::wstring& job, const std::wstring& text);
  // Puts the scheduler's text into it (SetMinutesText).
  void SetMinutesText(const std::wstring& job);
  std::vector<std::wstring> JobsInListOrder() const;
  // Hides the header (the command tiles at the top), the job list and the
  // job information panel then start near the top of the page; or shows it
  // again, with the two below it. Their bottom edge stays.
  void SetHeaderHidden(bool hidden);
  // The context menu with the states it gets when it opens at `screenPoint`
  // (a test passes no point and gets the states without showing it).
  PopupMenu& ContextMenu() { return contextMenu_; }
  void PrepareContextMenu();

  // PageContent
  void OnPageResized(int widthPx, int heightPx) override;
  // JobListLayout
  int ColumnWidth(int column) const override { return listJobs.ColumnWidth(column); }
  void SetColumnWidth(int column, int widthPx) override { listJobs.SetColumnWidth(column, widthPx); }
  std::vector<JobListGroupState> GroupStates() const override;

  FlatButton tileNew;
  FlatButton tileEdit;
  FlatButton tileDelete;
  FlatButton tileStart;
  JobListControl listJobs;
  HoverLineControl labelHover;
  JobInfoPanel panelJobInfo;

 protected:
  void OnCreated() override;

 private:
  // JobListScreen
  void ShowList() override;
  void ShowJobInfo(const JobInfo& info) override { panelJobInfo.ShowInfo(info); }
  void HideJobInfo() override { panelJobInfo.Close(); }
  // JobListDialogs
  bool ConfirmDelete() override;
  std::optional<std::wstring> ChooseGroup(const std::vector<std::wstring>& groups) override;
  std::optional<std::wstring> AskGroupName() override;
  std::optional<InactiveAnswer> AskInactive(double now) override;

  void OnHoverEntry(std::optional<std::size_t> entry);
  void ShowContextMenu(POINT screenPoint);
  void LoadTileIcons();
  // The dialog, made at its first use and translated into the current
  // language at each use.
  template <class Dialog>
  Dialog& Prepared(std::unique_ptr<Dialog>& dialog);

  JobListPageServices services_;
  JobListModel model_;
  JobListCommands commands_;
  PopupMenu contextMenu_;
  JobMenuState menuState_;
  std::unique_ptr<FormGroups> formGroups_;
  std::unique_ptr<FormInactive> formInactive_;
  std::unique_ptr<FormRenameGroup> formRenameGroup_;
  UniqueIcon tileIcons_[4];
};

}  // namespace mv

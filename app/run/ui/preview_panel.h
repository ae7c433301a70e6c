#pragma once
// The preview panel (`SimplePanelPreview`): the three lists of a planned run
// on three tabs, each entry with a check box and possibly a detail row
// beneath it, the buttons "Durchführen" and "Abbrechen", and the lists'
// context menu. The lists are virtual: the panel reads the rows from the
// PreviewLists model when they are drawn, and check boxes change the model.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/jobs/preview_exclusion.h"
#include "app/run/preview_lists.h"
#include "app/run/preview_rows.h"
#include "app/run/run_state.h"
#include "common/language.h"
#include "common/ui/child_form.h"
#include "common/ui/controls.h"
#include "common/ui/flat_button.h"
#include "common/ui/heading_label.h"
#include "common/ui/popup_menu.h"
#include "common/ui/tab_control.h"
#include "common/ui/virtual_list_view.h"

namespace mv {

// Which column of the selected entry an open or show command uses.
enum class PreviewSide { Source, Target };
enum class ShellTarget { File, ContainingFolder };

// The preview's "Filter hinzufügen" commands hand on the row texts of the
// selected entries in list order (a selected detail row stands for its entry,
// each entry once) and the name of the job whose preview is shown.
using PreviewExcludeHook =
    std::function<void(PreviewExclusion kind, const std::wstring& jobName, const std::vector<std::wstring>& paths)>;

class PreviewPanel : public ChildForm {
 public:
  PreviewPanel(RunState& state, const LangStrings& strings);
  ~PreviewPanel() override;

  // Shows the lists of `lists` sorted by their row texts, with their counts
  // in the tab captions, on the tab PreviewTabToShow chooses; sets the run's
  // PreviewClicked to Waiting. `lists` must outlive the showing (Clear).
  void ShowLists(PreviewLists& lists, const std::wstring& jobName);
  // Forgets the lists (at the start and the end of a run) and selects the
  // first tab.
  void Clear();

  // The tab captions with the counts of the shown lists, in the current
  // language's message texts.
  void RefreshTabCaptions();
  PreviewList ShownList() const;
  void SelectTab(PreviewList list);
  // The rows of a list as shown, and the selected ones.
  const std::vector<PreviewRow>& Rows(PreviewList list) const { return rows_[Index(list)]; }
  VirtualListView& ListOf(PreviewList list) { return *views_[Index(list)]; }

  // The context menu's commands, on the list of the shown tab. Those that
  // use a selection do nothing without one; a selected detail row stands for
  // its entry.
  void CheckSelected(bool checked);
  void SetAllChecked(bool checked);
  void InvertChecks();
  void OpenSelected(PreviewSide side, ShellTarget target);
  void ExcludeSelected(PreviewExclusion kind);
  // Enables the menu's commands for the shown tab and its selection; returns
  // what it enabled.
  PreviewMenuEnabling PrepareMenu();
  void ShowContextMenu(POINT screenPoint);

  // Adds exclusions to the job's filters (the program sets it at start-up).
  PreviewExcludeHook onExclude;
  // Opens a file or folder in the shell; by default with the verb "open",
  // silently doing nothing when it does not exist.
  std::function<void(const std::wstring& path)> openInShell;

  HeadingLabel title{*this, {.name = L"LabelPreviewTitle", .design = {30, 20, 600, 32}, .text = L"Vorschau"}};
  Label job{*this, {.name = L"LabelJob", .design = {30, 58, 940, 20}, .anchors = Anchors::TopLeftRight,
                    .textSource = TextSource::Program}};
  Label info{*this, {.name = L"LabelPreviewInfo", .design = {30, 84, 940, 20},
                     .text = L"Folgende Aktionen werden von Mirrovantica durchgef\u00FChrt:",
                     .anchors = Anchors::TopLeftRight}};
  TabControl tabs{*this, {.name = L"FlatTabControlPreview", .design = {30, 112, 940, 28},
                          .anchors = Anchors::TopLeftRight, .textSource = TextSource::Program}};
  VirtualListView listNew{*this, {.name = L"ElTreePreviewNew", .design = {30, 140, 940, 440}, .anchors = Anchors::All},
                          ListChecks::CheckBoxes};
  VirtualListView listEdit{*this, {.name = L"ElTreePreviewEdit", .design = {30, 140, 940, 440},
                                   .anchors = Anchors::All},
                           ListChecks::CheckBoxes};
  VirtualListView listDelete{*this, {.name = L"ElTreePreviewDelete", .design = {30, 140, 940, 440},
                                     .anchors = Anchors::All},
                             ListChecks::CheckBoxes};
  FlatButton execute{*this, {.name = L"FlatButtonPreviewExecute", .design = {680, 600, 140, 32},
                             .text = L"Durchf\u00FChren", .anchors = Anchors::BottomRight},
                     FlatButtonKind::Flat};
  FlatButton cancel{*this, {.name = L"FlatButtonPreviewCancel", .design = {830, 600, 140, 32}, .text = L"Abbrechen",
                            .anchors = Anchors::BottomRight},
                    FlatButtonKind::Flat};
  PopupMenu menu{MenuItems()};

 protected:
  void OnCreated() override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  static std::size_t Index(PreviewList list) { return static_cast<std::size_t>(list); }
  std::vector<MenuItem> MenuItems();
  void SetUpList(PreviewList list);
  void ShowTab(PreviewList list);
  void ToggleCheck(PreviewList list, int row);
  void LinkSelection(PreviewList list, int first, int last, bool selected);
  // The selected entries of the shown list, each once, in list order.
  std::vector<std::size_t> SelectedEntries() const;
  void RedrawShownList();
  // The entry a row shows (its own or its detail row's); nullptr when the
  // row or its entry no longer exists (the run emptied the lists).
  const PreviewEntry* EntryAt(PreviewList list, int row) const;

  RunState& state_;
  const LangStrings& strings_;
  PreviewLists* lists_ = nullptr;
  std::wstring jobName_;
  std::array<std::vector<PreviewRow>, kPreviewListCount> rows_;
  std::array<VirtualListView*, kPreviewListCount> views_{&listNew, &listEdit, &listDelete};
  bool linking_ = false;
};

}  // namespace mv

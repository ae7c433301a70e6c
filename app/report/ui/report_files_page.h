#pragma once
// The page "Protokoll": the copied and deleted files of the run, sorted, each
// in its kind's colour with its time stamps on indented detail rows beneath
// it, and the legend of the colours. A file and its detail rows are selected
// as one; several files may be selected. The context menu opens the selected
// files or shows their folders.

#include <string>
#include <vector>

#include "app/report/report_view.h"
#include "app/report/ui/control_group.h"
#include "app/report/ui/path_opener.h"
#include "common/ui/controls.h"
#include "common/ui/form.h"
#include "common/ui/popup_menu.h"
#include "common/ui/virtual_list_view.h"

namespace mv {

// One row of the list: a file (detail -1) or one of its detail lines.
struct ReportFileRow {
  std::size_t item = 0;
  int detail = -1;
};

class ReportFilesPage {
 public:
  ReportFilesPage(Form& form, PathOpener& opener);

  void SetVisible(bool visible) const { group_.SetVisible(visible); }
  void ApplyTexts(const LangStrings& strings);
  // Called once the controls exist.
  void SetUp();
  void Show(std::vector<ReportTreeItem> items);

  const std::vector<ReportTreeItem>& Items() const { return items_; }
  const std::vector<ReportFileRow>& Rows() const { return rows_; }
  // The files of the selected rows, each once, in list order.
  std::vector<std::size_t> SelectedItems() const;
  // "&Datei öffnen": every selected file that exists as a file.
  void OpenSelectedFiles();
  // "&Ordner anzeigen": the folder of every selected file whose folder exists.
  void ShowSelectedFolders();
  void ShowContextMenu(HWND owner, POINT screenPoint);

  Label heading;
  VirtualListView list;
  Label newSwatch, newLegend;
  Label changedSwatch, changedLegend;
  Label deletedSwatch, deletedLegend;
  PopupMenu menu;

 private:
  std::wstring RowText(int row) const;
  void LinkSelection(int first, int last, bool selected);
  // The rows of the file that row `row` belongs to: first and one past the last.
  std::pair<int, int> BlockOf(int row) const;

  PathOpener& opener_;
  ControlGroup group_;
  std::vector<ReportTreeItem> items_;
  std::vector<ReportFileRow> rows_;
  bool linking_ = false;
};

}  // namespace mv

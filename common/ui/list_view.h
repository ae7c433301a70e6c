#pragma once
// A report list with column headings, row selection and, when asked for,
// check boxes. Column headings are translated ("Name_ColumnCaption[i]");
// column widths are given at 96 DPI and follow the window's DPI.

#include <functional>
#include <string>
#include <vector>

#include "common/ui/control.h"

namespace mv {

enum class ListChecks { None, CheckBoxes };
enum class ListSelection { Single, Multiple };

class ListView : public Control {
 public:
  ListView(Form& form, ControlSpec setup, ListChecks checks, ListSelection selection)
      : Control(form, std::move(setup)), checks_(checks), selection_(selection) {}
  bool Create(HWND parent) override;

  // Adds a column; `designWidth` at 96 DPI. Returns its index.
  int AddColumn(const std::wstring& caption, int designWidth);
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  std::wstring ColumnCaption(int column) const;
  void SetColumnCaption(int column, const std::wstring& caption);
  // The column's width in pixels as the user left it.
  int ColumnWidth(int column) const;
  void SetColumnWidth(int column, int widthPx);

  // Adds a row at the end with its first column's text; returns its index.
  int AddItem(const std::wstring& text);
  void SetItemText(int item, int column, const std::wstring& text);
  std::wstring ItemText(int item, int column) const;
  int ItemCount() const;
  void Clear();
  bool IsChecked(int item) const;
  void SetChecked(int item, bool checked);
  // The selected rows in list order.
  std::vector<int> SelectedItems() const;
  void Select(int item);

  // A row's check box changed (by the user or the program).
  std::function<void(int item, bool checked)> onCheckChanged;
  std::function<void()> onSelectionChanged;
  std::function<void(int item)> onDoubleClick;
  std::function<void(int column)> onColumnClick;

  LRESULT OnNotify(const NMHDR& header) override;
  void OnDpiChanged(int dpi) override;

 protected:
  bool ShowsCaption() const override { return false; }
  void CollectListTexts(std::vector<WindowText>& texts) override;

 private:
  void OnItemChanged(const NMLISTVIEW& change);

  ListChecks checks_;
  ListSelection selection_;
  std::vector<int> columns_;  // design widths
};

}  // namespace mv

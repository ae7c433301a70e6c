#pragma once
// A report list whose rows the program does not hand over one by one: the
// list asks for the texts, check boxes and colours of the rows it draws, so a
// hundred thousand rows fill at once and scroll without delay. The program
// keeps the check states; a click on a row's check box (or Space on the
// focused row) is reported, and the program redraws the row after changing
// its state. ListView's functions that add rows or set their texts and check
// boxes do not apply here; reading texts and selections does.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/list_view.h"

namespace mv {

enum class RowCheck { None, Unchecked, Checked };

struct RowColors {
  COLORREF text;
  COLORREF background;
};

class VirtualListView : public ListView {
 public:
  VirtualListView(Form& form, ControlSpec setup, ListChecks checks)
      : ListView(form, std::move(setup), checks, ListSelection::Multiple), checks_(checks) {}
  bool Create(HWND parent) override;

  // The number of rows; clears the selection.
  void SetRowCount(int rows);
  // Draws the rows first..last again after their data changed.
  void RedrawRows(int first, int last);
  bool IsRowSelected(int row) const;
  void SetRowSelected(int row, bool selected);

  // What the list shows, asked for the rows it draws.
  std::function<std::wstring(int row, int column)> textOf;
  std::function<RowCheck(int row)> checkOf;
  // Rows without own colours keep the list's.
  std::function<std::optional<RowColors>(int row)> colorsOf;
  // The user toggled the check box of a row that has one.
  std::function<void(int row)> onCheckToggled;
  // Rows first..last (first -1: all rows) became selected or deselected,
  // by the user or the program.
  std::function<void(int first, int last, bool selected)> onRowSelection;

  LRESULT OnNotify(const NMHDR& header) override;

 private:
  void FillDisplayInfo(LVITEMW& item);
  LRESULT CustomDraw(NMLVCUSTOMDRAW& draw);
  void ToggleAt(POINT clientPoint);
  void ToggleRow(int row);

  ListChecks checks_;
  std::wstring textBuffer_;
};

}  // namespace mv

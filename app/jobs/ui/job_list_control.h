#pragma once
// ListViewJobs: the grouped job list, drawn by ourselves so that its groups
// show and collapse everywhere (the system list view draws no groups on some
// platforms). A header row with the three columns (resizable, a click sorts),
// then per group a header that a click collapses or expands, and per job a
// row: the caption in bold, the status text, the last run with its outcome
// icon. Multiple selection with Ctrl and Shift; the keys Up, Down, Delete and
// the context-menu key work as in a list.
//
// The control draws a JobListModel it does not own; after changing the model
// the program calls Refresh.

#include <functional>
#include <optional>

#include "app/jobs/job_list_model.h"
#include "app/jobs/ui/job_icons.h"
#include "common/ui/control.h"
#include "common/ui/gdi.h"

namespace mv {

inline constexpr int kJobListColumnCount = 3;

class JobListControl : public Control {
 public:
  JobListControl(Form& form, ControlSpec setup, JobListModel& model) : Control(form, std::move(setup)), model_(model) {}
  ~JobListControl() override;
  bool Create(HWND parent) override;

  // The model changed: rows, scroll range and picture follow.
  void Refresh();
  std::wstring ColumnCaption(int column) const;
  void SetColumnCaption(int column, const std::wstring& caption);
  int ColumnWidth(int column) const;
  void SetColumnWidth(int column, int widthPx);

  // Height of a row and of a group header in pixels, and the top of the
  // first row (below the column header), for the window's DPI.
  int RowHeightPx() const;
  int GroupHeightPx() const;
  int FirstRowTopPx() const;
  // The row under a client point, as Rows() lists them.
  std::optional<JobListRow> RowAt(POINT clientPoint) const;

  std::function<void()> onSelectionChanged;
  std::function<void(std::size_t group)> onGroupToggled;
  std::function<void(std::size_t entry)> onDoubleClick;
  std::function<void(int column)> onColumnClick;
  std::function<void()> onDeleteKey;
  // The context menu is wanted at this screen point.
  std::function<void(POINT screenPoint)> onContextMenu;
  // The mouse moved onto another entry, or off every entry (nothing).
  std::function<void(std::optional<std::size_t> entry)> onHoverEntry;

  void OnDpiChanged(int dpi) override;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool ShowsCaption() const override { return false; }
  void CollectListTexts(std::vector<WindowText>& texts) override;

 private:
  int HeaderHeightPx() const;
  int RowTopPx(std::size_t rowIndex) const;
  int ContentHeightPx() const;
  void LayoutHeader();
  void UpdateScrollBar();
  void ScrollTo(int offsetPx);
  void Paint(HDC dc, const RECT& client);
  void PaintGroup(HDC dc, const RECT& row, const JobListGroup& group) const;
  void PaintEntry(HDC dc, const RECT& row, const JobListEntry& entry) const;
  void OnLeftDown(POINT at, WPARAM keys);
  void OnContextMenu(LPARAM screenPoint);
  void OnKey(WPARAM key);
  void OnMouseMove(POINT at);
  void SetHover(std::optional<std::size_t> entry);
  void MoveFocus(int delta);
  void EnsureVisible(std::size_t rowIndex);
  void MakeFonts();

  JobListModel& model_;
  std::vector<JobListRow> rows_;
  HWND header_ = nullptr;
  int columnDesignWidths_[kJobListColumnCount] = {300, 300, 300};
  std::wstring captions_[kJobListColumnCount] = {L"Auftragsname", L"N\u00E4chste Durchf\u00FChrung",
                                                 L"Letzte Durchf\u00FChrung"};
  int scrollPx_ = 0;
  std::optional<std::size_t> anchorEntry_;
  std::optional<std::size_t> hoverEntry_;
  bool trackingLeave_ = false;
  HFONT font_ = nullptr;  // the form's
  UniqueFont boldFont_;
  OutcomeIcons outcomeIcons_;
  UniqueIcon jobIcons_[2];
};

}  // namespace mv

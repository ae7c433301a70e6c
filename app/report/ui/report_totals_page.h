#pragma once
// The page "Report": when the run ended, and per folder its path (shortened
// with an ellipsis in the middle to the label's width) and its four counts.

#include <string>
#include <vector>

#include "app/report/report_view.h"
#include "app/report/ui/control_group.h"
#include "common/ui/controls.h"
#include "common/ui/form.h"
#include "common/ui/heading_label.h"

namespace mv {

// One count of a folder: its caption and its value.
struct CountRow {
  CountRow(Form& form, const std::wstring& name, int left, int top, const wchar_t* caption);
  Label caption;
  Label value;
};

// The captions and values of one folder's column.
struct FolderTotals {
  FolderTotals(Form& form, int left, const wchar_t* suffix, const wchar_t* caption);
  std::vector<Control*> Controls();
  // Moves the column to `leftPx` (client pixels) and makes its heading and
  // path `widthPx` wide.
  void PlaceColumn(int leftPx, int widthPx);

  HeadingLabel caption;
  Label path;
  Label files;
  CountRow compared;
  CountRow toUpdate;
  CountRow succeeded;
  CountRow deleted;
};

class ReportTotalsPage {
 public:
  explicit ReportTotalsPage(Form& form);

  void SetVisible(bool visible) const { group_.SetVisible(visible); }
  void ApplyTexts(const LangStrings& strings);
  // The values of `report`; its folders are fitted to their labels.
  void Show(const ReadReport& report, NumberFormat& numbers);
  // Both folder labels show `text` instead of a path (the window colours them).
  void ShowFailure(const std::wstring& text);
  // Spreads the two columns over the window's width (folder 2 from the
  // middle on) and shortens the folder paths again for their new width.
  void Spread(int clientWidthPx, int dpi);

  Label endTime;
  FolderTotals folder1;
  FolderTotals folder2;

 private:
  void FitFolders();

  ControlGroup group_;
  std::wstring folder1Path_, folder2Path_;
  bool failed_ = false;
};

}  // namespace mv

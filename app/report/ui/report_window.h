#pragma once
// The report viewer's window: borderless, with a bar at the top that holds
// the title strip, the save and the close button, and below it four pages
// on tabs ("Report", "Protokoll", "Warnungen", "Info"), of which exactly one
// is shown. It shows one report file, read once; it saves a copy of that
// file, prints the warnings, adds the failed files to the job's exclude
// filter and opens listed files and folders, each through a seam. Its size
// and position are stored in the registry when it closes.

#include <functional>
#include <string>

#include "app/report/report_view.h"
#include "app/report/ui/path_opener.h"
#include "app/report/ui/report_files_page.h"
#include "app/report/ui/report_info_page.h"
#include "app/report/ui/report_totals_page.h"
#include "app/report/ui/report_warnings_page.h"
#include "app/report/ui/viewer_prompts.h"
#include "app/report/warnings_printer.h"
#include "common/ui/borderless_form.h"
#include "common/ui/flat_button.h"
#include "common/ui/heading_label.h"
#include "common/ui/tab_control.h"

namespace mv {

// The window class other programs (and tests) find the viewer by.
inline constexpr wchar_t kReportWindowClass[] = L"MirrovanticaReport";

enum class ReportPage { Totals = 0, Files = 1, Warnings = 2, Info = 3 };

// What the window works with; all must outlive it.
struct ReportWindowServices {
  Registry& registry;
  const LangStrings& strings;
  NumberFormat& numbers;
  ViewerPrompts& prompts;
  PathOpener& opener;
  WarningsPrinter& printer;
};

class ReportWindow : public BorderlessForm {
 public:
  explicit ReportWindow(ReportWindowServices services);
  ~ReportWindow() override;

  // Creates the window hidden with the totals page shown; false on failure.
  bool Create();

  // Size and position from the registry; without the program key the
  // window keeps its design size (its minimum) and is centred.
  void RestorePlacement();
  // Shows the window, moved fully onto the work area of its monitor.
  void ShowOnScreen();
  // Stores the window's size and position.
  void SavePlacement();

  // Reads and shows the report file. A missing file shows Str111 in both
  // folder labels, a file that cannot be read or read completely Str110;
  // what was read stays shown.
  void ShowReportFile(const std::wstring& path);
  void ShowReport(const ReadReport& report);
  const std::wstring& ReportFile() const { return reportFile_; }
  // Whether the folder labels show a failure (in red).
  bool ShowsFailure() const { return failed_; }

  void SelectPage(ReportPage page);
  ReportPage CurrentPage() const { return current_; }

  // The commands of the buttons.
  void ExcludeFailedFiles();
  void PrintWarnings();
  void SaveCopy();

  // After the window was closed (close button or the system's close); the
  // placement is stored by then. The program ends its message loop here.
  std::function<void()> onClosed;

  // The controls; public so that tests reach them.
  HeadingLabel title;
  FlatButton save;
  FlatButton close;
  TabControl tabs;
  ReportTotalsPage totals;
  ReportFilesPage files;
  ReportWarningsPage warnings;
  ReportInfoPage info;

 protected:
  void OnCreated() override;
  void PaintBackground(HDC dc, const RECT& client) override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void ShowFailure(Msg message);
  void SetTitle(const std::wstring& text);
  std::optional<LRESULT> ColourLabel(HDC dc, HWND label);
  void OnClose();

  ReportWindowServices services_;
  ReportPage current_ = ReportPage::Totals;
  std::wstring reportFile_;
  ReadReport report_;
  bool failed_ = false;
  UniqueBrush backgroundBrush_;
  UniqueBrush barBrush_;
  UniqueBrush newBrush_, changedBrush_, deletedBrush_;
};

}  // namespace mv

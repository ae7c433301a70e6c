/*
 * Runs the borderless report viewer: a bar with the title, save and close buttons, a tab strip and
 * four pages that share the client area. OnCreated adds the tabs, applies texts, wires the
 * handlers and shows the Totals page. ShowReportFile reads and parses a report and fills every
 * page through ShowReport; on failure failed_ is set and the message replaces the folder paths on
 * the Totals page, which ColourLabel then paints red. The placement is saved on close and read
 * back by RestorePlacement, and the window owns the brushes it returns for WM_CTLCOLORSTATIC.
 */
#include "app/report/ui/report_window.h"

#include <algorithm>

#include "app/report/report_file_bytes_win.h"
#include "app/report/ui/message_caption.h"
#include "app/report/ui/report_layout.h"
#include "common/file_exists_win.h"
#include "common/ui/theme.h"

namespace mv {

namespace {

using namespace report_layout;

constexpr COLORREF kFailureText = RGB(0xFF, 0x00, 0x00);
constexpr int kCloseWidth = 48;
constexpr int kSaveWidth = 170;

// Bar buttons fill the bar's full height and stay at the right edge.
ControlSpec BarButton(const wchar_t* name, int left, int width, const wchar_t* caption) {
  return {.name = name, .design = {left, 0, width, kBarHeight}, .text = caption, .anchors = Anchors::TopRight,
          .textSource = TextSource::Program};
}

}  // namespace

// The title's width leaves room for the save and close buttons and 40 px more. The swatch brushes
// use the same ColourOf kinds as the file list's rows, so the legend matches the list.
ReportWindow::ReportWindow(ReportWindowServices services)
    : BorderlessForm(L"FormMain", kWindow, kWindow, Resizable::Yes),
      title(*this, {.name = L"LabelTitle", .design = {kMargin, 8, kWindow.width - kSaveWidth - kCloseWidth - 40, 24},
                    .text = kReportViewerTitle, .anchors = Anchors::TopLeftRight,
                    .textSource = TextSource::Program}),
      save(*this, BarButton(L"ButtonSave", kWindow.width - kCloseWidth - kSaveWidth, kSaveWidth, L"Report speichern"),
           FlatButtonKind::Menu),
      close(*this, BarButton(L"ButtonClose", kWindow.width - kCloseWidth, kCloseWidth, L"\u00D7"),
            FlatButtonKind::Menu),
      tabs(*this, {.name = L"PageControl", .design = kTabs, .anchors = Anchors::TopLeftRight,
                   .textSource = TextSource::Program}),
      totals(*this),
      files(*this, services.opener),
      warnings(*this),
      info(*this),
      services_(services),
      backgroundBrush_(CreateSolidBrush(theme::kBackground)),
      barBrush_(CreateSolidBrush(theme::kBar)),
      newBrush_(CreateSolidBrush(ColourOf(ReportEntryKind::NewFile))),
      changedBrush_(CreateSolidBrush(ColourOf(ReportEntryKind::UpdatedFile))),
      deletedBrush_(CreateSolidBrush(ColourOf(ReportEntryKind::Deletion))) {}

// The window is destroyed here, before its controls and brushes are.
ReportWindow::~ReportWindow() { DestroyForm(); }

bool ReportWindow::Create() { return BorderlessForm::Create(kReportViewerTitle, nullptr, kReportWindowClass); }

// The tabs are added in the order of ReportPage, because onTabChanged casts the tab index straight
// to that enum. SetUp runs here, once the controls exist.
void ReportWindow::OnCreated() {
  const LangStrings& strings = services_.strings;
  tabs.AddTab(MessageOr(strings, Msg::ReportTab, L"Report"));
  tabs.AddTab(MessageOr(strings, Msg::FileListTab, L"Protokoll"));
  tabs.AddTab(MessageOr(strings, Msg::WarningsTab, L"Warnungen"));
  tabs.AddTab(MessageOr(strings, Msg::InfoTab, L"Info"));
  totals.ApplyTexts(strings);
  files.ApplyTexts(strings);
  files.SetUp();
  warnings.ApplyTexts(strings);
  info.ApplyTexts(strings);
  SetCaptionFrom(save, strings, Msg::SaveReport);
  save.SetHint(save.Text());
  tabs.onTabChanged = [this](int index) { SelectPage(static_cast<ReportPage>(index)); };
  save.onClick = [this] { SaveCopy(); };
  close.onClick = [this] { OnClose(); };
  warnings.exclude.onClick = [this] { ExcludeFailedFiles(); };
  warnings.print.onClick = [this] { PrintWarnings(); };
  SelectPage(ReportPage::Totals);
}

// --- placement ---------------------------------------------------------------

void ReportWindow::RestorePlacement() {
  // The stored width, height and position are each optional; only the key's absence returns early.
  const ViewerPlacement stored = LoadViewerPlacement(services_.registry);
  // Without the key the client area would be 457 x 341, below the minimum
  // size, so the window keeps its design size, which is the minimum.
  if (!stored.keyExists) {
    CenterOnScreen();
    return;
  }
  RECT window{};
  GetWindowRect(Handle(), &window);
  // Stored sizes smaller than the DPI-scaled design size are raised to it, and a missing size
  // keeps the present one.
  const PixelSize minimum = ScaleForDpi(kWindow, Dpi());
  const int width = std::max(stored.width.value_or(window.right - window.left), minimum.width);
  const int height = std::max(stored.height.value_or(window.bottom - window.top), minimum.height);
  // The size is set first; the position follows only when both left and top were stored, otherwise
  // the window is centred.
  SetWindowPos(Handle(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (stored.left && stored.top) {
    SetWindowPos(Handle(), nullptr, *stored.left, *stored.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    CenterOnScreen();
  }
}

void ReportWindow::ShowOnScreen() {
  // The window is moved onto the screen before it is shown.
  MoveOntoScreen();
  Show(SW_SHOW);
  SetForegroundWindow(Handle());
}

// Stores the outer window rectangle in screen coordinates, the values RestorePlacement reads.
void ReportWindow::SavePlacement() {
  RECT window{};
  GetWindowRect(Handle(), &window);
  SaveViewerPlacement(services_.registry, window.right - window.left, window.bottom - window.top, window.left,
                      window.top);
}

// --- the report --------------------------------------------------------------

void ReportWindow::ShowReportFile(const std::wstring& path) {
  // The path is kept even when reading fails, and SaveCopy later copies from it.
  reportFile_ = path;
  if (!FileExists(path)) {
    ShowFailure(Msg::ReportFileNotFound);
    return;
  }
  const std::optional<std::string> bytes = ReadReportFileBytes(path);
  if (!bytes) {
    ShowFailure(Msg::ErrorReadingReport);
    return;
  }
  const ReadReport report = ReadReportBytes(*bytes);
  ShowReport(report);
  // An incomplete report is still shown, and then the failure is marked on top of it.
  if (!report.complete) ShowFailure(Msg::ErrorReadingReport);
}

// The report is kept for the exclude and print commands.
void ReportWindow::ShowReport(const ReadReport& report) {
  report_ = report;
  const LangStrings& strings = services_.strings;
  totals.Show(report, services_.numbers);
  files.Show(ReportTreeItems(report.entries, strings));
  warnings.Show(report.warnings);
  // Exclusion is offered only when the report lists failed files.
  warnings.exclude.SetEnabled(!report.failedFiles.empty());
  tabs.SetTabText(static_cast<int>(ReportPage::Warnings), WarningsTabCaption(report.warnings.size(), strings));
  info.Show(report, strings);
  SetTitle(report.jobName && !report.jobName->empty() ? kReportViewerTitle + std::wstring(L" - ") + *report.jobName
                                                      : kReportViewerTitle);
}

// Earlier values stay on the pages; only the folder path labels change.
void ReportWindow::ShowFailure(Msg message) {
  failed_ = true;
  totals.ShowFailure(services_.strings.Str(message));
}

void ReportWindow::SetTitle(const std::wstring& text) {
  SetText(text);
  title.SetText(text);
}

// --- pages -------------------------------------------------------------------

void ReportWindow::SelectPage(ReportPage page) {
  current_ = page;
  tabs.SelectTab(static_cast<int>(page));
  totals.SetVisible(page == ReportPage::Totals);
  files.SetVisible(page == ReportPage::Files);
  warnings.SetVisible(page == ReportPage::Warnings);
  info.SetVisible(page == ReportPage::Info);
}

// --- commands ----------------------------------------------------------------

void ReportWindow::ExcludeFailedFiles() {
  // The button is disabled after one attempt, written or not, so one report's failed files are
  // added only once. An absent job name is passed as an empty string.
  if (!warnings.exclude.IsEnabled()) return;
  const bool written = AddFailedFilesToExclude(services_.registry, report_.jobName.value_or(L""), report_.folder1,
                                               report_.folder2, report_.failedFiles);
  warnings.exclude.SetEnabled(false);
  if (written) services_.prompts.ShowMessage(Handle(), services_.strings.Str(Msg::FailedFilesExcluded));
}

void ReportWindow::PrintWarnings() {
  services_.printer.Print(MessageOr(services_.strings, Msg::WarningsPrintTitle, L"Mirrovantica - Warnungen"),
                          report_.warnings);
}

void ReportWindow::SaveCopy() {
  const std::optional<std::wstring> target =
      services_.prompts.ChooseSavePath(Handle(), MessageOr(services_.strings, Msg::SaveReport, L"Report speichern"));
  if (!target) return;
  // FALSE lets CopyFileW overwrite an existing target; the result is reported either way.
  const bool copied = CopyFileW(reportFile_.c_str(), target->c_str(), FALSE) != FALSE;
  services_.prompts.ShowMessage(Handle(),
                                services_.strings.Str(copied ? Msg::ReportSaved : Msg::ReportNotSaved));
}

// The window is hidden, not destroyed, after its placement is saved; onClosed, when set, is called
// last.
void ReportWindow::OnClose() {
  SavePlacement();
  ShowWindow(Handle(), SW_HIDE);
  if (onClosed) onClosed();
}

// --- messages ----------------------------------------------------------------

void ReportWindow::PaintBackground(HDC dc, const RECT& client) {
  // The bar's height is scaled to the present DPI.
  BorderlessForm::PaintBackground(dc, client);
  RECT bar{client.left, client.top, client.right, client.top + ScaleForDpi(kBarHeight, Dpi())};
  FillRect(dc, &bar, barBrush_.Get());
  // A thin edge so that the borderless window stands apart from what lies behind it.
  UniqueBrush edge(CreateSolidBrush(theme::kDisabledFill));
  FrameRect(dc, &client, edge.Get());
}

// Swatches get only their brush, the title gets the bar's colours, and the folder path labels turn
// red only after a failure. Every other label returns nullopt and gets the default handling.
std::optional<LRESULT> ReportWindow::ColourLabel(HDC dc, HWND label) {
  const std::pair<const Label*, HBRUSH> swatches[] = {{&files.newSwatch, newBrush_.Get()},
                                                      {&files.changedSwatch, changedBrush_.Get()},
                                                      {&files.deletedSwatch, deletedBrush_.Get()}};
  for (const auto& [swatch, brush] : swatches) {
    if (swatch->Handle() == label) return reinterpret_cast<LRESULT>(brush);
  }
  if (label == title.Handle()) {
    SetTextColor(dc, theme::kText);
    SetBkColor(dc, theme::kBar);
    return reinterpret_cast<LRESULT>(barBrush_.Get());
  }
  if (failed_ && (label == totals.folder1.path.Handle() || label == totals.folder2.path.Handle())) {
    SetTextColor(dc, kFailureText);
    SetBkColor(dc, theme::kBackground);
    return reinterpret_cast<LRESULT>(backgroundBrush_.Get());
  }
  return std::nullopt;
}

LRESULT ReportWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CTLCOLORSTATIC:
      if (const std::optional<LRESULT> brush = ColourLabel(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam))) {
        return *brush;
      }
      break;
    case WM_CONTEXTMENU:
      if (reinterpret_cast<HWND>(wParam) == files.list.Handle()) {
        // The coordinates are read as signed shorts so that positions left of or above the primary
        // screen stay negative, and (-1, -1) from the keyboard reaches ShowContextMenu unchanged.
        files.ShowContextMenu(Handle(), {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
      }
      break;
    case WM_CLOSE:
      // Returning 0 keeps the message from the default handling; OnClose only hides the window.
      OnClose();
      return 0;
    case WM_ENTERSIZEMOVE:
    case WM_EXITSIZEMOVE: {
      // Drawn double-buffered while the user drags an edge, so that the
      // pages do not flicker as they follow.
      const LONG_PTR exStyle = GetWindowLongPtrW(Handle(), GWL_EXSTYLE);
      // WS_EX_COMPOSITED is set when a move or resize starts and removed when it ends.
      SetWindowLongPtrW(Handle(), GWL_EXSTYLE,
                        message == WM_ENTERSIZEMOVE ? exStyle | WS_EX_COMPOSITED : exStyle & ~WS_EX_COMPOSITED);
      break;
    }
    case WM_SIZE: {
      // The base class handles the resize first; then the Totals columns are spread over the new
      // client width, the low word of lParam.
      const LRESULT result = BorderlessForm::OnMessage(message, wParam, lParam);
      totals.Spread(LOWORD(lParam), Dpi());
      return result;
    }
  }
  return BorderlessForm::OnMessage(message, wParam, lParam);
}

}  // namespace mv

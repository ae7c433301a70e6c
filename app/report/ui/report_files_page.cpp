/*
 * Flattens the report's files into one list of rows and shows them in a virtual list view. Each
 * file becomes one file row followed by one row per detail line, kept in rows_. Show rebuilds
 * rows_ and sets the row count, and the list then asks for each row's text and colours through the
 * callbacks installed by SetUp, so SetUp must run before Show. When the list reports a selection
 * change, LinkSelection widens it to the whole block of the file concerned. The two menu commands
 * map the selected rows back to distinct files and pass existing files or folders to the
 * PathOpener.
 */
#include "app/report/ui/report_files_page.h"

#include "app/report/ui/message_caption.h"
#include "app/report/ui/report_layout.h"
#include "common/file_exists_win.h"
#include "common/ui/theme.h"

namespace mv {

namespace {

using namespace report_layout;

// The list starts 26 px below the page top, just under the 20-px heading.
constexpr int kListTop = kPageTop + 26;
constexpr int kLegendTop = kPageBottom - 20;
// Leaves a 10-px gap between the list's bottom and the legend row.
constexpr int kListHeight = kLegendTop - 10 - kListTop;
constexpr int kSwatchSize = 14;
// Detail rows get this prefix so that they appear indented beneath their file row.
constexpr wchar_t kDetailIndent[] = L"      ";

// The swatch is 14 px square and lies 3 px lower than its legend so that it sits centred in the
// 20-px legend row: (20 - 14) / 2 = 3.
ControlSpec Swatch(const wchar_t* name, int left) {
  return {.name = name, .design = {left, kLegendTop + 3, kSwatchSize, kSwatchSize}, .anchors = Anchors::BottomLeft,
          .textSource = TextSource::Program};
}

// The legend text starts 6 px right of its swatch; for a swatch at kMargin the text begins at
// kMargin + 20.
ControlSpec Legend(const wchar_t* name, int left, const wchar_t* text) {
  return {.name = name, .design = {left + kSwatchSize + 6, kLegendTop, 150, 20}, .text = text,
          .anchors = Anchors::BottomLeft};
}

bool FolderExists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  // True only when the attributes can be read and carry the directory flag, so a plain file of
  // that name gives false.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The folder part of a file's path, with its backslash ("C:\" for a file at the root).
std::wstring FolderOf(const std::wstring& path) {
  // For "C:\a\b.txt" the result is "C:\a\"; a path with no backslash gives an empty string, which
  // ShowSelectedFolders skips.
  const std::size_t slash = path.rfind(L'\\');
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

}  // namespace

ReportFilesPage::ReportFilesPage(Form& form, PathOpener& opener)
    : heading(form, {.name = L"LabelFilesHeading", .design = {kMargin, kPageTop, kPageWidth, 20},
                     .text = L"Folgende Dateien wurden aktualisiert:", .anchors = Anchors::TopLeftRight}),
      list(form, {.name = L"TreeFiles", .design = {kMargin, kListTop, kPageWidth, kListHeight}, .anchors = Anchors::All},
           ListChecks::None),
      newSwatch(form, Swatch(L"ShapeNew", kMargin)),
      newLegend(form, Legend(L"LabelLegendNew", kMargin, L"neu erstellt")),
      changedSwatch(form, Swatch(L"ShapeChanged", kMargin + 180)),
      changedLegend(form, Legend(L"LabelLegendChanged", kMargin + 180, L"aktualisiert")),
      deletedSwatch(form, Swatch(L"ShapeDeleted", kMargin + 360)),
      deletedLegend(form, Legend(L"LabelLegendDeleted", kMargin + 360, L"gel\u00F6scht")),
      menu({{.name = L"ItemOpenFile", .caption = L"&Datei \u00F6ffnen", .onClick = [this] { OpenSelectedFiles(); }},
            {.name = L"ItemShowFolder", .caption = L"&Ordner anzeigen",
             .onClick = [this] { ShowSelectedFolders(); }}}),
      opener_(opener) {
  // The group holds the controls that SetVisible shows and hides together; the popup menu is not
  // among them.
  group_.Add({&heading, &list, &newSwatch, &newLegend, &changedSwatch, &changedLegend, &deletedSwatch,
              &deletedLegend});
}

// The menu items use MessageOr with their current caption as fallback, so a missing message keeps
// the German caption set in the constructor.
void ReportFilesPage::ApplyTexts(const LangStrings& strings) {
  SetCaptionFrom(heading, strings, Msg::FollowingFilesUpdated);
  SetCaptionFrom(newLegend, strings, Msg::LegendNewlyCreated);
  SetCaptionFrom(changedLegend, strings, Msg::LegendUpdated);
  SetCaptionFrom(deletedLegend, strings, Msg::LegendDeleted);
  MenuItem& open = *menu.Find(L"ItemOpenFile");
  open.caption = MessageOr(strings, Msg::OpenFileItem, open.caption);
  MenuItem& show = *menu.Find(L"ItemShowFolder");
  show.caption = MessageOr(strings, Msg::ShowFolderItem, show.caption);
}

void ReportFilesPage::SetUp() {
  // One column, without a header, carries all the row text.
  list.AddColumn(L"", kPageWidth - 24);
  // The list has no heading: its one column is the tree's text.
  SetWindowLongPtrW(list.Handle(), GWL_STYLE, GetWindowLongPtrW(list.Handle(), GWL_STYLE) | LVS_NOCOLUMNHEADER);
  // The list and its text share one background so that the coloured rows sit on a uniform surface.
  ListView_SetBkColor(list.Handle(), kFileTreeBackground);
  ListView_SetTextBkColor(list.Handle(), kFileTreeBackground);
  // The column index is ignored because the list has only one column.
  list.textOf = [this](int row, int) { return RowText(row); };
  // File rows take the colour of their kind and detail rows the theme's text colour; rows outside
  // rows_ return nullopt.
  list.colorsOf = [this](int row) -> std::optional<RowColors> {
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return std::nullopt;
    const ReportFileRow& r = rows_[static_cast<std::size_t>(row)];
    const COLORREF text = r.detail < 0 ? ColourOf(items_[r.item].kind) : theme::kText;
    return RowColors{text, kFileTreeBackground};
  };
  // Every selection change reported by the list is passed on to LinkSelection.
  list.onRowSelection = [this](int first, int last, bool selected) { LinkSelection(first, last, selected); };
}

// For items A with two details and B with none, rows_ becomes (0,-1), (0,0), (0,1), (1,-1): four
// rows.
void ReportFilesPage::Show(std::vector<ReportTreeItem> items) {
  items_ = std::move(items);
  rows_.clear();
  for (std::size_t item = 0; item < items_.size(); ++item) {
    rows_.push_back({item, -1});
    for (std::size_t detail = 0; detail < items_[item].details.size(); ++detail) {
      rows_.push_back({item, static_cast<int>(detail)});
    }
  }
  // One redraw for the whole tree.
  SendMessageW(list.Handle(), WM_SETREDRAW, FALSE, 0);
  list.SetRowCount(static_cast<int>(rows_.size()));
  SendMessageW(list.Handle(), WM_SETREDRAW, TRUE, 0);
  // WM_SETREDRAW TRUE does not repaint by itself, so the list is invalidated to draw the new rows.
  InvalidateRect(list.Handle(), nullptr, TRUE);
}

std::wstring ReportFilesPage::RowText(int row) const {
  // A row outside rows_ gives an empty text.
  if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return L"";
  const ReportFileRow& r = rows_[static_cast<std::size_t>(row)];
  const ReportTreeItem& item = items_[r.item];
  return r.detail < 0 ? item.path : kDetailIndent + item.details[static_cast<std::size_t>(r.detail)];
}

// Walks back to the file row of the same item and ends one past its last detail; with the rows
// above, row 2 gives {0, 3}. The row must lie inside rows_.
std::pair<int, int> ReportFilesPage::BlockOf(int row) const {
  const std::size_t item = rows_[static_cast<std::size_t>(row)].item;
  int first = row;
  while (first > 0 && rows_[static_cast<std::size_t>(first - 1)].item == item) --first;
  return {first, first + 1 + static_cast<int>(items_[item].details.size())};
}

// Only the two ends of the reported range are widened, each to its file's block. A first of -1 or
// an empty list changes nothing, and linking_ makes any selection notification caused by the
// changes here return at once.
void ReportFilesPage::LinkSelection(int first, int last, bool selected) {
  // A change of all rows leaves every file alike with its details; a range
  // holds whole files except perhaps at its two ends.
  if (linking_ || first < 0 || rows_.empty()) return;
  linking_ = true;
  for (int end : {first, last}) {
    // An end at or beyond the row count has no block to widen.
    if (end >= static_cast<int>(rows_.size())) continue;
    const auto [blockFirst, blockEnd] = BlockOf(end);
    for (int row = blockFirst; row < blockEnd; ++row) {
      // Rows already in the wanted state are left alone.
      if (list.IsRowSelected(row) != selected) list.SetRowSelected(row, selected);
    }
  }
  linking_ = false;
}

// Consecutive rows of one file add that file only once, since each row is checked only against the
// last file added.
std::vector<std::size_t> ReportFilesPage::SelectedItems() const {
  std::vector<std::size_t> selected;
  for (int row : list.SelectedItems()) {
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) continue;
    const std::size_t item = rows_[static_cast<std::size_t>(row)].item;
    if (selected.empty() || selected.back() != item) selected.push_back(item);
  }
  return selected;
}

void ReportFilesPage::OpenSelectedFiles() {
  for (std::size_t item : SelectedItems()) {
    // Files that no longer exist are skipped without a message.
    if (FileExists(items_[item].path)) opener_.OpenPath(items_[item].path);
  }
}

void ReportFilesPage::ShowSelectedFolders() {
  for (std::size_t item : SelectedItems()) {
    const std::wstring folder = FolderOf(items_[item].path);
    // Nothing is opened when the path has no folder part or the folder is gone.
    if (!folder.empty() && FolderExists(folder)) opener_.OpenPath(folder);
  }
}

void ReportFilesPage::ShowContextMenu(HWND owner, POINT screenPoint) {
  // WM_CONTEXTMENU sends (-1, -1) when the menu is asked for from the keyboard rather than with
  // the mouse.
  if (screenPoint.x == -1 && screenPoint.y == -1) {
    // From the keyboard: at the list's top left corner.
    screenPoint = {0, 0};
    ClientToScreen(list.Handle(), &screenPoint);
  }
  menu.ShowAt(owner, screenPoint);
}

}  // namespace mv

/*
 * Lays out the Report page as two columns, one per folder, each a heading, a path, a "Dateien"
 * caption and four caption/value rows, plus the end time at the top right. Show keeps the full
 * folder paths and fits them to their labels; Spread moves and widens the columns for a new client
 * width and fits the paths again. After ShowFailure the path labels hold the failure text and
 * FitFolders stops overwriting them.
 */
#include "app/report/ui/report_totals_page.h"

#include <algorithm>

#include "app/report/ui/message_caption.h"
#include "app/report/ui/report_layout.h"
#include "common/ui/path_fit.h"

namespace mv {

namespace {

using namespace report_layout;

constexpr int kColumnWidth = 360;
constexpr int kColumnLeft = kMargin + 8;
constexpr int kColumnGap = 32;
// Of the 360-px column, 200 px go to the caption and 160 px to the count.
constexpr int kCaptionWidth = 200;
constexpr int kRowHeight = 20;
constexpr int kHeadingTop = kPageTop + 36;
// The counts begin 92 px below the heading, after the 26-px heading, the path at +32 and "Dateien"
// at +62.
constexpr int kFirstCountTop = kHeadingTop + 92;
constexpr int kRowStep = 26;

ControlSpec Caption(const std::wstring& name, int left, int top, int width, const wchar_t* text) {
  return {.name = name, .design = {left, top, width, kRowHeight}, .text = text};
}

ControlSpec Value(const std::wstring& name, int left, int top, int width, const wchar_t* text) {
  return {.name = name, .design = {left, top, width, kRowHeight}, .text = text, .textSource = TextSource::Program};
}

int CountTop(int row) { return kFirstCountTop + row * kRowStep; }

}  // namespace

// For name "Compared1" the labels become "LabelCompared1" and "LabelCompared1Count".
CountRow::CountRow(Form& form, const std::wstring& name, int left, int top, const wchar_t* captionText)
    : caption(form, Caption(L"Label" + name, left, top, kCaptionWidth, captionText)),
      value(form, Value(L"Label" + name + L"Count", left + kCaptionWidth, top, kColumnWidth - kCaptionWidth, L"0")) {}

// For suffix "1" the labels become "LabelDir1", "LabelPath1" and "LabelFiles1", and each count
// row's name carries the same suffix.
FolderTotals::FolderTotals(Form& form, int left, const wchar_t* suffix, const wchar_t* captionText)
    : caption(form, {.name = std::wstring(L"LabelDir") + suffix, .design = {left, kHeadingTop, kColumnWidth, 26},
                     .text = captionText}),
      path(form, Value(std::wstring(L"LabelPath") + suffix, left, kHeadingTop + 32, kColumnWidth, L"")),
      files(form, Caption(std::wstring(L"LabelFiles") + suffix, left, kHeadingTop + 62, kColumnWidth, L"Dateien")),
      compared(form, std::wstring(L"Compared") + suffix, left, CountTop(0), L"Verglichene Dateien:"),
      toUpdate(form, std::wstring(L"ToUpdate") + suffix, left, CountTop(1), L"Zu aktualisierende Dateien:"),
      succeeded(form, std::wstring(L"Succeeded") + suffix, left, CountTop(2), L"Erfolgreich aktualisiert:"),
      deleted(form, std::wstring(L"Deleted") + suffix, left, CountTop(3), L"Gel\u00F6schte Dateien:") {}

// All eleven controls of the column, used both to fill the page's group and to move the column.
std::vector<Control*> FolderTotals::Controls() {
  return {&caption,       &path,           &files,           &compared.caption, &compared.value, &toUpdate.caption,
          &toUpdate.value, &succeeded.caption, &succeeded.value, &deleted.caption, &deleted.value};
}

// Reads each control's present place in the parent's client coordinates and moves all of them by
// the caption's horizontal shift; only the heading and path take the new width, and the rest keep
// theirs. Without a parent nothing moves.
void FolderTotals::PlaceColumn(int leftPx, int widthPx) {
  const HWND parent = GetParent(caption.Handle());
  if (!parent) return;
  auto rectOf = [parent](const Control& control) {
    RECT r{};
    GetWindowRect(control.Handle(), &r);
    // The RECT is mapped as its two corner points from screen to the parent's client coordinates.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
  };
  // A caption now at 24 moved to leftPx 400 gives a shift of 376 for every control of the column.
  const int shift = leftPx - rectOf(caption).left;
  for (Control* control : Controls()) {
    const RECT r = rectOf(*control);
    const bool spans = control == &caption || control == &path;
    SetWindowPos(control->Handle(), nullptr, r.left + shift, r.top, spans ? widthPx : r.right - r.left,
                 r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// At design size folder 2 starts at 24 + 360 + 32 = 416.
ReportTotalsPage::ReportTotalsPage(Form& form)
    : endTime(form, {.name = L"LabelEndTime", .design = {kWindow.width - kMargin - 300, kPageTop, 300, kRowHeight},
                     .text = L"-", .anchors = Anchors::TopRight, .textSource = TextSource::Program}),
      folder1(form, kColumnLeft, L"1", L"Verzeichnis 1"),
      folder2(form, kColumnLeft + kColumnWidth + kColumnGap, L"2", L"Verzeichnis 2") {
  group_.Add({&endTime});
  for (Control* control : folder1.Controls()) group_.Add({control});
  for (Control* control : folder2.Controls()) group_.Add({control});
}

void ReportTotalsPage::ApplyTexts(const LangStrings& strings) {
  SetCaptionFrom(folder1.caption, strings, Msg::Folder1Caption);
  SetCaptionFrom(folder2.caption, strings, Msg::Folder2Caption);
  for (FolderTotals* folder : {&folder1, &folder2}) {
    SetCaptionFrom(folder->files, strings, Msg::FilesCaption);
    SetCaptionFrom(folder->compared.caption, strings, Msg::ComparedFiles);
    SetCaptionFrom(folder->toUpdate.caption, strings, Msg::FilesToUpdate);
    SetCaptionFrom(folder->succeeded.caption, strings, Msg::UpdatedSuccessfully);
    SetCaptionFrom(folder->deleted.caption, strings, Msg::DeletedFiles);
  }
}

// Only the end time keeps "-" when empty; every count is written on each call.
void ReportTotalsPage::Show(const ReadReport& report, NumberFormat& numbers) {
  if (!report.endTime.empty()) endTime.SetText(report.endTime);
  folder1Path_ = report.folder1;
  folder2Path_ = report.folder2;
  FitFolders();
  const RunCounters& c = report.counters;
  folder1.compared.value.SetText(DottedCount(c.Dir1Files));
  folder2.compared.value.SetText(DottedCount(c.Dir2Files));
  folder1.toUpdate.value.SetText(DottedCount(c.Dir1SyncFiles));
  folder2.toUpdate.value.SetText(DottedCount(c.Dir2SyncFiles));
  // The succeeded value is built from both the succeeded and the to-update count of the folder.
  folder1.succeeded.value.SetText(SucceededText(c.Dir1SucceededFiles, c.Dir1SyncFiles, numbers));
  folder2.succeeded.value.SetText(SucceededText(c.Dir2SucceededFiles, c.Dir2SyncFiles, numbers));
  folder1.deleted.value.SetText(DottedCount(c.Dir1DelFiles));
  folder2.deleted.value.SetText(DottedCount(c.Dir2DelFiles));
}

void ReportTotalsPage::ShowFailure(const std::wstring& text) {
  failed_ = true;
  folder1.path.SetText(text);
  folder2.path.SetText(text);
}

// At 96 DPI and an 800-px client: margin 24, gap 32, half = max((800 - 48 + 32) / 2, 360) = 392,
// so folder 1 starts at 24 and folder 2 at 416, each 360 wide. A 1000-px client gives half 492,
// widths of 460 and folder 2 at 516.
void ReportTotalsPage::Spread(int clientWidthPx, int dpi) {
  const int margin = ScaleForDpi(kColumnLeft, dpi);
  const int gap = ScaleForDpi(kColumnGap, dpi);
  const int half = std::max((clientWidthPx - 2 * margin + gap) / 2, ScaleForDpi(kColumnWidth, dpi));
  folder1.PlaceColumn(margin, half - gap);
  folder2.PlaceColumn(margin + half, half - gap);
  FitFolders();
}

void ReportTotalsPage::FitFolders() {
  // Once a failure is shown, its text stays in place of the paths.
  if (failed_) return;
  folder1.path.SetText(FitPathToControl(folder1.path.Handle(), folder1Path_));
  folder2.path.SetText(FitPathToControl(folder2.path.Handle(), folder2Path_));
}

}  // namespace mv

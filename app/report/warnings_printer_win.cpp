/*
 * Prints the warnings through the Win32 print stack. Print checks that a printer exists, lets the
 * user choose one in the print dialog and owns the device context it returns. PrintPrintout then
 * makes a normal and a bold font for that printer and measures the page area and line height.
 * LayOutPrintout splits the lines into pages, using widths measured with the normal font, and the
 * pages go out as one document. Each helper that selects a font into the context puts the previous
 * one back before it returns.
 */
#include "app/report/warnings_printer_win.h"

#include <commdlg.h>
#include <winspool.h>

#include <memory>
#include <type_traits>

#include "common/scope_guard.h"

namespace mv {

namespace {

constexpr int kTextPoints = 10;
constexpr int kPointsPerInch = 72;
// Margins inside the printable area, on every side.
constexpr double kMarginInches = 0.5;

// Owners of the printer's device context and of the fonts made for it.
struct DcDeleter {
  void operator()(HDC dc) const { DeleteDC(dc); }
};
struct GdiObjectDeleter {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
using UniquePrinterDc = std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter>;
using UniquePrintFont = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectDeleter>;

UniquePrintFont CreatePrintFont(HDC dc, int weight) {
  // The point size becomes device pixels through the printer's vertical resolution: at 600 dpi,
  // MulDiv(10, 600, 72) = 83. The height is negative, so it asks for the character height rather
  // than the cell height.
  const int height = -MulDiv(kTextPoints, GetDeviceCaps(dc, LOGPIXELSY), kPointsPerInch);
  return UniquePrintFont(CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                     DEFAULT_PITCH | FF_SWISS, L"Arial"));
}

// The printable area of the page less the margins, in device units.
RECT PageArea(HDC dc) {
  // Half an inch in device pixels on each axis, truncated (300 at 600 dpi); HORZRES and VERTRES
  // give the printable area's size, so the rectangle is measured from that area's corner.
  const int marginX = static_cast<int>(GetDeviceCaps(dc, LOGPIXELSX) * kMarginInches);
  const int marginY = static_cast<int>(GetDeviceCaps(dc, LOGPIXELSY) * kMarginInches);
  return RECT{marginX, marginY, GetDeviceCaps(dc, HORZRES) - marginX, GetDeviceCaps(dc, VERTRES) - marginY};
}

int LineHeight(HDC dc, HFONT font) {
  // The font is selected only to read its metrics, and the previous object is put back so the
  // context is left as it was.
  const HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  // External leading is added so that consecutive lines keep the font's recommended gap.
  return metrics.tmHeight + metrics.tmExternalLeading;
}

void DrawLine(HDC dc, int x, int y, const std::wstring& text) {
  TextOutW(dc, x, y, text.c_str(), static_cast<int>(text.size()));
}

bool PrintPages(HDC dc, const RECT& area, const std::wstring& title, const std::vector<PrintoutPage>& pages,
                int lineHeight, HFONT textFont, HFONT titleFont) {
  for (const PrintoutPage& page : pages) {
    // StartPage and EndPage return zero or less on failure; false here makes PrintPrintout abort
    // the whole document.
    if (StartPage(dc) <= 0) return false;
    DrawPrintoutPage(dc, area, title, page, lineHeight, textFont, titleFont);
    if (EndPage(dc) <= 0) return false;
  }
  return true;
}

}  // namespace

void DrawPrintoutPage(HDC dc, const RECT& area, const std::wstring& title, const PrintoutPage& page,
                      int lineHeightUnits, HFONT textFont, HFONT titleFont) {
  const HGDIOBJ previous = SelectObject(dc, titleFont);
  // Transparent black text with top alignment, so each y passed to DrawLine is the top of a line.
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  DrawLine(dc, area.left, area.top, title);
  SelectObject(dc, textFont);
  // The warnings start two lines below the title, leaving one blank line; with the gap and the
  // page number at the bottom this gives the kPrintoutFrameLines of 4.
  int y = area.top + 2 * lineHeightUnits;
  for (const std::wstring& line : page.lines) {
    DrawLine(dc, area.left, y, line);
    y += lineHeightUnits;
  }
  // Centred alignment makes x the middle of the area; the number sits one line height above the
  // bottom edge.
  SetTextAlign(dc, TA_CENTER | TA_TOP | TA_NOUPDATECP);
  DrawLine(dc, (area.left + area.right) / 2, area.bottom - lineHeightUnits, page.pageNumber);
  // Left alignment is set back so that text drawn later on this context is not centred.
  SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  SelectObject(dc, previous);
}

bool PrintPrintout(HDC printerDc, const std::wstring& title, const std::vector<std::wstring>& lines) {
  const UniquePrintFont textFont = CreatePrintFont(printerDc, FW_NORMAL);
  const UniquePrintFont titleFont = CreatePrintFont(printerDc, FW_BOLD);
  if (!textFont || !titleFont) return false;
  const RECT area = PageArea(printerDc);
  // The line height comes from the bold title font and serves the title, the warnings and the page
  // number alike.
  const int lineHeight = LineHeight(printerDc, titleFont.get());
  const HGDIOBJ previous = SelectObject(printerDc, textFont.get());
  // Widths are measured with the text font selected just above, which stays selected until layout
  // ends.
  const TextWidthOf widthOf = [printerDc](std::wstring_view text) {
    SIZE size{};
    GetTextExtentPoint32W(printerDc, text.data(), static_cast<int>(text.size()), &size);
    return static_cast<int>(size.cx);
  };
  // For example, a 4800 by 6000 pixel printable area with 300-pixel margins leaves 4200 by 5400;
  // at a 100-pixel line height that is 54 lines, 50 of them for warnings.
  const PrintoutPageSize pageSize{area.right - area.left, area.bottom - area.top, lineHeight};
  const std::vector<PrintoutPage> pages = LayOutPrintout(lines, pageSize, widthOf);
  SelectObject(printerDc, previous);

  DOCINFOW doc{};
  doc.cbSize = sizeof(doc);
  doc.lpszDocName = title.c_str();
  // The spooler shows the job under the title; a refused StartDoc has started nothing, so there is
  // nothing to abort.
  if (StartDocW(printerDc, &doc) <= 0) return false;
  // Once the document has started, a failing page aborts it so that no partial job remains.
  if (!PrintPages(printerDc, area, title, pages, lineHeight, textFont.get(), titleFont.get())) {
    AbortDoc(printerDc);
    return false;
  }
  return EndDoc(printerDc) > 0;
}

bool AnyPrinterInstalled() {
  // A first call with no buffer only reports how many bytes the list needs;
  // an empty list needs none.
  DWORD neededBytes = 0;
  DWORD count = 0;
  EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 4, nullptr, 0, &neededBytes, &count);
  // Any non-zero size means at least one printer entry exists; the return value and the count are
  // not read.
  return neededBytes > 0;
}

bool SystemWarningsPrinter::Print(const std::wstring& title, const std::vector<std::wstring>& lines) {
  // Without any printer the dialog would wait for a choice that does not exist.
  if (!AnyPrinterInstalled()) return false;
  PRINTDLGW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner_ ? owner_ : GetActiveWindow();
  // PD_NOWARNING: a missing default printer fails the dialog instead of
  // showing a message box of its own.
  dialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE | PD_NOWARNING;
  // PD_RETURNDC makes the dialog create a device context for the chosen printer in hDC; the guard
  // frees the settings handles the dialog allocates on every way out.
  const BOOL chosen = PrintDlgW(&dialog);
  const ScopeGuard freeSettings([&dialog] {
    if (dialog.hDevMode) GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames) GlobalFree(dialog.hDevNames);
  });
  // Wrapping the handle right away deletes it on every return, and a cancelled dialog leaves it
  // null.
  const UniquePrinterDc printerDc(dialog.hDC);
  // A cancelled dialog or one that succeeded without a device context returns false here.
  if (!chosen || !printerDc) return false;
  return PrintPrintout(printerDc.get(), title, lines);
}

}  // namespace mv

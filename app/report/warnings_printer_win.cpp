#include "app/report/warnings_printer_win.h"

#include <commdlg.h>
#include <winspool.h>

#include "common/handles_win.h"
#include "common/scope_guard.h"

namespace mv {

namespace {

constexpr int kTextPoints = 10;
constexpr int kPointsPerInch = 72;
// Margins inside the printable area: half an inch on every side.
constexpr int kMarginsPerInch = 2;

struct PrinterDcTraits {
  using Handle = HDC;
  static HDC Invalid() { return nullptr; }
  static void Close(HDC h) { DeleteDC(h); }
};

struct PrintFontTraits {
  using Handle = HFONT;
  static HFONT Invalid() { return nullptr; }
  static void Close(HFONT h) { DeleteObject(h); }
};

using UniquePrinterDc = UniqueHandle<PrinterDcTraits>;
using UniquePrintFont = UniqueHandle<PrintFontTraits>;

UniquePrintFont CreatePrintFont(HDC dc, int weight) {
  const int height = -MulDiv(kTextPoints, GetDeviceCaps(dc, LOGPIXELSY), kPointsPerInch);
  return UniquePrintFont(CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                     DEFAULT_PITCH | FF_SWISS, L"Arial"));
}

// The printable area of the page less the margins, in device units.
RECT PageArea(HDC dc) {
  const int marginX = GetDeviceCaps(dc, LOGPIXELSX) / kMarginsPerInch;
  const int marginY = GetDeviceCaps(dc, LOGPIXELSY) / kMarginsPerInch;
  return RECT{marginX, marginY, GetDeviceCaps(dc, HORZRES) - marginX, GetDeviceCaps(dc, VERTRES) - marginY};
}

int LineHeight(HDC dc, HFONT font) {
  const HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  return metrics.tmHeight + metrics.tmExternalLeading;
}

void DrawLine(HDC dc, int x, int y, const std::wstring& text) {
  TextOutW(dc, x, y, text.c_str(), static_cast<int>(text.size()));
}

bool PrintPages(HDC dc, const RECT& area, const std::wstring& title, const std::vector<PrintoutPage>& pages,
                int lineHeight, HFONT textFont, HFONT titleFont) {
  for (const PrintoutPage& page : pages) {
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
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  DrawLine(dc, area.left, area.top, title);
  SelectObject(dc, textFont);
  int y = area.top + 2 * lineHeightUnits;
  for (const std::wstring& line : page.lines) {
    DrawLine(dc, area.left, y, line);
    y += lineHeightUnits;
  }
  SetTextAlign(dc, TA_CENTER | TA_TOP | TA_NOUPDATECP);
  DrawLine(dc, (area.left + area.right) / 2, area.bottom - lineHeightUnits, page.pageNumber);
  SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  SelectObject(dc, previous);
}

bool PrintPrintout(HDC printerDc, const std::wstring& title, const std::vector<std::wstring>& lines) {
  const UniquePrintFont textFont = CreatePrintFont(printerDc, FW_NORMAL);
  const UniquePrintFont titleFont = CreatePrintFont(printerDc, FW_BOLD);
  if (!textFont || !titleFont) return false;
  const RECT area = PageArea(printerDc);
  const int lineHeight = LineHeight(printerDc, titleFont.Get());
  const HGDIOBJ previous = SelectObject(printerDc, textFont.Get());
  const TextWidthOf widthOf = [printerDc](std::wstring_view text) {
    SIZE size{};
    GetTextExtentPoint32W(printerDc, text.data(), static_cast<int>(text.size()), &size);
    return static_cast<int>(size.cx);
  };
  const PrintoutPageSize pageSize{area.right - area.left, area.bottom - area.top, lineHeight};
  const std::vector<PrintoutPage> pages = LayOutPrintout(lines, pageSize, widthOf);
  SelectObject(printerDc, previous);

  DOCINFOW doc{};
  doc.cbSize = sizeof(doc);
  doc.lpszDocName = title.c_str();
  if (StartDocW(printerDc, &doc) <= 0) return false;
  if (!PrintPages(printerDc, area, title, pages, lineHeight, textFont.Get(), titleFont.Get())) {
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
  const BOOL chosen = PrintDlgW(&dialog);
  const ScopeGuard freeSettings([&dialog] {
    if (dialog.hDevMode) GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames) GlobalFree(dialog.hDevNames);
  });
  const UniquePrinterDc printerDc(dialog.hDC);
  if (!chosen || !printerDc) return false;
  return PrintPrintout(printerDc.Get(), title, lines);
}

}  // namespace mv

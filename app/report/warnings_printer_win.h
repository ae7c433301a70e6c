#pragma once
// The product's printer of the report's warnings: the system's print dialog
// picks the printer, and the lines go out as one print job laid out by
// LayOutPrintout.

#include <windows.h>

#include <string>
#include <vector>

#include "app/report/warnings_printer.h"
#include "app/report/warnings_printout.h"

namespace mv {

class SystemWarningsPrinter final : public WarningsPrinter {
 public:
  // `owner` owns the print dialog; without one the dialog belongs to the
  // calling thread's active window when Print is called (the window whose
  // print button was pressed).
  explicit SystemWarningsPrinter(HWND owner = nullptr) : owner_(owner) {}

  // False when no printer is installed (then no dialog is shown at all), when
  // the dialog was cancelled or failed, or when the printer refused the job;
  // a job that failed after it started is aborted.
  bool Print(const std::wstring& title, const std::vector<std::wstring>& lines) override;

 private:
  HWND owner_;
};

// Whether any local or connected printer is installed.
bool AnyPrinterInstalled();

// Prints the pages on `printerDc` as one job named `title`: StartDoc, one
// page each, EndDoc. False (and the job aborted) when the printer fails.
bool PrintPrintout(HDC printerDc, const std::wstring& title, const std::vector<std::wstring>& lines);

// Draws one page of the printout inside `area` of `dc`: the title in bold at
// the top, the lines below it, the page number centred at the bottom.
void DrawPrintoutPage(HDC dc, const RECT& area, const std::wstring& title, const PrintoutPage& page,
                      int lineHeightUnits, HFONT textFont, HFONT titleFont);

}  // namespace mv

#pragma once
// Printing the report's warnings: the viewer's print button hands the lines to
// this seam. The product asks for a printer with the system's print dialog and
// prints the lines page by page; tests record what would be printed.

#include <string>
#include <vector>

namespace mv {

class WarningsPrinter {
 public:
  virtual ~WarningsPrinter() = default;
  // Prints `lines` as one print job named `title`. False when the user
  // cancelled the print dialog or the printer failed.
  virtual bool Print(const std::wstring& title, const std::vector<std::wstring>& lines) = 0;
};

}  // namespace mv

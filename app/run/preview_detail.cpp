/*
 * Formats the size and date text of the preview's detail rows.
 */
#include "app/run/preview_detail.h"

#include "common/thousand_kb.h"
#include "common/date_format.h"

namespace mv {

std::wstring PreviewKilobytesText(std::int64_t sizeBytes) {
  // Adding 512 before dividing rounds to the nearest: 1536 bytes give 2, 511 give 0, and zero or
  // negative sizes give 0.
  const std::int64_t kilobytes = sizeBytes <= 0 ? 0 : (sizeBytes + 512) / 1024;
  return SetThousandKB(std::to_wstring(kilobytes));
}

std::wstring PreviewStampAndSizeText(double date, std::int64_t sizeBytes, std::wstring_view dateTimePattern,
                                     const std::wstring& kbSuffix) {
  return FormatDateTime(dateTimePattern, date) + L", " + PreviewKilobytesText(sizeBytes) + kbSuffix;
}

}  // namespace mv

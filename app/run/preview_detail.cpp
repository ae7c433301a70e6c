#include "app/run/preview_detail.h"

#include "common/date_format.h"

namespace mv {

std::wstring PreviewKilobytesText(std::int64_t sizeBytes) {
  const std::int64_t kilobytes = sizeBytes <= 0 ? 0 : (sizeBytes + 512) / 1024;
  const std::wstring digits = std::to_wstring(kilobytes == 0 ? 1 : kilobytes);
  std::wstring text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text.push_back(L'.');
    text.push_back(digits[i]);
  }
  return text;
}

std::wstring PreviewStampAndSizeText(double date, std::int64_t sizeBytes, std::wstring_view dateTimePattern,
                                     const std::wstring& kbSuffix) {
  return FormatDateTime(dateTimePattern, date) + L", " + PreviewKilobytesText(sizeBytes) + kbSuffix;
}

}  // namespace mv

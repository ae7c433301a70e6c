#pragma once
// Kilobyte amounts as the preview and the progress panel show them.

#include <string>

namespace mv {

// Inserts "." between every group of three digits counted from the right
// ("1234567" gives "1.234.567"), whatever the user's locale; a leading "-"
// stays in front. "0" is shown as "1", so that a file smaller than one
// kilobyte never shows as zero. A text that is not a whole number comes back
// unchanged.
std::wstring SetThousandKB(const std::wstring& value);

}  // namespace mv

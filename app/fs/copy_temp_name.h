#pragma once
// The names of the temporary files a copy writes beside its target before it
// swaps them in: "~mv", the counter as eight lower-case hexadecimal digits,
// ".mvtmp" (17 characters, such as "~mv0000002a.mvtmp"). The name is short,
// so that it fits wherever the target fits, and narrow, so that the scan can
// tell a file a broken-off copy left behind from the user's files.

#include <cstdint>
#include <string>
#include <string_view>

namespace mv {

// The temporary name for one value of the copy's counter.
std::wstring CopyTempName(std::uint32_t counter);

// True when `name` (a file name without folder) is exactly of the form
// CopyTempName makes; letter case counts, as the copy writes the name itself.
bool IsCopyTempName(std::wstring_view name);

}  // namespace mv

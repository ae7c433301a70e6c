#pragma once
// Real folder links for tests under Wine: Wine cannot make Windows links,
// but shows a Unix symbolic link to a folder as a folder with the
// reparse-point attribute, as Windows shows a junction.

#include <string>

namespace mv::test {

// Makes `link` (a Windows path, without trailing backslash) a Unix symbolic
// link to the folder `target`. False when the platform cannot (not Wine).
bool MakeUnixFolderLink(const std::wstring& link, const std::wstring& target);

}  // namespace mv::test

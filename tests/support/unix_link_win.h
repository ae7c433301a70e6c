#pragma once
// Real folder links for tests under Wine: Wine cannot make Windows links,
// but shows a Unix symbolic link to a folder as a folder with the
// reparse-point attribute, as Windows shows a junction.
//
// Wine's recursive deletion does not stop at such a link: it empties the
// folder behind it and removes that folder instead of the link, and a link
// left dangling makes a later deletion reach the current folder. So tests
// remove every link below a test folder before the folder is deleted.

#include <string>

namespace mv::test {

// Makes `link` (a Windows path, without trailing backslash) a Unix symbolic
// link to the folder `target`. False when the platform cannot (not Wine).
bool MakeUnixFolderLink(const std::wstring& link, const std::wstring& target);

// Removes every Unix symbolic link below `folder` (dangling ones too) without
// touching what they point to. Nothing happens outside Wine.
void RemoveUnixLinksBelow(const std::wstring& folder);

}  // namespace mv::test

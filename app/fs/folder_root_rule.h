#pragma once
// Which folder paths count as drive roots when folder attributes are carried
// across: a root's attributes and times belong to the volume, not to the job.

#include <string>

namespace mv {

// For a folder path ending in a backslash: true when the path equals its own
// parent, that is the path without its trailing backslash, cut after its last
// backslash or colon, with a backslash added again. C:\ and \\?\C:\ are
// roots; C:\a\ and \\srv\share\ are not.
bool IsPathItsOwnParent(const std::wstring& path);

}  // namespace mv

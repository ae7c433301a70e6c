#pragma once
#include <string>

namespace mv {

// The viewer's data folder: the user's roaming application-data folder +
// kViewerDataSubfolder, with a trailing backslash; empty when the system
// names no such folder.
std::wstring ViewerDataDir();

}  // namespace mv

#pragma once
// Path facts that need the system: stored long names, temp and system
// folders, and existence probes.

#include <string>

namespace mv {

// The absolute form of APath with every existing component replaced by its
// name as stored on disk (short 8.3 names and letter case resolved). From the
// first component that does not exist on, the rest is kept as given; a
// trailing backslash stays. UNC and extended paths come back as the system's
// full-path expansion gives them. APath unchanged when that expansion fails.
std::wstring LongPathFormOf(const std::wstring& APath);

// Environment variables in text expanded; empty when the expansion fails.
std::wstring ExpandEnvironment(const std::wstring& text);

// The user's temp folder (%temp%) in its long form with a trailing backslash;
// empty when it is not an existing folder.
std::wstring GetUserTempDir();

// The system-wide temp folder ("Temp" of the machine's environment key,
// expanded) with a trailing backslash; empty when the key or value cannot be
// read or the folder does not exist.
std::wstring GetWindowsTempDir();

// The system folder with a trailing backslash; empty when it cannot be read.
std::wstring GetSystemDir();

// The file-system path of a shell special folder (a CSIDL value), as the shell
// gives it; empty when the folder has no path.
std::wstring GetSpecialFolder(int csidl);

// True when the path names an existing folder.
bool DirExists(const std::wstring& path);

// True when a single-item find on the path succeeds (file or folder). Paths
// with wildcards outside the extended prefix give false, as does any error.
// The path names the item itself: a folder without a trailing backslash.
bool PathExists(const std::wstring& path);

}  // namespace mv

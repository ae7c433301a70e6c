#pragma once
// The registry values through which the main program and the shadow-copy
// helper (shadowhost64.exe) talk, all under the program key of the current
// user. Shared by both programs so that neither can misspell a name.

#include <cstdint>

namespace mv {

// Boolean: a helper instance is at work. The program sets it before starting
// the helper and clears it at clean-up; the helper clears it to refuse and
// when it ends.
inline constexpr wchar_t kVssRunningValue[] = L"VSSRunning";
// Boolean: false while the program needs the snapshot; true tells the helper
// to release it and end.
inline constexpr wchar_t kVssSyncFinishedValue[] = L"VSSSyncFinished";
// Integer: the helper's state, see ShadowResponse.
inline constexpr wchar_t kVssResponseValue[] = L"VSSResponse";
// Text: the root of the drive to snapshot, such as "C:\".
inline constexpr wchar_t kVssDriveValue[] = L"VSSDrive";
// Text: the snapshot's root path, ending with a backslash.
inline constexpr wchar_t kVssSnapshotDirValue[] = L"VSSSnapshotDir";
// Text: the full path of the helper's log file.
inline constexpr wchar_t kVssLogValue[] = L"VSSLog";

// The file name of the helper's log in the application-data folder.
inline constexpr wchar_t kVssLogFileName[] = L"vssclient.log";
// The helper's program file in the program folder.
inline constexpr wchar_t kShadowHostFileName[] = L"shadowhost64.exe";

// Values of "VSSResponse". The program only acts on Ready; the others tell a
// person reading the registry how far the helper got.
enum class ShadowResponse : std::int32_t {
  NotStarted = 0,  // written by the program before it starts the helper
  Started = 1,     // the helper read its request
  Creating = 2,    // the snapshot is being made
  Ready = 4,       // "VSSSnapshotDir" holds the readable snapshot root
  Refused = 9,     // no snapshot; the helper clears "VSSRunning" and ends
};

}  // namespace mv

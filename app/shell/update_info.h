#pragma once
// The update information: the installed and the offered version, the size of
// the setup file, the news, and the digest that vouches for the setup file.
// Reading the server's answer, comparing versions and judging a downloaded
// setup file are kept here, apart from the network and the window.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mv {

// The line in the information file after which this program's values follow.
inline constexpr wchar_t kUpdateSectionTag[] = L"[Mirrovantica5]";
// The key of the third line after the tag, followed by 64 hexadecimal digits.
inline constexpr wchar_t kSetupDigestKey[] = L"SHA256=";
// A setup file of this size or smaller is an error page, not a setup program.
inline constexpr std::uint64_t kSmallestSetupBytes = 2200;

struct TUpdateInfo {
  std::wstring ThisVersion;
  std::wstring NetVersion;             // equals ThisVersion until an answer is read
  std::wstring NetVersionSize = L"0";  // kilobytes followed by three characters, e.g. "1234 KB"
  std::wstring UpdNewsEN;
  std::wstring UpdNewsDE;
  std::wstring SetupSha256;            // lower-case hex digest of the setup file; empty: none offered
};

// The version text: major + "." + minor, release and build written one after
// the other (5.3.0.0 gives "5.300").
std::wstring VersionText(unsigned major, unsigned minor, unsigned release, unsigned build);

// The version text as a number ("5.300" gives 5.3); nothing when it is not
// digits with at most one ".".
std::optional<double> VersionNumber(std::wstring_view version);

enum class VersionVerdict { Newer, NotNewer, Unreadable };
// Whether the offered version is greater than the installed one, compared as
// numbers (so "5.3" is not greater than "5.300").
VersionVerdict CompareVersions(std::wstring_view thisVersion, std::wstring_view netVersion);

// Fills the net fields of `info` from the answer text (lines split at line
// feeds, carriage returns dropped). An answer without the tag or with fewer
// than three lines after it leaves NetVersion equal to ThisVersion and the
// other net fields as they were. Returns whether the values were read.
bool ReadUpdateAnswer(std::wstring_view answer, TUpdateInfo& info);

// The setup file's size in bytes for the progress bar: NetVersionSize
// without its last three characters, times 1024; nothing when that is not a number.
std::optional<std::uint64_t> SetupSizeBytes(std::wstring_view netVersionSize);

// Where the setup file is downloaded to: with `saveUpdates`, the updates
// folder + "mirrovan" + the version's digits + ".exe"; otherwise the
// application data folder + "update\mirrovan.exe". Both folders end in "\".
std::wstring UpdateTargetFolder(bool saveUpdates, const std::wstring& updatesDir, const std::wstring& appDataDir);
std::wstring UpdateTargetPath(bool saveUpdates, const std::wstring& updatesDir, const std::wstring& appDataDir,
                              std::wstring_view netVersion);

// Whether a timer tick requests the information file: the option is on, the
// machine is online and more than one day has passed since the last answer of
// this program run (`lastAnswer` 0: none yet). OLE dates.
enum class Online { Yes, No };
bool AutomaticCheckDue(bool notifyUpdates, Online online, double lastAnswer, double now);

enum class SetupVerdict {
  Install,      // large enough and its digest matches the information file's
  TooSmall,     // 2200 bytes or less: an error page (Str84)
  NotVerified,  // no digest was offered, or the file's digest differs
};
// `fileSha256` is the downloaded file's digest in lower-case hexadecimal.
SetupVerdict JudgeSetupFile(std::uint64_t sizeBytes, std::wstring_view expectedSha256,
                            std::wstring_view fileSha256);

}  // namespace mv

#pragma once
// The program-wide options, stored as values of the program key.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "common/clock.h"
#include "common/registry.h"
#include "common/stored_code.h"

namespace mv {

// "Priority": the process's priority class; any other number leaves the class
// as it is.
enum class ProcessPriority : std::int32_t { Realtime = 0, High = 1, Normal = 2, Idle = 3 };
// "VerificationMethod": the digest of verified copies; any other number means CRC-32.
enum class VerificationMethod : std::int32_t { Crc32 = 0, Sha512 = 1, Sha1 = 2, Sha256 = 3 };
// "ShowReport": when the report viewer opens after a run (after warnings or a
// cancel, after a cancel); any other number means never.
enum class ReportDisplay : std::int32_t { Always = 0, OnWarnings = 1, OnCancel = 2, Never = 3 };

// "CopyWorkers": how many files a run copies at once. Only ever read, and
// held to 1..16 when read.
inline constexpr std::int32_t kDefaultCopyWorkers = 4;
inline constexpr std::int32_t kMinCopyWorkers = 1;
inline constexpr std::int32_t kMaxCopyWorkers = 16;

struct TProgramOptions {
  bool StartMinimized = false;
  bool Autostart = true;
  bool AnimatedIcon = true;
  bool PreventErrors = false;
  bool Verification = true;
  bool Logfile = true;
  bool DetailedReport = false;
  bool SaveReports = false;
  bool NotifyUpdates = true;
  bool SaveUpdates = true;
  bool FollowLinks = true;
  bool IgnoreSummerWinter = true;
  bool VSSEnabled = false;
  bool HideHeader = false;
  ProcessPriority Priority = ProcessPriority::Normal;
  std::int32_t Buffersize = 1024;       // kilobytes
  std::int32_t TimeDifference = 2000;   // milliseconds
  mv::VerificationMethod VerificationMethod = mv::VerificationMethod::Crc32;
  ReportDisplay ShowReport = ReportDisplay::Always;
  std::int32_t ReportsCount = 0;        // 0: no limit
  std::int32_t CopyWorkers = kDefaultCopyWorkers;  // files copied at once; 1: one after the other
  std::wstring ReportsDir;
  std::wstring UpdatesDir;              // always ends in a backslash
  bool operator==(const TProgramOptions&) const = default;
};

// The options of a fresh installation; `appDataDir` ends in a backslash.
TProgramOptions DefaultProgramOptions(const std::wstring& appDataDir);

// Reads every option; a missing value takes its default. An update check
// switched off more than 90 days ago (by "LastUpdateCheck") is switched on
// again; a missing "LastUpdateCheck" is written with the current time.
TProgramOptions LoadProgOptions(Registry& reg, Clock& clock, const std::wstring& appDataDir);
// Writes every option except ShowReport and CopyWorkers, which are only ever read. False when a write fails.
bool SaveProgOptions(Registry& reg, const TProgramOptions& options);

// The option page's drop-down lists: stored value at each list index.
inline constexpr std::array<std::int32_t, 4> kPriorityList{0, 1, 2, 3};
inline constexpr std::array<std::int32_t, 12> kBufferSizeList{32,   64,   128,   256,   512,   1024,
                                                              2048, 4096, 8192, 16384, 32768, 65536};
inline constexpr std::array<std::int32_t, 4> kVerificationMethodList{0, 2, 3, 1};  // CRC32, SHA1, SHA256, SHA512
inline constexpr std::array<std::int32_t, 10> kReportsCountList{0, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000};

// The list index of a stored value; nothing when the list does not hold it
// (the list then keeps its selection).
std::optional<int> ListIndexOf(std::span<const std::int32_t> list, std::int32_t stored);
// The stored value at a list index; nothing for an index outside the list.
std::optional<std::int32_t> StoredValueAt(std::span<const std::int32_t> list, int index);

// Older versions stored the report count as 1..6; they mean 100..5000.
std::int32_t UpgradeLegacyReportsCount(std::int32_t stored);

}  // namespace mv

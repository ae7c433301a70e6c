#pragma once
// The job values a run reads at its start, with the defaults that apply when
// an optional value is absent, and the run condition.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/jobs/preview_type.h"
#include "app/run/decision.h"
#include "app/run/folder_decision.h"
#include "common/program_options.h"
#include "common/reg_values.h"

namespace mv {

struct RunSettings {
  std::wstring folder1;  // "Dir1" with a trailing backslash
  std::wstring folder2;  // "Dir2" with a trailing backslash
  ReportDisplay reportDisplay = ReportDisplay::Always;  // "ShowReport", else the program option
  int ageLimitDays = 0;            // "FilterValue" when "FilterOld", else 0
  bool subDirs = true;             // "SubDirs"
  bool dirDown = false;            // "DirDown": copies Folder 1 -> Folder 2
  bool dirUp = false;              // "DirUp": copies Folder 2 -> Folder 1
  bool newerOnly = false;          // not "CritAll"
  bool critAllDate = true;         // "CritAllDate"
  bool critAllDateAndSize = false; // "CritAllDateAndSize"
  bool archiveBit = false;         // "ArchivBit"
  bool delOthers = false;          // "DelOthers"; switched off when a two-way run finds no state file
  bool recycle = true;             // "Recycle"
  bool ignoreHidden = false;       // "IgnoreHidden"
  bool compareContents = false;    // "CRC32"
  bool deleteBit = false;          // "DeleteBit"
  bool preview = false;            // "Preview" as PreviewType settles it
  bool executeActions = false;     // "ExecuteActions"
  bool twoSidedScan = true;        // "HighspeedSync"
  bool verification = false;       // the option "Verification", overridden by "Priority"
  std::uint32_t hashToUse = 260;   // from the option "VerificationMethod"
  bool copyRights = false;         // "CopyRights", only when both volumes are NTFS (settled later)
  bool folderAttributes = true;    // "FolderAttributes"
  TimeRules time;                  // "TimeDifference" and "IgnoreSummerWinter"

  bool TwoWay() const { return dirDown && dirUp; }
};

// The settings of a job as ReadRunSettings found them. `missingValue` names the
// first required value the job lacks; the settings are then incomplete and
// the run must not go on.
struct RunSettingsReading {
  RunSettings settings;
  std::wstring missingValue;
  bool Complete() const { return missingValue.empty(); }
};

// Reads the run settings from the job key `job` with the defaults that apply
// when an optional value is absent. `folder1`/`folder2` stay empty when "Dir1"/
// "Dir2" are (the run stops on that before it needs anything else);
// `copyRights` is "CopyRights" alone: the run clears it unless both volumes
// are NTFS.
RunSettingsReading ReadRunSettings(const RegValues& job, const TProgramOptions& options, PreviewType previewType);

// The settings the decisions of one run use.
DecisionSettings DecisionSettingsFor(const RunSettings& settings);
FolderRules FolderRulesFor(const RunSettings& settings, double stateDate);

}  // namespace mv

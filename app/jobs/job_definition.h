#pragma once
// Everything the job editor writes for one job: the job key's settings, its
// filter lists and its action list.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/program_options.h"
#include "common/stored_code.h"

namespace mv {

enum class ActionTime : std::int32_t { Before = 0, After = 1 };

// The stored "Type" of an action; an unknown number read from the registry is kept as it is.
enum class ActionKind : std::int32_t {
  RunProgram = 0,
  RunProgramAndWait = 1,
  RestartWindows = 2,
  ShutDownWindows = 3,
  Standby = 4,
  CloseOutlook = 5,
  StartOutlook = 6,
  MailReport = 7,
  Pause = 8,
  EndProgram = 9,
  RunJob = 10,
  ConnectDrive = 11,
  DisconnectDrive = 12,
  ShowMessage = 13,
  SafelyRemoveDrive = 14,
  EndProcess = 15,
};

// The stored "ConditionType": what the condition path must be for the run to
// go on. Any other number lets the run go on.
enum class RunCondition : std::int32_t {
  PathExists = 0,
  PathMissing = 1,
  IsFolder = 2,
  IsNoFolder = 3,
  InUse = 4,
  NotInUse = 5,
};

// The stored "DayRestriction": which days a scheduled job starts on. Any other
// number counts as the weekdays.
enum class DayRestriction : std::int32_t { Weekdays = 0, MonthDays = 1 };

struct JobAction {
  ActionTime time = ActionTime::Before;
  ActionKind kind = ActionKind::RunProgram;
  std::wstring file;        // "File"
  std::wstring params;      // "Params"
  std::wstring from;        // "From"; absent in old entries
  std::wstring additional;  // "Additional"; absent in old entries
  bool operator==(const JobAction&) const = default;
};

struct JobDefinition {
  std::wstring name;
  std::wstring group;  // empty: the default group
  std::wstring dir1 = L"C:\\";
  std::wstring dir2 = L"D:\\";
  std::int32_t priority = 1;  // 0 speed, 1 program option, 2 reliability
  bool subDirs = true;
  bool uncPaths = false;

  bool dirDown = false;
  bool dirUp = false;
  bool critAll = true;
  bool critAllDate = true;
  bool critAllDateAndSize = false;
  bool archivBit = false;
  bool delOthers = false;
  bool recycle = false;
  bool ignoreHidden = false;
  bool filterOld = false;
  std::int32_t filterValue = 14;
  bool crc32 = false;
  bool deleteBit = false;
  bool copyRights = false;
  bool folderAttributes = false;
  bool highspeedSync = true;
  bool preview = false;
  bool executeActions = false;
  ReportDisplay showReport = ReportDisplay::Always;
  bool condition = false;
  RunCondition conditionType = RunCondition::PathExists;
  std::wstring conditionPath = L"C:\\";
  bool conditionFails = true;

  bool timeEnabled = false;
  std::wstring time = L"18:00";
  bool intEnabled = false;
  std::int32_t intervall = 10;
  bool idleEnabled = false;
  std::array<bool, 7> weekdays{true, true, true, true, true, true, true};  // Monday first
  DayRestriction dayRestriction = DayRestriction::Weekdays;
  std::array<bool, 32> monthDays{};  // days 1..31, then the last day of every month
  bool betweenEnabled = false;
  std::wstring startTime = L"00:00";
  std::wstring endTime = L"23:59";
  bool startEnabled = false;
  bool shutdownEnabled = false;
  bool usbEnabled = false;
  std::wstring usbName;      // stored only while usbEnabled
  bool mappingEnabled = false;
  std::wstring mappingName;  // stored only while mappingEnabled
  bool dwCheckDir1 = false;
  bool dwCheckDir2 = false;
  bool dwCheckPauseEnabled = false;
  std::int32_t dwCheckPauseIntervall = 10;
  bool confirm = false;
  bool hotkey = false;
  std::wstring hotkeyCombi = L"Alt+A";
  std::optional<std::int32_t> lastAutomatisationTab;  // stored only when a panel was open

  std::vector<std::wstring> includeFilters{L"*.*"};
  std::vector<std::wstring> excludeFilters;
  std::vector<JobAction> actions;

  bool operator==(const JobDefinition&) const = default;
};

}  // namespace mv

#pragma once
// Names of the values of a job key, and what a reader assumes when a value is
// absent. Values without a default here are required: a reader that finds one
// missing must fail visibly (see JobLoad) rather than assume anything.

#include <cstdint>

namespace mv::jv {

// Identity and folders.
inline constexpr wchar_t Name[] = L"Name";
inline constexpr wchar_t Group[] = L"Group";
inline constexpr wchar_t Definition[] = L"Definition";
inline constexpr wchar_t Dir1[] = L"Dir1";
inline constexpr wchar_t Dir2[] = L"Dir2";
inline constexpr wchar_t SubDirs[] = L"SubDirs";                // required
inline constexpr wchar_t UNCPaths[] = L"UNCPaths";
inline constexpr wchar_t Priority[] = L"Priority";

// Direction and criteria.
inline constexpr wchar_t DirDown[] = L"DirDown";                // required
inline constexpr wchar_t DirUp[] = L"DirUp";                    // required
inline constexpr wchar_t CritAll[] = L"CritAll";                // required
inline constexpr wchar_t CritNew[] = L"CritNew";
inline constexpr wchar_t CritAllDate[] = L"CritAllDate";
inline constexpr wchar_t CritAllDateAndSize[] = L"CritAllDateAndSize";
inline constexpr wchar_t ArchivBit[] = L"ArchivBit";            // required
inline constexpr wchar_t DelOthers[] = L"DelOthers";            // required
inline constexpr wchar_t Recycle[] = L"Recycle";
inline constexpr wchar_t IgnoreHidden[] = L"IgnoreHidden";
inline constexpr wchar_t FilterOld[] = L"FilterOld";            // required
inline constexpr wchar_t FilterValue[] = L"FilterValue";        // required
inline constexpr wchar_t CRC32[] = L"CRC32";                    // required
inline constexpr wchar_t DeleteBit[] = L"DeleteBit";
inline constexpr wchar_t CopyRights[] = L"CopyRights";
inline constexpr wchar_t FolderAttributes[] = L"FolderAttributes";
inline constexpr wchar_t HighspeedSync[] = L"HighspeedSync";
inline constexpr wchar_t Preview[] = L"Preview";
inline constexpr wchar_t ExecuteActions[] = L"ExecuteActions";
inline constexpr wchar_t ShowReport[] = L"ShowReport";
inline constexpr wchar_t Condition[] = L"Condition";
inline constexpr wchar_t ConditionType[] = L"ConditionType";
inline constexpr wchar_t ConditionPath[] = L"ConditionPath";
inline constexpr wchar_t ConditionFails[] = L"ConditionFails";

// Automation.
inline constexpr wchar_t TimeEnabled[] = L"TimeEnabled";        // required by the editor
inline constexpr wchar_t Time[] = L"Time";
inline constexpr wchar_t IntEnabled[] = L"IntEnabled";          // required by the editor
inline constexpr wchar_t Intervall[] = L"Intervall";            // required
inline constexpr wchar_t IntervallRest[] = L"IntervallRest";
inline constexpr wchar_t IdleEnabled[] = L"IdleEnabled";
// Monday first, the order in which a save writes them.
inline constexpr const wchar_t* kWeekdays[7] = {L"OnMonday", L"OnTuesday", L"OnWednesday", L"OnThursday",
                                                L"OnFriday", L"OnSaturday", L"OnSunday"};  // required by the editor
inline constexpr wchar_t DayRestriction[] = L"DayRestriction";
inline constexpr wchar_t MonthDays[] = L"MonthDays";
inline constexpr wchar_t BetweenEnabled[] = L"BetweenEnabled";
inline constexpr wchar_t StartTime[] = L"StartTime";
inline constexpr wchar_t EndTime[] = L"EndTime";
inline constexpr wchar_t StartEnabled[] = L"StartEnabled";
inline constexpr wchar_t ShutdownEnabled[] = L"ShutdownEnabled";
inline constexpr wchar_t UsbEnabled[] = L"UsbEnabled";
inline constexpr wchar_t UsbName[] = L"UsbName";
inline constexpr wchar_t MappingEnabled[] = L"MappingEnabled";
inline constexpr wchar_t MappingName[] = L"MappingName";
inline constexpr wchar_t DwCheckDir1[] = L"DwCheckDir1";
inline constexpr wchar_t DwCheckDir2[] = L"DwCheckDir2";
inline constexpr wchar_t DwCheckFired[] = L"DwCheckFired";
inline constexpr wchar_t DwCheckPauseEnabled[] = L"DwCheckPauseEnabled";
inline constexpr wchar_t DwCheckPauseIntervall[] = L"DwCheckPauseIntervall";
inline constexpr wchar_t DwStartTime[] = L"DwStartTime";
inline constexpr wchar_t Confirm[] = L"Confirm";
inline constexpr wchar_t Recover[] = L"Recover";
inline constexpr wchar_t NextSync[] = L"NextSync";
inline constexpr wchar_t InactiveDate[] = L"InactiveDate";
inline constexpr wchar_t Hotkey[] = L"Hotkey";
inline constexpr wchar_t HotkeyCombi[] = L"HotkeyCombi";
inline constexpr wchar_t HotkeyID[] = L"HotkeyID";
inline constexpr wchar_t LastAutomatisationTab[] = L"LastAutomatisationTab";

// Run history, reset by every save.
inline constexpr wchar_t Execution[] = L"Execution";
inline constexpr wchar_t Result[] = L"Result";
inline constexpr wchar_t LastReport[] = L"LastReport";
inline constexpr const wchar_t* kRequestTypes[6] = {L"RequestType2b", L"RequestType2c", L"RequestType2d",
                                                    L"RequestType5",  L"RequestType6",  L"RequestType7"};

// Legacy single-value filter, converted when the job list is built.
inline constexpr wchar_t LegacyFilter[] = L"Filter";
inline constexpr wchar_t LegacyFilterType[] = L"FilterType";

// Defaults of absent values that are not simply false, zero or empty.
inline constexpr std::int32_t kPriorityWhenAbsent = 1;             // use the program option
inline constexpr bool kCritAllDateWhenAbsent = true;
inline constexpr bool kRecycleWhenAbsentForRun = true;
inline constexpr bool kFolderAttributesWhenAbsentForRun = true;
inline constexpr wchar_t kConditionPathWhenAbsent[] = L"C:\\";
inline constexpr bool kConditionFailsWhenAbsent = true;
inline constexpr bool kWeekdayWhenAbsentForScheduler = true;
inline constexpr std::int32_t kDwCheckPauseIntervallWhenAbsent = 10;
inline constexpr wchar_t kStartTimeWhenAbsent[] = L"00:00";
inline constexpr wchar_t kEndTimeWhenAbsent[] = L"23:59";
inline constexpr std::int32_t kRecoverWhenAbsent = 2;               // ask
inline constexpr wchar_t kExecutionAfterSave[] = L"-";

// "HighspeedSync" when absent: off for two-way jobs, on otherwise.
constexpr bool HighspeedSyncWhenAbsent(bool dirDown, bool dirUp) { return !(dirDown && dirUp); }

}  // namespace mv::jv

/*
 * Fills one LangStrings table, keyed by Msg ids, with every text the scheduler's status texts are
 * built from. The weekday names go to consecutive ids counted from Msg::Sunday, and every other
 * text is set under its own id. A test can then compare a composed status text against one whole
 * English string.
 */
#pragma once
// The message texts the scheduler composes its status texts from, in English.
// Unlike NamedStrings they hold no digits, so a countdown text's number is its
// only one.

#include "common/language.h"

namespace mv::test {

inline LangStrings SchedulerStrings() {
  LangStrings s;
  const wchar_t* weekdays[] = {L"Sunday", L"Monday", L"Tuesday", L"Wednesday", L"Thursday", L"Friday", L"Saturday"};
  // Sunday is day 0 and the id is Msg::Sunday plus the day, so the weekday ids must follow each
  // other in Sunday-to-Saturday order. For example, day 3 sets Msg::Sunday + 3 to "Wednesday".
  for (int day = 0; day < 7; ++day) s.Set(static_cast<int>(Msg::Sunday) + day, weekdays[day]);
  s.Set(static_cast<int>(Msg::Unknown), L"Unknown");
  // The units begin with a space, so a unit appended directly after a number reads as a separate
  // word.
  s.Set(static_cast<int>(Msg::HoursUnit), L" hrs");
  s.Set(static_cast<int>(Msg::MinutesUnit), L" min");
  s.Set(static_cast<int>(Msg::Inactive), L"Inactive");
  s.Set(static_cast<int>(Msg::Manual), L"Manual");
  s.Set(static_cast<int>(Msg::Running), L"Running...");
  // JobQuote ends with an opening quote and the two sentence texts begin with the closing one, so
  // with a job name between them the result reads "Job 'X' has reached its synchronisation time."
  s.Set(static_cast<int>(Msg::JobQuote), L"Job '");
  s.Set(static_cast<int>(Msg::HasReachedSyncTime), L"' has reached its synchronisation time.");
  s.Set(static_cast<int>(Msg::CouldNotBeRunAtLastTime), L"' could not be run at its last scheduled time.");
  s.Set(static_cast<int>(Msg::AtWindowsStart), L"At Windows start-up");
  s.Set(static_cast<int>(Msg::AtWindowsLogOff), L"At Windows log-off");
  s.Set(static_cast<int>(Msg::WaitingForUsbDevice), L"Waiting for USB device");
  s.Set(static_cast<int>(Msg::OutsideTimeWindow), L"Outside time window");
  s.Set(static_cast<int>(Msg::WaitingForDrive), L"Waiting for drive");
  s.Set(static_cast<int>(Msg::WaitingForFolderChange), L"Waiting for folder change");
  s.Set(static_cast<int>(Msg::FolderChangeDetected), L"Folder change detected");
  return s;
}

}  // namespace mv::test

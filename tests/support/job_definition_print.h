/*
 * Gives gtest a PrintTo for JobDefinition in namespace mv, where argument-dependent lookup finds
 * it. Each field goes on its own line as name=value: texts are quoted and narrowed to ASCII,
 * booleans and enums are printed as numbers, the day arrays as strings of 0 and 1, and filters and
 * actions one line per entry.
 */
#pragma once
// Prints a JobDefinition value by value, so that a failed comparison of two
// jobs names the values that differ.

#include <ostream>
#include <string>

#include "app/jobs/job_definition.h"

namespace mv {

inline std::string Narrow(const std::wstring& text) {
  std::string narrow;
  for (const wchar_t c : text) narrow += c < 0x80 ? static_cast<char>(c) : '?';
  return narrow;
}

inline void PrintTo(const JobDefinition& j, std::ostream* os) {
  // Every line starts with a newline and two spaces, so the whole job lines up below gtest's own
  // message.
  auto text = [&](const char* name, const std::wstring& value) { *os << "\n  " << name << "=\"" << Narrow(value) << "\""; };
  // Takes long long, so booleans print as 1 or 0 and cast enums print as their numbers.
  auto number = [&](const char* name, long long value) { *os << "\n  " << name << "=" << value; };
  text("name", j.name);
  text("group", j.group);
  text("dir1", j.dir1);
  text("dir2", j.dir2);
  number("priority", j.priority);
  number("subDirs", j.subDirs);
  number("uncPaths", j.uncPaths);
  number("dirDown", j.dirDown);
  number("dirUp", j.dirUp);
  number("critAll", j.critAll);
  number("critAllDate", j.critAllDate);
  number("critAllDateAndSize", j.critAllDateAndSize);
  number("archivBit", j.archivBit);
  number("delOthers", j.delOthers);
  number("recycle", j.recycle);
  number("ignoreHidden", j.ignoreHidden);
  number("filterOld", j.filterOld);
  number("filterValue", j.filterValue);
  number("crc32", j.crc32);
  number("deleteBit", j.deleteBit);
  number("copyRights", j.copyRights);
  number("folderAttributes", j.folderAttributes);
  number("highspeedSync", j.highspeedSync);
  number("preview", j.preview);
  number("executeActions", j.executeActions);
  // Enums are cast to int, so the output shows their underlying numbers rather than their names.
  number("showReport", static_cast<int>(j.showReport));
  number("condition", j.condition);
  number("conditionType", static_cast<int>(j.conditionType));
  text("conditionPath", j.conditionPath);
  number("conditionFails", j.conditionFails);
  number("timeEnabled", j.timeEnabled);
  text("time", j.time);
  number("intEnabled", j.intEnabled);
  number("intervall", j.intervall);
  number("idleEnabled", j.idleEnabled);
  std::wstring days;
  // Each day adds '1' or '0' in order, so {true,false,true,false,true,false,false} prints as
  // "1010100".
  for (const bool day : j.weekdays) days += day ? L'1' : L'0';
  text("weekdays", days);
  number("dayRestriction", static_cast<int>(j.dayRestriction));
  // The same buffer is reused for the month days, so it is cleared first.
  days.clear();
  for (const bool day : j.monthDays) days += day ? L'1' : L'0';
  text("monthDays", days);
  number("betweenEnabled", j.betweenEnabled);
  text("startTime", j.startTime);
  text("endTime", j.endTime);
  number("startEnabled", j.startEnabled);
  number("shutdownEnabled", j.shutdownEnabled);
  number("usbEnabled", j.usbEnabled);
  text("usbName", j.usbName);
  number("mappingEnabled", j.mappingEnabled);
  text("mappingName", j.mappingName);
  number("dwCheckDir1", j.dwCheckDir1);
  number("dwCheckDir2", j.dwCheckDir2);
  number("dwCheckPauseEnabled", j.dwCheckPauseEnabled);
  number("dwCheckPauseIntervall", j.dwCheckPauseIntervall);
  number("confirm", j.confirm);
  number("hotkey", j.hotkey);
  text("hotkeyCombi", j.hotkeyCombi);
  // An empty optional prints as -1.
  number("lastAutomatisationTab", j.lastAutomatisationTab.value_or(-1));
  // Each filter gets its own line, in list order, so a missing, extra or reordered filter shows
  // where it differs.
  for (const std::wstring& filter : j.includeFilters) text("include", filter);
  for (const std::wstring& filter : j.excludeFilters) text("exclude", filter);
  // Each action prints as time/kind numbers followed by its four texts, quoted and narrowed.
  for (const JobAction& a : j.actions) {
    *os << "\n  action " << static_cast<int>(a.time) << "/" << static_cast<int>(a.kind) << " \"" << Narrow(a.file)
        << "\" \"" << Narrow(a.params) << "\" \"" << Narrow(a.from) << "\" \"" << Narrow(a.additional) << "\"";
  }
}

}  // namespace mv

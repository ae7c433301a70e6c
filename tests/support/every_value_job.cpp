/*
 * Builds one fully filled JobDefinition that tests write to the job store or load into the job
 * editor and compare with what comes back. Booleans, enums, numbers, texts, the day arrays, the
 * optional tab, both filter lists and the action rows are all set, so any field a reader or writer
 * drops shows up in the comparison.
 */
#include "tests/support/every_value_job.h"

namespace mv::test {

// Returns a fresh value on each call, so a test may change its copy freely.
JobDefinition EveryValueSet() {
  JobDefinition j;
  // The name holds a non-ASCII letter, so wide-text storage is exercised; the printer shows that
  // letter as '?'.
  j.name = L"Fotos \u00FCbertragen";
  j.group = L"Privat";
  // One folder has the long-path prefix and a trailing backslash and the other is a UNC path
  // without one, so a reader that adds or strips either shows a difference.
  j.dir1 = L"\\\\?\\C:\\Users\\Anna\\Bilder\\";
  j.dir2 = L"\\\\nas\\backup\\Bilder";
  j.priority = 2;
  j.subDirs = false;
  j.uncPaths = true;
  j.dirDown = true;
  j.dirUp = true;
  j.critAll = false;
  j.critAllDate = false;
  j.critAllDateAndSize = true;
  j.archivBit = true;
  j.delOthers = true;
  j.recycle = true;
  j.ignoreHidden = true;
  j.filterOld = true;
  j.filterValue = 9999;
  j.crc32 = true;
  j.deleteBit = true;
  j.copyRights = true;
  j.folderAttributes = true;
  j.highspeedSync = true;
  j.preview = true;
  j.executeActions = true;
  j.showReport = ReportDisplay::Never;
  j.condition = true;
  j.conditionType = RunCondition::NotInUse;
  j.conditionPath = L"D:\\lock.txt";
  j.conditionFails = false;
  j.timeEnabled = true;
  j.time = L"06:45";
  j.intEnabled = true;
  j.intervall = 600;
  j.idleEnabled = true;
  // Seven entries in an uneven pattern, so a shifted or reversed day index changes the result.
  j.weekdays = {true, false, true, false, true, false, false};
  j.dayRestriction = DayRestriction::MonthDays;
  // Days are set at index 0, a middle index and index 31, so an off-by-one in a reader's day
  // mapping moves a set day.
  j.monthDays[0] = j.monthDays[14] = j.monthDays[31] = true;
  j.betweenEnabled = true;
  j.startTime = L"22:00";
  j.endTime = L"06:00";
  j.startEnabled = true;
  j.shutdownEnabled = true;
  j.usbEnabled = true;
  j.usbName = L"SanDisk Ultra USB Device";
  j.mappingEnabled = true;
  j.mappingName = L"Z:";
  j.dwCheckDir1 = true;
  j.dwCheckDir2 = true;
  j.dwCheckPauseEnabled = true;
  j.dwCheckPauseIntervall = 45;
  j.confirm = true;
  j.hotkey = true;
  j.hotkeyCombi = L"Umsch+Strg+F5";
  // Setting the optional tab makes it present; the printer shows an absent one as -1.
  j.lastAutomatisationTab = 3;
  j.includeFilters = {L"*.jpg", L"\\Urlaub\\*"};
  j.excludeFilters = {L"*.tmp", L"\\Cache\\*.*"};
  // One Before row and one After row, so a store that merges or drops a time group is caught.
  j.actions = {
      {ActionTime::Before, ActionKind::ConnectDrive, L"Z: (\\\\nas\\backup)", L"anna", L"scrambled", L""},
      {ActionTime::After, ActionKind::MailReport, L"a@example.org", L"Report", L"b@example.org", L"ACTIVE"},
  };
  return j;
}

}  // namespace mv::test

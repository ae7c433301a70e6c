/*
 * Saves, loads, lists and deletes whole jobs, one registry key per job. SaveJob checks the name
 * and the number of actions, asks the hooks to stop watchers and drop stale state files, deletes
 * the old key, and then rebuilds it. It writes the values through OrderedWriter in a fixed order,
 * with NextSync computed between the schedule values and the rest, and writes the action and
 * filter lists last. LoadJob reads through LoadReader, which stands in placeholders for absent
 * required values and records their names. The caller then gets no job, only that list of names.
 * The month-day text format is shared by saving and loading.
 */
#include "app/jobs/job_store.h"

#include "app/jobs/job_actions.h"
#include "app/jobs/job_filters.h"
#include "app/jobs/job_values.h"
#include "common/date_format.h"
#include "common/reg_values.h"

namespace mv {
namespace {

// Writes values in order and stops at the first failure, so a failed save
// leaves the key as far as it was written and says so.
class OrderedWriter {
 public:
  OrderedWriter(Registry& reg, const std::wstring& path) : values_(reg, path) {}
  bool Ok() const { return ok_; }
  // Once ok_ is false, && short-circuits, so no later Set call reaches the registry and the key
  // stays as far as it was written.
  void Bool(const wchar_t* name, bool value) { ok_ = ok_ && values_.SetBool(name, value); }
  void Int(const wchar_t* name, std::int32_t value) { ok_ = ok_ && values_.SetInt(name, value); }
  void Text(const wchar_t* name, const std::wstring& value) { ok_ = ok_ && values_.SetText(name, value); }
  void Date(const wchar_t* name, double value) { ok_ = ok_ && values_.SetDate(name, value); }
  void Delete(const wchar_t* name) { ok_ = ok_ && values_.Delete(name); }

 private:
  RegValues values_;
  bool ok_ = true;
};

// Writes everything NextTimeOfDayStart may read from the registry, so SaveJob can call that hook
// only after this batch succeeds.
void WriteSettings(OrderedWriter& w, const JobDefinition& job, const JobSaveStamp& stamp) {
  w.Text(jv::Name, job.name);
  w.Text(jv::Group, job.group);
  w.Text(jv::Definition, FormatDateTime(stamp.dateTimePattern, stamp.now));
  // Execution becomes the after-save marker and Result is removed, so the list shows no last run
  // and no outcome icon for a freshly saved job.
  w.Text(jv::Execution, jv::kExecutionAfterSave);
  w.Delete(jv::Result);
  w.Text(jv::Dir1, job.dir1);
  w.Text(jv::Dir2, job.dir2);
  w.Int(jv::Priority, job.priority);
  w.Bool(jv::SubDirs, job.subDirs);
  w.Bool(jv::UNCPaths, job.uncPaths);
  w.Bool(jv::DirUp, job.dirUp);
  w.Bool(jv::DirDown, job.dirDown);
  w.Bool(jv::CritAll, job.critAll);
  // CritNew is always stored as the complement of CritAll, so exactly one of the two is true in a
  // saved key.
  w.Bool(jv::CritNew, !job.critAll);
  w.Bool(jv::CritAllDate, job.critAllDate);
  w.Bool(jv::CritAllDateAndSize, job.critAllDateAndSize);
  w.Bool(jv::ArchivBit, job.archivBit);
  w.Bool(jv::DelOthers, job.delOthers);
  w.Bool(jv::Recycle, job.recycle);
  w.Bool(jv::IgnoreHidden, job.ignoreHidden);
  w.Bool(jv::FilterOld, job.filterOld);
  w.Int(jv::FilterValue, job.filterValue);
  w.Int(jv::Intervall, job.intervall);
  // The interval remainder restarts at 0 on every save.
  w.Int(jv::IntervallRest, 0);
  w.Bool(jv::IntEnabled, job.intEnabled);
  w.Text(jv::Time, job.time);
  w.Bool(jv::TimeEnabled, job.timeEnabled);
  w.Bool(jv::IdleEnabled, job.idleEnabled);
  for (std::size_t day = 0; day < 7; ++day) w.Bool(jv::kWeekdays[day], job.weekdays[day]);
  w.Bool(jv::StartEnabled, job.startEnabled);
  w.Bool(jv::ShutdownEnabled, job.shutdownEnabled);
  w.Bool(jv::UsbEnabled, job.usbEnabled);
  // The key was deleted before this write, so a name whose option is off stays absent and LoadJob
  // reads it back as empty text.
  if (job.usbEnabled) w.Text(jv::UsbName, job.usbName);
  w.Bool(jv::MappingEnabled, job.mappingEnabled);
  if (job.mappingEnabled) w.Text(jv::MappingName, job.mappingName);
  w.Text(jv::MonthDays, EncodeMonthDays(job.monthDays));
  w.Int(jv::DayRestriction, StoredCodeOf(job.dayRestriction));
  w.Bool(jv::BetweenEnabled, job.betweenEnabled);
  w.Text(jv::StartTime, job.startTime);
  w.Text(jv::EndTime, job.endTime);
  w.Bool(jv::Condition, job.condition);
  w.Int(jv::ConditionType, StoredCodeOf(job.conditionType));
  w.Text(jv::ConditionPath, job.conditionPath);
  w.Bool(jv::ConditionFails, job.conditionFails);
  w.Bool(jv::Confirm, job.confirm);
  w.Bool(jv::CRC32, job.crc32);
  w.Bool(jv::FolderAttributes, job.folderAttributes);
  w.Bool(jv::CopyRights, job.copyRights);
  w.Bool(jv::DeleteBit, job.deleteBit);
  w.Bool(jv::Preview, job.preview);
  w.Bool(jv::Hotkey, job.hotkey);
  w.Text(jv::HotkeyCombi, job.hotkeyCombi);
  w.Bool(jv::HighspeedSync, job.highspeedSync);
}

// These are the values written after NextSync. Recover is carried over from the old key, or
// defaults to the "ask" value. DwCheckFired is always reset, and DwStartTime gets the save time.
void WriteSettingsAfterNextSync(OrderedWriter& w, const JobDefinition& job, std::int32_t recover,
                                const JobSaveStamp& stamp) {
  w.Int(jv::Recover, recover);
  w.Bool(jv::ExecuteActions, job.executeActions);
  w.Int(jv::ShowReport, StoredCodeOf(job.showReport));
  // Written only when the editor recorded a tab. Otherwise the value stays absent and LoadJob's
  // Int read returns nothing.
  if (job.lastAutomatisationTab) w.Int(jv::LastAutomatisationTab, *job.lastAutomatisationTab);
  w.Bool(jv::DwCheckDir1, job.dwCheckDir1);
  w.Bool(jv::DwCheckDir2, job.dwCheckDir2);
  w.Bool(jv::DwCheckFired, false);
  w.Bool(jv::DwCheckPauseEnabled, job.dwCheckPauseEnabled);
  w.Int(jv::DwCheckPauseIntervall, job.dwCheckPauseIntervall);
  w.Date(jv::DwStartTime, stamp.now);
}

// Reads values for LoadJob, collecting the names of missing required ones.
class LoadReader {
 public:
  LoadReader(Registry& reg, const JobName& job) : values_(reg, JobKeyPath(job)) {}
  const RegValues& Values() const { return values_; }
  std::vector<std::wstring>& Missing() { return missing_; }

  bool RequiredBool(const wchar_t* name) { return Required(values_.Bool(name), name, false); }
  std::int32_t RequiredInt(const wchar_t* name) { return Required(values_.Int(name), name, 0); }

 private:
  // An absent value yields the placeholder and records its name. LoadJob then drops the job, so no
  // placeholder ever reaches a caller.
  template <class T>
  T Required(std::optional<T> value, const wchar_t* name, T placeholder) {
    if (value) return *value;
    missing_.emplace_back(name);
    return placeholder;
  }
  RegValues values_;
  std::vector<std::wstring> missing_;
};

}  // namespace

// One character per flag in array order, so the text is always 32 characters long.
std::wstring EncodeMonthDays(const std::array<bool, 32>& days) {
  std::wstring text;
  for (bool day : days) text += day ? L'1' : L'0';
  return text;
}

std::array<bool, 32> DecodeMonthDays(const std::wstring& text) {
  std::array<bool, 32> days{};
  // Example: 31 characters fill days[0..30] and leave days[31] false; 40 characters use only the
  // first 32; 5 characters fill five flags and leave the rest false; an empty text leaves all
  // false.
  const std::size_t used = text.size() == 31 ? 31 : std::min<std::size_t>(text.size(), 32);
  for (std::size_t i = 0; i < used; ++i) days[i] = text[i] == L'1';
  return days;
}

JobSaveResult SaveJob(Registry& reg, JobStoreHooks& hooks, const JobDefinition& job,
                      const std::optional<JobName>& editing, const JobSaveStamp& stamp) {
  // Make rejects empty text, any forbidden character and NUL, before anything is touched.
  const std::optional<JobName> name = JobName::Make(job.name);
  if (!name) return JobSaveResult::InvalidName;
  if (job.actions.size() > kMaxActions) return JobSaveResult::TooManyActions;
  // A rename that differs only in case keeps the same key. Without this check, JobExists would
  // find the job itself and report NameTaken.
  const bool keepsKey = editing && editing->SameKeyAs(*name);
  if (!keepsKey && JobExists(reg, *name)) return JobSaveResult::NameTaken;

  std::int32_t recover = jv::kRecoverWhenAbsent;
  if (editing) {
    // Watchers stop before the key is deleted, and the old values are read here because DeleteTree
    // below removes them.
    hooks.StopFolderWatchers(*editing);
    const RegValues old(reg, JobKeyPath(*editing));
    recover = old.IntOr(jv::Recover, jv::kRecoverWhenAbsent);
    // A changed folder makes the state file under the new name stale. When the name is kept, that
    // file is the job's own.
    if (old.TextOr(jv::Dir1) != job.dir1 || old.TextOr(jv::Dir2) != job.dir2) hooks.DeleteStateFileIfExists(*name);
    // The old name's state file belongs to no job once the job is renamed; left
    // behind it would feed stale history to a later job of that name.
    if (!keepsKey) hooks.DeleteStateFileIfExists(*editing);
    // From here on, a failed write leaves the old key already deleted and the new key written only
    // up to the failing value.
    if (!reg.DeleteTree(JobKeyPath(*editing))) return JobSaveResult::WriteFailed;
  } else {
    // A new job has no history, whatever an earlier job of that name left.
    hooks.DeleteStateFileIfExists(*name);
  }

  const std::wstring path = JobKeyPath(*name);
  if (!reg.CreateKey(path)) return JobSaveResult::WriteFailed;
  OrderedWriter w(reg, path);
  WriteSettings(w, job, stamp);
  if (!w.Ok()) return JobSaveResult::WriteFailed;
  // The hook reads the schedule just written, so NextSync must come after the first batch and
  // before the rest.
  w.Date(jv::NextSync, hooks.NextTimeOfDayStart(*name));
  WriteSettingsAfterNextSync(w, job, recover, stamp);
  if (!w.Ok()) return JobSaveResult::WriteFailed;

  std::vector<std::wstring> include = job.includeFilters;
  // An empty include list is stored as the include-all mask, so a saved job always has at least
  // one include entry.
  if (include.empty()) include.emplace_back(kIncludeAllMask);
  // && stops at the first list that fails to write, and the later lists are not written.
  const bool listsWritten = WriteActions(reg, *name, job.actions) &&
                            WriteFilterList(reg, *name, FilterList::Include, include) &&
                            WriteFilterList(reg, *name, FilterList::Exclude, job.excludeFilters);
  return listsWritten ? JobSaveResult::Saved : JobSaveResult::WriteFailed;
}

JobLoad LoadJob(Registry& reg, const JobName& name, ReportDisplay programShowReport) {
  LoadReader r(reg, name);
  const RegValues& v = r.Values();
  JobDefinition job;
  job.name = v.TextOr(jv::Name);
  job.group = v.TextOr(jv::Group);
  job.dir1 = v.TextOr(jv::Dir1);
  job.dir2 = v.TextOr(jv::Dir2);
  job.priority = v.IntOr(jv::Priority, jv::kPriorityWhenAbsent);
  job.subDirs = r.RequiredBool(jv::SubDirs);
  job.uncPaths = v.BoolOr(jv::UNCPaths, false);
  job.dirDown = r.RequiredBool(jv::DirDown);
  job.dirUp = r.RequiredBool(jv::DirUp);
  job.critAll = r.RequiredBool(jv::CritAll);
  job.critAllDate = v.BoolOr(jv::CritAllDate, jv::kCritAllDateWhenAbsent);
  job.critAllDateAndSize = v.BoolOr(jv::CritAllDateAndSize, false);
  job.archivBit = r.RequiredBool(jv::ArchivBit);
  job.delOthers = r.RequiredBool(jv::DelOthers);
  job.recycle = v.BoolOr(jv::Recycle, false);
  job.ignoreHidden = v.BoolOr(jv::IgnoreHidden, false);
  job.filterOld = r.RequiredBool(jv::FilterOld);
  job.filterValue = r.RequiredInt(jv::FilterValue);
  job.crc32 = r.RequiredBool(jv::CRC32);
  job.deleteBit = v.BoolOr(jv::DeleteBit, false);
  job.copyRights = v.BoolOr(jv::CopyRights, false);
  job.folderAttributes = v.BoolOr(jv::FolderAttributes, false);
  // The default depends on the directions read just above. With DirDown and DirUp both true it is
  // false; otherwise it is true.
  job.highspeedSync = v.BoolOr(jv::HighspeedSync, jv::HighspeedSyncWhenAbsent(job.dirDown, job.dirUp));
  job.preview = v.BoolOr(jv::Preview, false);
  job.executeActions = v.BoolOr(jv::ExecuteActions, false);
  // An absent ShowReport takes the program's own report option, turned into its stored code and
  // back.
  job.showReport = CodeFromStored<ReportDisplay>(v.IntOr(jv::ShowReport, StoredCodeOf(programShowReport)));
  job.condition = v.BoolOr(jv::Condition, false);
  job.conditionType = CodeFromStored<RunCondition>(v.IntOr(jv::ConditionType, StoredCodeOf(RunCondition::PathExists)));
  job.conditionPath = v.TextOr(jv::ConditionPath, jv::kConditionPathWhenAbsent);
  job.conditionFails = v.BoolOr(jv::ConditionFails, jv::kConditionFailsWhenAbsent);

  job.timeEnabled = r.RequiredBool(jv::TimeEnabled);
  job.time = v.TextOr(jv::Time);
  job.intEnabled = r.RequiredBool(jv::IntEnabled);
  job.intervall = r.RequiredInt(jv::Intervall);
  job.idleEnabled = v.BoolOr(jv::IdleEnabled, false);
  // All seven weekday values are required. Any one that is absent puts its name in the missing
  // list.
  for (std::size_t day = 0; day < 7; ++day) job.weekdays[day] = r.RequiredBool(jv::kWeekdays[day]);
  job.dayRestriction =
      CodeFromStored<DayRestriction>(v.IntOr(jv::DayRestriction, StoredCodeOf(DayRestriction::Weekdays)));
  // An absent MonthDays reads as empty text, which decodes to all flags false.
  job.monthDays = DecodeMonthDays(v.TextOr(jv::MonthDays));
  job.betweenEnabled = v.BoolOr(jv::BetweenEnabled, false);
  job.startTime = v.TextOr(jv::StartTime, jv::kStartTimeWhenAbsent);
  job.endTime = v.TextOr(jv::EndTime, jv::kEndTimeWhenAbsent);
  job.startEnabled = v.BoolOr(jv::StartEnabled, false);
  job.shutdownEnabled = v.BoolOr(jv::ShutdownEnabled, false);
  job.usbEnabled = v.BoolOr(jv::UsbEnabled, false);
  job.usbName = v.TextOr(jv::UsbName);
  job.mappingEnabled = v.BoolOr(jv::MappingEnabled, false);
  job.mappingName = v.TextOr(jv::MappingName);
  job.dwCheckDir1 = v.BoolOr(jv::DwCheckDir1, false);
  job.dwCheckDir2 = v.BoolOr(jv::DwCheckDir2, false);
  job.dwCheckPauseEnabled = v.BoolOr(jv::DwCheckPauseEnabled, false);
  job.dwCheckPauseIntervall = v.IntOr(jv::DwCheckPauseIntervall, jv::kDwCheckPauseIntervallWhenAbsent);
  job.confirm = v.BoolOr(jv::Confirm, false);
  job.hotkey = v.BoolOr(jv::Hotkey, false);
  job.hotkeyCombi = v.TextOr(jv::HotkeyCombi);
  job.lastAutomatisationTab = v.Int(jv::LastAutomatisationTab);

  job.includeFilters = ReadFilterList(reg, name, FilterList::Include);
  job.excludeFilters = ReadFilterList(reg, name, FilterList::Exclude);
  job.actions = ReadActions(reg, name);

  JobLoad load;
  // The missing names are returned either way, but the job is set only when none are missing.
  load.missingRequired = std::move(r.Missing());
  if (load.missingRequired.empty()) load.job = std::move(job);
  return load;
}

bool JobExists(Registry& reg, const JobName& job) { return reg.KeyExists(JobKeyPath(job)); }

std::vector<JobName> ListJobs(Registry& reg) {
  std::vector<JobName> jobs;
  // Key names that FromKeyName rejects are left out instead of failing the whole list.
  for (const std::wstring& key : reg.SubkeyNames(JobsKeyPath()))
    if (auto name = JobName::FromKeyName(key)) jobs.push_back(std::move(*name));
  return jobs;
}

// The state file is deleted even when the key deletion fails. Only the key's result is returned.
bool DeleteJob(Registry& reg, JobStoreHooks& hooks, const JobName& job) {
  hooks.StopFolderWatchers(job);
  const bool deleted = reg.DeleteTree(JobKeyPath(job));
  hooks.DeleteStateFileIfExists(job);
  return deleted;
}

}  // namespace mv

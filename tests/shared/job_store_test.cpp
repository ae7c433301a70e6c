// Saving, loading, editing and deleting jobs, on every registry implementation.

#include <algorithm>

#include "app/jobs/job_actions.h"
#include "app/jobs/job_filters.h"
#include "app/jobs/job_store.h"
#include "app/jobs/job_values.h"
#include "common/reg_values.h"
#include "tests/shared/registry_param.h"
#include "tests/support/every_value_job.h"
#include "tests/support/recording_job_hooks.h"
#include "tests/support/recording_registry.h"

namespace mv::test {
namespace {

// JobName::Make's result is dereferenced without a check, so callers pass only names that Make
// accepts.
JobName Name(const wchar_t* text) { return *JobName::Make(text); }

// Fixture for the job store tests. RegistryTest supplies Reg(), and MV_INSTANTIATE_FOR_REGISTRIES
// at the end runs every test once per registry implementation. Saves go through the recording
// hooks and the fixed stamp below.
class JobStore : public RegistryTest {
 protected:
  // An empty editing means the job is saved as new; otherwise it holds the name the job was stored
  // under before the edit.
  JobSaveResult Save(const JobDefinition& job, std::optional<JobName> editing = std::nullopt) {
    return SaveJob(Reg(), hooks_, job, editing, stamp_);
  }
  // Every load here expects no missing required values. A failed load yields a default
  // JobDefinition, so the comparison that follows fails instead of crashing.
  JobDefinition Load(const JobName& name) {
    JobLoad load = LoadJob(Reg(), name, ReportDisplay::Always);
    EXPECT_TRUE(load.missingRequired.empty());
    return load.job.value_or(JobDefinition{});
  }
  // Gives a view of the raw values under the job's own key, for checks that bypass LoadJob.
  RegValues Values(const JobName& name) { return RegValues(Reg(), JobKeyPath(name)); }

  RecordingJobHooks hooks_;
  // The number is what DwStartTime holds after a save, and the format string turns it into the
  // Definition text checked in the first test.
  JobSaveStamp stamp_{46369.5, L"dd.mm.yyyy hh:nn"};
};

// Besides the full round trip, this checks values that the save derives rather than copies.
// NextSync comes from the hook, DwStartTime from the stamp, and Definition from the stamp through
// its format, while Execution is written as "-".
TEST_P(JobStore, EveryValueReadsBackAsSaved) {
  const JobDefinition job = EveryValueSet();
  hooks_.nextStart = 46370.28125;
  ASSERT_EQ(Save(job), JobSaveResult::Saved);

  const JobName name = Name(job.name.c_str());
  EXPECT_EQ(Load(name), job);
  const RegValues v = Values(name);
  EXPECT_EQ(v.Text(jv::Definition), L"13.12.2026 12:00");
  EXPECT_EQ(v.Text(jv::Execution), L"-");
  EXPECT_EQ(v.Bool(jv::CritNew), true);
  EXPECT_EQ(v.Int(jv::IntervallRest), 0);
  EXPECT_EQ(v.Bool(jv::DwCheckFired), false);
  EXPECT_EQ(v.Int(jv::Recover), 2);
  EXPECT_EQ(v.Date(jv::NextSync), 46370.28125);
  EXPECT_EQ(v.Date(jv::DwStartTime), 46369.5);
  EXPECT_EQ(v.Text(jv::MonthDays), L"10000000000000100000000000000001");
}

// RecordingRegistry wraps the real registry and logs each value written, in order. Any reordering
// of SaveJob's writes fails here, and so does a value written twice.
TEST_P(JobStore, WritesTheValuesInTheFixedOrder) {
  RecordingRegistry recording(Reg());
  JobDefinition job = EveryValueSet();
  ASSERT_EQ(SaveJob(recording, hooks_, job, std::nullopt, stamp_), JobSaveResult::Saved);

  // The list includes UsbName, MappingName and LastAutomatisationTab because EveryValueSet turns
  // on their switches. Run-history values such as Result or LastReport are not in it.
  const std::vector<std::wstring> expected = {
      L"Name", L"Group", L"Definition", L"Execution", L"Result", L"Dir1", L"Dir2", L"Priority", L"SubDirs",
      L"UNCPaths", L"DirUp", L"DirDown", L"CritAll", L"CritNew", L"CritAllDate", L"CritAllDateAndSize",
      L"ArchivBit", L"DelOthers", L"Recycle", L"IgnoreHidden", L"FilterOld", L"FilterValue", L"Intervall",
      L"IntervallRest", L"IntEnabled", L"Time", L"TimeEnabled", L"IdleEnabled", L"OnMonday", L"OnTuesday",
      L"OnWednesday", L"OnThursday", L"OnFriday", L"OnSaturday", L"OnSunday", L"StartEnabled",
      L"ShutdownEnabled", L"UsbEnabled", L"UsbName", L"MappingEnabled", L"MappingName", L"MonthDays",
      L"DayRestriction", L"BetweenEnabled", L"StartTime", L"EndTime", L"Condition", L"ConditionType",
      L"ConditionPath", L"ConditionFails", L"Confirm", L"CRC32", L"FolderAttributes", L"CopyRights",
      L"DeleteBit", L"Preview", L"Hotkey", L"HotkeyCombi", L"HighspeedSync", L"NextSync", L"Recover",
      L"ExecuteActions", L"ShowReport", L"LastAutomatisationTab", L"DwCheckDir1", L"DwCheckDir2",
      L"DwCheckFired", L"DwCheckPauseEnabled", L"DwCheckPauseIntervall", L"DwStartTime"};
  EXPECT_EQ(recording.ChangesIn(JobKeyPath(Name(job.name.c_str()))), expected);
}

// With the switches off, these values are left out entirely; they are not even written as empty.
TEST_P(JobStore, OptionalNamesAreWrittenOnlyWhenTheirSwitchIsOn) {
  JobDefinition job = EveryValueSet();
  job.usbEnabled = false;
  job.mappingEnabled = false;
  job.lastAutomatisationTab.reset();
  ASSERT_EQ(Save(job), JobSaveResult::Saved);
  const RegValues v = Values(Name(job.name.c_str()));
  EXPECT_FALSE(v.Exists(jv::UsbName));
  EXPECT_FALSE(v.Exists(jv::MappingName));
  EXPECT_FALSE(v.Exists(jv::LastAutomatisationTab));
}

// These hooks look the schedule up in the registry at the moment SaveJob asks for the next start.
// NextSync therefore reads 1.0 only if TimeEnabled and Time were already written by then, which
// proves the schedule is stored before NextTimeOfDayStart is called.
TEST_P(JobStore, NextStartIsComputedFromTheScheduleJustWritten) {
  struct ScheduleReader final : JobStoreHooks {
    Registry* reg = nullptr;
    void StopFolderWatchers(const JobName&) override {}
    void DeleteStateFileIfExists(const JobName&) override {}
    double NextTimeOfDayStart(const JobName& job) override {
      const RegValues v(*reg, JobKeyPath(job));
      // BoolOr and TextOr fall back on defaults, so an early call, made before the schedule is
      // written, returns -1.0 instead of failing.
      return v.BoolOr(jv::TimeEnabled, false) && v.TextOr(jv::Time) == L"06:45" ? 1.0 : -1.0;
    }
  } reader;
  reader.reg = &Reg();
  const JobDefinition job = EveryValueSet();
  ASSERT_EQ(SaveJob(Reg(), reader, job, std::nullopt, stamp_), JobSaveResult::Saved);
  EXPECT_EQ(Values(Name(job.name.c_str())).Date(jv::NextSync), 1.0);
}

// Subkeys enumerate sorted as text, so names from 1 to 12 would list "10" before "2". Padding to
// two digits keeps enumeration order equal to action order.
TEST_P(JobStore, TwelveActionsGetTwoDigitKeysAndLoadInOrder) {
  JobDefinition job = EveryValueSet();
  job.actions.clear();
  // Each action gets its own text, so loading them out of order shows up as a mismatch.
  for (int i = 1; i <= 12; ++i)
    job.actions.push_back({ActionTime::After, ActionKind::Pause, std::to_wstring(i) + L" Sekunden", L"", L"", L""});
  ASSERT_EQ(Save(job), JobSaveResult::Saved);

  const JobName name = Name(job.name.c_str());
  EXPECT_EQ(Reg().SubkeyNames(ActionsKeyPath(name)),
            (std::vector<std::wstring>{L"01", L"02", L"03", L"04", L"05", L"06", L"07", L"08", L"09", L"10", L"11",
                                       L"12"}));
  EXPECT_EQ(ReadActions(Reg(), name), job.actions);
}

// Before actions are stored ahead of After actions, and each group keeps its own relative order.
// That is why CloseOutlook precedes ShowMessage and EndProgram precedes StartOutlook.
TEST_P(JobStore, BeforeActionsAreStoredAheadOfAfterActions) {
  JobDefinition job = EveryValueSet();
  job.actions = {{ActionTime::After, ActionKind::EndProgram, L"", L"", L"", L""},
                 {ActionTime::Before, ActionKind::CloseOutlook, L"", L"", L"", L""},
                 {ActionTime::After, ActionKind::StartOutlook, L"", L"", L"", L""},
                 {ActionTime::Before, ActionKind::ShowMessage, L"Hallo", L"CANCEL", L"", L""}};
  ASSERT_EQ(Save(job), JobSaveResult::Saved);
  const std::vector<JobAction> loaded = ReadActions(Reg(), Name(job.name.c_str()));
  ASSERT_EQ(loaded.size(), 4u);
  EXPECT_EQ(loaded[0].kind, ActionKind::CloseOutlook);
  EXPECT_EQ(loaded[1].kind, ActionKind::ShowMessage);
  EXPECT_EQ(loaded[2].kind, ActionKind::EndProgram);
  EXPECT_EQ(loaded[3].kind, ActionKind::StartOutlook);
}

// Here an action entry holds only the four older values: Time 1, Type 7, File and Params. It loads
// as an After MailReport, and its two later parameters come back empty.
TEST_P(JobStore, OldActionEntriesWithoutTheLaterParametersReadAsEmpty) {
  const JobName name = Name(L"Alt");
  const RegValues action(Reg(), RegPath(ActionsKeyPath(name), L"01"));
  ASSERT_TRUE(action.SetInt(L"Time", 1) && action.SetInt(L"Type", 7) && action.SetText(L"File", L"a@b.de") &&
              action.SetText(L"Params", L"Betreff"));
  EXPECT_EQ(ReadActions(Reg(), name),
            (std::vector<JobAction>{{ActionTime::After, ActionKind::MailReport, L"a@b.de", L"Betreff", L"", L""}}));
}

// The first save stores Recover as 2. Setting it to 0 in the registry shows that an edit keeps the
// stored value rather than the job's. The edit resets Execution and DwCheckFired, deletes the run
// history and the answers, and stops the job's watchers once.
TEST_P(JobStore, AnEditKeepsRecoverAndDropsTheRunHistory) {
  JobDefinition job = EveryValueSet();
  ASSERT_EQ(Save(job), JobSaveResult::Saved);
  const JobName name = Name(job.name.c_str());
  const RegValues v = Values(name);
  ASSERT_TRUE(v.SetInt(jv::Recover, 0) && v.SetText(jv::Execution, L"01.01.2026 10:00") && v.SetInt(jv::Result, 1) &&
              v.SetText(jv::LastReport, L"C:\\r.srf") && v.SetDate(jv::InactiveDate, 46400.0) &&
              v.SetInt(jv::HotkeyID, 49153) && v.SetBool(jv::DwCheckFired, true));
  // Each name in jv::kRequestTypes is a value that the edit must remove.
  for (const wchar_t* answer : jv::kRequestTypes) ASSERT_TRUE(v.SetInt(answer, 1));

  job.group = L"Arbeit";
  ASSERT_EQ(Save(job, name), JobSaveResult::Saved);

  EXPECT_EQ(v.Int(jv::Recover), 0);
  EXPECT_EQ(v.Text(jv::Execution), L"-");
  EXPECT_EQ(v.Bool(jv::DwCheckFired), false);
  for (const wchar_t* dropped : {jv::Result, jv::LastReport, jv::InactiveDate, jv::HotkeyID})
    EXPECT_FALSE(v.Exists(dropped)) << dropped;
  for (const wchar_t* answer : jv::kRequestTypes) EXPECT_FALSE(v.Exists(answer)) << answer;
  EXPECT_EQ(hooks_.stoppedWatchers, std::vector<std::wstring>{job.name});
}

// The first save of a new job already deletes a state file, so the list is cleared before the
// edits are checked.
TEST_P(JobStore, StateFileSurvivesAGroupChangeAndGoesWithAFolderChange) {
  JobDefinition job = EveryValueSet();
  ASSERT_EQ(Save(job), JobSaveResult::Saved);
  const JobName name = Name(job.name.c_str());
  hooks_.deletedStateFiles.clear();

  job.group = L"Anders";
  ASSERT_EQ(Save(job, name), JobSaveResult::Saved);
  EXPECT_TRUE(hooks_.deletedStateFiles.empty());

  job.dir2 = L"E:\\Neu\\";
  ASSERT_EQ(Save(job, name), JobSaveResult::Saved);
  EXPECT_EQ(hooks_.deletedStateFiles, std::vector<std::wstring>{job.name});
}

// Registry names are case-insensitive, so "backup" addresses the same key and the same state file
// as "Backup". A real rename moves the key and deletes the state file under the old name.
TEST_P(JobStore, RenamingMovesTheKeyAndRetiresTheOldStateFile) {
  JobDefinition job = EveryValueSet();
  job.name = L"Backup";
  ASSERT_EQ(Save(job), JobSaveResult::Saved);
  hooks_.deletedStateFiles.clear();

  job.name = L"backup";  // only the capitalisation: same key, same state file
  ASSERT_EQ(Save(job, Name(L"Backup")), JobSaveResult::Saved);
  EXPECT_TRUE(hooks_.deletedStateFiles.empty());
  // A plain write would keep the key's first spelling, as the registry contract shows. The new
  // spelling here means the save rewrote the key.
  EXPECT_EQ(Reg().SubkeyNames(JobsKeyPath()), std::vector<std::wstring>{L"backup"});

  job.name = L"Sicherung";
  ASSERT_EQ(Save(job, Name(L"backup")), JobSaveResult::Saved);
  EXPECT_EQ(hooks_.deletedStateFiles, std::vector<std::wstring>{L"backup"});
  EXPECT_EQ(Reg().SubkeyNames(JobsKeyPath()), std::vector<std::wstring>{L"Sicherung"});
}

// A new job removes any state file left under its name. It stops no watchers, since nothing runs
// for it yet.
TEST_P(JobStore, ANewJobStartsWithoutALeftOverStateFile) {
  JobDefinition job = EveryValueSet();
  ASSERT_EQ(Save(job), JobSaveResult::Saved);
  EXPECT_EQ(hooks_.deletedStateFiles, std::vector<std::wstring>{job.name});
  EXPECT_TRUE(hooks_.stoppedWatchers.empty());
}

// Each of these names is refused before anything is written; the final check shows that not even
// the Jobs key was created.
TEST_P(JobStore, NamesAreCheckedBeforeTheyReachTheRegistry) {
  JobDefinition job = EveryValueSet();
  for (wchar_t forbidden : kForbiddenJobNameChars) {
    job.name = std::wstring(L"a") + forbidden + L"b";
    EXPECT_EQ(Save(job), JobSaveResult::InvalidName) << job.name;
  }
  job.name = L"";
  EXPECT_EQ(Save(job), JobSaveResult::InvalidName);
  // The explicit length 6 keeps the embedded NUL and the x. Without it, the string would end at
  // the NUL and read as "Jobs".
  job.name = std::wstring(L"Jobs\0x", 6);
  EXPECT_EQ(Save(job), JobSaveResult::InvalidName);
  EXPECT_FALSE(Reg().KeyExists(JobsKeyPath()));
}

// Names clash without regard to case. Renaming Zwei to EINS is refused, and so is saving Eins a
// second time as a new job. The stored Dir1 stays unchanged and Zwei stays in place.
TEST_P(JobStore, ANameOfAnotherJobIsRefused) {
  JobDefinition first = EveryValueSet();
  first.name = L"Eins";
  JobDefinition second = EveryValueSet();
  second.name = L"Zwei";
  ASSERT_EQ(Save(first), JobSaveResult::Saved);
  ASSERT_EQ(Save(second), JobSaveResult::Saved);

  second.name = L"EINS";
  EXPECT_EQ(Save(second, Name(L"Zwei")), JobSaveResult::NameTaken);
  first.dir1 = L"X:\\";
  EXPECT_EQ(Save(first), JobSaveResult::NameTaken);
  EXPECT_EQ(Values(Name(L"Eins")).Text(jv::Dir1), EveryValueSet().dir1);
  EXPECT_TRUE(JobExists(Reg(), Name(L"Zwei")));
}

// Each round saves the job afresh and deletes one required value, then expects the load to fail
// and name exactly that value. The job is deleted after each round, because saving it again as new
// would return NameTaken.
TEST_P(JobStore, AMissingRequiredValueIsReported) {
  const JobDefinition job = EveryValueSet();
  const JobName name = Name(job.name.c_str());
  std::vector<const wchar_t*> required = {jv::SubDirs,   jv::DirDown,    jv::DirUp,     jv::CritAll,
                                          jv::ArchivBit, jv::DelOthers,  jv::FilterOld, jv::FilterValue,
                                          jv::CRC32,     jv::TimeEnabled, jv::IntEnabled, jv::Intervall};
  required.insert(required.end(), std::begin(jv::kWeekdays), std::end(jv::kWeekdays));
  for (const wchar_t* value : required) {
    ASSERT_EQ(Save(job), JobSaveResult::Saved);
    ASSERT_TRUE(Values(name).Delete(value));
    const JobLoad load = LoadJob(Reg(), name, ReportDisplay::Always);
    EXPECT_FALSE(load.job.has_value()) << value;
    EXPECT_EQ(load.missingRequired, std::vector<std::wstring>{value});
    ASSERT_TRUE(DeleteJob(Reg(), hooks_, name));
  }
}

// Only the required values are written, directly to the registry, so every other field of the
// loaded job shows its default. ReportDisplay::OnCancel is passed to the load as the program's
// option, and an absent ShowReport takes it.
TEST_P(JobStore, AbsentOptionalValuesTakeTheirDefaults) {
  const JobName name = Name(L"Minimal");
  const RegValues v = Values(name);
  for (const wchar_t* required : {jv::SubDirs, jv::DirDown, jv::DirUp, jv::CritAll, jv::ArchivBit, jv::DelOthers,
                                  jv::FilterOld, jv::CRC32, jv::TimeEnabled, jv::IntEnabled})
    ASSERT_TRUE(v.SetBool(required, required == jv::DirDown || required == jv::DirUp));
  ASSERT_TRUE(v.SetInt(jv::FilterValue, 14) && v.SetInt(jv::Intervall, 10));
  for (const wchar_t* day : jv::kWeekdays) ASSERT_TRUE(v.SetBool(day, true));

  const JobDefinition job = LoadJob(Reg(), name, ReportDisplay::OnCancel).job.value();
  EXPECT_EQ(job.priority, 1);
  EXPECT_TRUE(job.critAllDate);
  EXPECT_FALSE(job.highspeedSync) << "two-way jobs compare attributes during the run";
  EXPECT_EQ(job.showReport, ReportDisplay::OnCancel) << "the program option stands in";
  EXPECT_EQ(job.conditionPath, L"C:\\");
  EXPECT_TRUE(job.conditionFails);
  EXPECT_EQ(job.dwCheckPauseIntervall, 10);
  EXPECT_EQ(job.startTime, L"00:00");
  EXPECT_EQ(job.endTime, L"23:59");
  EXPECT_EQ(job.includeFilters, std::vector<std::wstring>{L"*.*"});
  EXPECT_TRUE(job.excludeFilters.empty());
  EXPECT_FALSE(job.lastAutomatisationTab.has_value());
}

// Filters are stored as value names with empty data. Because names are case-insensitive, "*.TMP"
// and "*.tmp" become one value under the first spelling. The empty entry is dropped, and an empty
// include list reads back as "*.*".
TEST_P(JobStore, FilterEntriesAreValueNames) {
  JobDefinition job = EveryValueSet();
  job.includeFilters.clear();
  job.excludeFilters = {L"*.TMP", L"*.tmp", L"", L"\\Temp\\*"};
  ASSERT_EQ(Save(job), JobSaveResult::Saved);
  const JobName name = Name(job.name.c_str());

  EXPECT_EQ(ReadFilterList(Reg(), name, FilterList::Include), std::vector<std::wstring>{L"*.*"});
  std::vector<std::wstring> exclude = ReadFilterList(Reg(), name, FilterList::Exclude);
  // Value enumeration order differs between implementations, so the lists are sorted before
  // comparing.
  std::sort(exclude.begin(), exclude.end());
  EXPECT_EQ(exclude, (std::vector<std::wstring>{L"*.TMP", L"\\Temp\\*"}));
  EXPECT_EQ(Reg().ReadText(FilterKeyPath(name, FilterList::Exclude), L"*.TMP"), L"");
}

// Type 1 replaces the include list with the legacy patterns. Type 2 resets include to "*.*" and
// adds the patterns to the existing exclude list. An empty filter or type 0 leaves both lists as
// they were. In all cases the legacy values are removed, the first call returns true, and a second
// call returns false.
TEST_P(JobStore, LegacyFiltersAreConvertedOnce) {
  struct LegacyCase {
    const wchar_t* filter;
    std::int32_t type;
    std::vector<std::wstring> include;
    std::vector<std::wstring> exclude;
  };
  const LegacyCase cases[] = {
      {L"*.doc;*.xls", 1, {L"*.doc", L"*.xls"}, {}},
      {L"*.tmp;*.bak", 2, {L"*.*"}, {L"*.bak", L"*.old", L"*.tmp"}},
      {L"", 1, {L"*.txt"}, {L"*.old"}},     // nothing to convert: the lists stay
      {L"*.doc", 0, {L"*.txt"}, {L"*.old"}},
  };
  const JobName name = Name(L"Alt");
  for (const LegacyCase& c : cases) {
    SCOPED_TRACE(c.filter + std::to_wstring(c.type));
    // DeleteTree accepts a missing key, so the first round also starts from a clean key.
    ASSERT_TRUE(Reg().DeleteTree(JobKeyPath(name)));
    ASSERT_TRUE(WriteFilterList(Reg(), name, FilterList::Include, {L"*.txt"}));
    ASSERT_TRUE(WriteFilterList(Reg(), name, FilterList::Exclude, {L"*.old"}));
    const RegValues v = Values(name);
    ASSERT_TRUE(v.SetText(jv::LegacyFilter, c.filter) && v.SetInt(jv::LegacyFilterType, c.type));

    EXPECT_TRUE(MigrateLegacyFilters(Reg(), name));
    std::vector<std::wstring> include = ReadFilterList(Reg(), name, FilterList::Include);
    std::vector<std::wstring> exclude = ReadFilterList(Reg(), name, FilterList::Exclude);
    std::sort(include.begin(), include.end());
    std::sort(exclude.begin(), exclude.end());
    EXPECT_EQ(include, c.include);
    EXPECT_EQ(exclude, c.exclude);
    EXPECT_FALSE(v.Exists(jv::LegacyFilter));
    EXPECT_FALSE(v.Exists(jv::LegacyFilterType));
    EXPECT_FALSE(MigrateLegacyFilters(Reg(), name)) << "a second pass finds nothing to do";
  }
}

TEST_P(JobStore, DeletingAJobRemovesItsKeyAndStateFile) {
  JobDefinition job = EveryValueSet();
  ASSERT_EQ(Save(job), JobSaveResult::Saved);
  JobDefinition other = job;
  other.name = L"Bleibt";
  ASSERT_EQ(Save(other), JobSaveResult::Saved);
  // The hooks are reset so that only the delete's own calls are recorded.
  hooks_ = {};

  const JobName name = Name(job.name.c_str());
  EXPECT_TRUE(DeleteJob(Reg(), hooks_, name));
  EXPECT_FALSE(JobExists(Reg(), name));
  EXPECT_EQ(hooks_.deletedStateFiles, std::vector<std::wstring>{job.name});
  EXPECT_EQ(hooks_.stoppedWatchers, std::vector<std::wstring>{job.name});
  ASSERT_EQ(ListJobs(Reg()).size(), 1u);
  EXPECT_EQ(ListJobs(Reg())[0].Text(), L"Bleibt");
}

}  // namespace

// Runs every JobStore test against each registry implementation.
MV_INSTANTIATE_FOR_REGISTRIES(JobStore);

}  // namespace mv::test

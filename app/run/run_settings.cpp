/*
 * Turns a job's registry values and the program options into RunSettings, then derives the
 * per-file decision settings and the folder rules from them. Required values fall back to false or
 * 0 when absent and leave the first missing name in the reading, so reading always finishes and
 * the caller checks Complete. Optional values take defaults named in job_values, some of which
 * depend on values read earlier.
 */
#include "app/run/run_settings.h"

#include "app/fs/digest.h"
#include "app/jobs/job_values.h"
#include "app/report/report_display.h"
#include "app/run/time_compare.h"
#include "common/path_text.h"

namespace mv {

namespace {

// Reads the required Boolean `name`; records its name as missing when absent.
bool RequiredBool(const RegValues& job, const wchar_t* name, std::wstring& missingValue) {
  const auto value = job.Bool(name);
  // Only the first missing name is kept; a later absent value does not overwrite it.
  if (!value && missingValue.empty()) missingValue = name;
  return value.value_or(false);
}

std::int32_t RequiredInt(const RegValues& job, const wchar_t* name, std::wstring& missingValue) {
  const auto value = job.Int(name);
  if (!value && missingValue.empty()) missingValue = name;
  return value.value_or(0);
}

// An explicit Show or Skip overrides the job; AsJobSays reads Preview, with absent meaning off.
bool PreviewFor(const RegValues& job, PreviewType previewType) {
  switch (previewType) {
    case PreviewType::Show: return true;
    case PreviewType::Skip: return false;
    case PreviewType::AsJobSays: break;
  }
  return job.BoolOr(jv::Preview, false);
}

// "Priority" 0 switches verification off, 2 switches it on, anything else
// (absent included) keeps the program option.
bool VerificationFor(const RegValues& job, const TProgramOptions& options) {
  switch (job.IntOr(jv::Priority, jv::kPriorityWhenAbsent)) {
    case 0: return false;
    case 2: return true;
    default: return options.Verification;
  }
}

// An absent value stays nullopt so ReportDisplaySetting can use the program option; a stored -1
// becomes 4294967295.
std::optional<std::uint32_t> JobShowReport(const RegValues& job) {
  const auto value = job.Int(jv::ShowReport);
  if (!value) return std::nullopt;
  return static_cast<std::uint32_t>(*value);
}

}  // namespace

RunSettingsReading ReadRunSettings(const RegValues& job, const TProgramOptions& options, PreviewType previewType) {
  RunSettingsReading reading;
  RunSettings& s = reading.settings;
  std::wstring& missing = reading.missingValue;

  s.folder1 = WithTrailingBackslash(job.TextOr(jv::Dir1));
  s.folder2 = WithTrailingBackslash(job.TextOr(jv::Dir2));
  s.reportDisplay = ReportDisplaySetting(JobShowReport(job), options.ShowReport);

  const bool filterOld = RequiredBool(job, jv::FilterOld, missing);
  // FilterValue is required only when FilterOld is set; otherwise it is not read and the limit is
  // 0.
  s.ageLimitDays = filterOld ? RequiredInt(job, jv::FilterValue, missing) : 0;
  s.subDirs = RequiredBool(job, jv::SubDirs, missing);
  s.dirDown = RequiredBool(job, jv::DirDown, missing);
  s.dirUp = RequiredBool(job, jv::DirUp, missing);
  // A missing CritAll reads as false, so newerOnly becomes true besides the name being recorded.
  s.newerOnly = !RequiredBool(job, jv::CritAll, missing);
  s.critAllDate = job.BoolOr(jv::CritAllDate, jv::kCritAllDateWhenAbsent);
  s.critAllDateAndSize = job.BoolOr(jv::CritAllDateAndSize, false);
  s.archiveBit = RequiredBool(job, jv::ArchivBit, missing);
  s.delOthers = RequiredBool(job, jv::DelOthers, missing);
  s.recycle = job.BoolOr(jv::Recycle, jv::kRecycleWhenAbsentForRun);
  s.ignoreHidden = job.BoolOr(jv::IgnoreHidden, false);
  s.compareContents = RequiredBool(job, jv::CRC32, missing);
  s.deleteBit = job.BoolOr(jv::DeleteBit, false);
  s.preview = PreviewFor(job, previewType);
  s.executeActions = job.BoolOr(jv::ExecuteActions, false);
  // The default of HighspeedSync depends on DirDown and DirUp, so those two must be read first.
  s.twoSidedScan = job.BoolOr(jv::HighspeedSync, jv::HighspeedSyncWhenAbsent(s.dirDown, s.dirUp));
  s.verification = VerificationFor(job, options);
  // The hash kind comes only from the program option; the job has no say in it.
  s.hashToUse = HashKindForVerificationMethod(options.VerificationMethod);
  s.copyRights = job.BoolOr(jv::CopyRights, false);
  s.folderAttributes = job.BoolOr(jv::FolderAttributes, jv::kFolderAttributesWhenAbsentForRun);
  s.time = TimeRulesFrom(options);
  return reading;
}

namespace {

// Both directions make a two-way sync; otherwise DirUp alone decides, so a job with neither flag
// counts as OneToTwo.
SyncDirection DirectionOf(const RunSettings& settings) {
  if (settings.TwoWay()) return SyncDirection::BothWays;
  return settings.dirUp ? SyncDirection::TwoToOne : SyncDirection::OneToTwo;
}

}  // namespace

DecisionSettings DecisionSettingsFor(const RunSettings& settings) {
  DecisionSettings d;
  d.direction = DirectionOf(settings);
  d.criterion = settings.newerOnly ? ChangeCriterion::NewerOnly : ChangeCriterion::AllFiles;
  d.allFilesMode = AllFilesModeFrom(settings.critAllDate, settings.critAllDateAndSize);
  d.archiveBitFilter = settings.archiveBit;
  d.ignoreHidden = settings.ignoreHidden;
  d.ageLimitDays = settings.ageLimitDays;
  d.compareContents = settings.compareContents;
  d.deleteOthers = settings.delOthers;
  d.time = settings.time;
  return d;
}

// The state date is not part of RunSettings, so the caller passes it in.
FolderRules FolderRulesFor(const RunSettings& settings, double stateDate) {
  FolderRules rules;
  rules.direction = DirectionOf(settings);
  rules.archiveBitFilter = settings.archiveBit;
  rules.ignoreHidden = settings.ignoreHidden;
  rules.deleteOthers = settings.delOthers;
  rules.stateDate = stateDate;
  return rules;
}

}  // namespace mv

// Stored integer codes read into their enums: named numbers come in as their
// enumerators, and every number, named or not, goes back as it was stored.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "app/jobs/job_store.h"
#include "app/jobs/job_values.h"
#include "common/program_options.h"
#include "common/reg_values.h"
#include "tests/support/test_clock.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_job_hooks.h"

namespace mv::test {
namespace {

// Extra numbers pushed through every code, among them -1 and both int32 limits, so that any load
// or save that clamps, narrows or remaps a value would change what is written back.
constexpr std::int32_t kUnnamed[] = {4, 7, -1, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()};

// Pins fixed pairs in both directions: CodeFromStored maps a stored number to its enumerator and
// StoredCodeOf gives the number back. For example, RunCondition 4 is InUse and NotInUse is 5;
// ProcessPriority runs from Realtime at 0 to Idle at 3.
TEST(StoredCode, NamedNumbersComeInAsTheirEnumerators) {
  EXPECT_EQ(CodeFromStored<ProcessPriority>(0), ProcessPriority::Realtime);
  EXPECT_EQ(CodeFromStored<ProcessPriority>(3), ProcessPriority::Idle);
  EXPECT_EQ(CodeFromStored<VerificationMethod>(1), VerificationMethod::Sha512);
  EXPECT_EQ(CodeFromStored<VerificationMethod>(2), VerificationMethod::Sha1);
  EXPECT_EQ(CodeFromStored<VerificationMethod>(3), VerificationMethod::Sha256);
  EXPECT_EQ(CodeFromStored<ReportDisplay>(1), ReportDisplay::OnWarnings);
  EXPECT_EQ(CodeFromStored<ReportDisplay>(2), ReportDisplay::OnCancel);
  EXPECT_EQ(CodeFromStored<RunCondition>(3), RunCondition::IsNoFolder);
  EXPECT_EQ(CodeFromStored<RunCondition>(4), RunCondition::InUse);
  EXPECT_EQ(CodeFromStored<DayRestriction>(1), DayRestriction::MonthDays);
  EXPECT_EQ(StoredCodeOf(RunCondition::NotInUse), 5);
  EXPECT_EQ(StoredCodeOf(ReportDisplay::Never), 3);
}

// The program options Priority and VerificationMethod are written back as
// they were read, whatever the number.
TEST(StoredCode, ProgramOptionsWriteBackWhatTheyRead) {
  const std::wstring appData = L"C:\\AppData\\";
  // Numbers 0 to 3 plus the five in kUnnamed give nine numbers, each tried for both option names,
  // which makes eighteen runs.
  std::vector<std::int32_t> numbers{0, 1, 2, 3};
  numbers.insert(numbers.end(), std::begin(kUnnamed), std::end(kUnnamed));
  for (const wchar_t* name : {L"Priority", L"VerificationMethod"}) {
    for (const std::int32_t stored : numbers) {
      // Each run gets fresh registries and a fresh clock. The written registry holds only the
      // empty program key, so the value checked can come only from SaveProgOptions.
      MemoryRegistry read, written;
      TestClock clock;
      read.CreateKey(kProgramKey);
      RegValues(read, kProgramKey).SetInt(name, stored);
      const TProgramOptions options = LoadProgOptions(read, clock, appData);
      written.CreateKey(kProgramKey);
      ASSERT_TRUE(SaveProgOptions(written, options));
      EXPECT_EQ(RegValues(written, kProgramKey).Int(name), stored) << name << " " << stored;
    }
  }
}

// A job's ShowReport, ConditionType and DayRestriction survive a load and a
// save, named or not, and the named ones load as their enumerators.
TEST(StoredCode, JobCodesSurviveALoadAndASave) {
  struct Case {
    const wchar_t* name;
    std::int32_t stored;
  };
  // Named numbers for each value come first; kUnnamed then adds five numbers per name, which makes
  // twenty-one cases in all.
  std::vector<Case> cases{{jv::ShowReport, 0},    {jv::ShowReport, 3},     {jv::ConditionType, 0},
                          {jv::ConditionType, 5}, {jv::DayRestriction, 0}, {jv::DayRestriction, 1}};
  for (const wchar_t* name : {jv::ShowReport, jv::ConditionType, jv::DayRestriction})
    for (const std::int32_t stored : kUnnamed) cases.push_back({name, stored});

  const JobName job = *JobName::Make(L"Codes");
  JobDefinition definition;
  definition.name = job.Text();
  for (const Case& c : cases) {
    MemoryRegistry reg;
    RecordingJobHooks hooks;
    // The first save, with no previous name, creates the job's key; the raw number is then written
    // under JobKeyPath, going past the enums.
    ASSERT_EQ(SaveJob(reg, hooks, definition, std::nullopt, {}), JobSaveResult::Saved);
    RegValues(reg, JobKeyPath(job)).SetInt(c.name, c.stored);
    const std::optional<JobDefinition> loaded = LoadJob(reg, job, ReportDisplay::Always).job;
    ASSERT_TRUE(loaded.has_value());
    // The loaded definition is saved under its own name and must write the stored number back
    // unchanged.
    ASSERT_EQ(SaveJob(reg, hooks, *loaded, job, {}), JobSaveResult::Saved);
    EXPECT_EQ(RegValues(reg, JobKeyPath(job)).Int(c.name), c.stored) << c.name << " " << c.stored;
  }
}

// Reads named numbers straight into a loaded job: ShowReport 1 becomes OnWarnings, ConditionType 2
// becomes IsFolder and DayRestriction 1 becomes MonthDays.
TEST(StoredCode, JobCodesLoadAsTheirEnumerators) {
  const JobName job = *JobName::Make(L"Codes");
  JobDefinition definition;
  definition.name = job.Text();
  MemoryRegistry reg;
  RecordingJobHooks hooks;
  ASSERT_EQ(SaveJob(reg, hooks, definition, std::nullopt, {}), JobSaveResult::Saved);
  const RegValues values(reg, JobKeyPath(job));
  values.SetInt(jv::ShowReport, 1);
  values.SetInt(jv::ConditionType, 2);
  values.SetInt(jv::DayRestriction, 1);
  const JobDefinition loaded = LoadJob(reg, job, ReportDisplay::Always).job.value();
  EXPECT_EQ(loaded.showReport, ReportDisplay::OnWarnings);
  EXPECT_EQ(loaded.conditionType, RunCondition::IsFolder);
  EXPECT_EQ(loaded.dayRestriction, DayRestriction::MonthDays);
}

}  // namespace
}  // namespace mv::test

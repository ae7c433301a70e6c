// What the job store does when the registry refuses, and the month-day text.

#include <gtest/gtest.h>

#include "app/jobs/job_store.h"
#include "app/jobs/job_values.h"
#include "common/reg_values.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_job_hooks.h"

namespace mv::test {
namespace {

// Only the name is set; every other field keeps JobDefinition's defaults.
JobDefinition NamedJob(const wchar_t* name) {
  JobDefinition job;
  job.name = name;
  return job;
}

TEST(JobStoreFailures, ARefusedWriteIsReportedAndLeavesTheKeyAsFarAsItGot) {
  MemoryRegistry reg;
  RecordingJobHooks hooks;
  // The save stops at the first refused write and undoes nothing, so Name, which is written early,
  // stays while Dir2, written later, is missing.
  reg.FailWritesAfter(5);
  EXPECT_EQ(SaveJob(reg, hooks, NamedJob(L"Halb"), std::nullopt, {}), JobSaveResult::WriteFailed);
  const RegValues v(reg, JobKeyPath(*JobName::Make(L"Halb")));
  EXPECT_TRUE(v.Exists(jv::Name));
  EXPECT_FALSE(v.Exists(jv::Dir2));
}

TEST(JobStoreFailures, MoreActionsThanTwoDigitsCanOrderAreRefusedBeforeAnythingIsWritten) {
  MemoryRegistry reg;
  RecordingJobHooks hooks;
  JobDefinition job = NamedJob(L"Viele");
  // 100 actions are refused before the Jobs key is even created, while 99 are saved.
  job.actions.resize(100);
  EXPECT_EQ(SaveJob(reg, hooks, job, std::nullopt, {}), JobSaveResult::TooManyActions);
  EXPECT_FALSE(reg.KeyExists(JobsKeyPath()));
  job.actions.resize(99);
  EXPECT_EQ(SaveJob(reg, hooks, job, std::nullopt, {}), JobSaveResult::Saved);
}

TEST(MonthDays, DecodesStoredTextsOfAnyLength) {
  struct Case {
    std::wstring text;
    std::vector<int> setDays;  // 1..31, 32 = last day of the month
  };
  const Case cases[] = {
      {std::wstring(30, L'0') + L"1", {31}},                       // 31 characters: no last-day flag
      {std::wstring(30, L'0') + L"11", {31, 32}},
      {L"1", {1}},                                                 // short: the rest counts as "0"
      {L"", {}},
      {std::wstring(31, L'0') + L"1" + L"1111", {32}},             // longer: only the first 32 count
      {L"1x1", {1, 3}},
  };
  for (const Case& c : cases) {
    std::array<bool, 32> expected{};
    // Day d sits at index d - 1, so the last-day flag, day 32, is index 31.
    for (int day : c.setDays) expected[static_cast<std::size_t>(day - 1)] = true;
    // Characters other than "1" count as unset, as "1x1" shows.
    EXPECT_EQ(DecodeMonthDays(c.text), expected) << c.text;
  }
  std::array<bool, 32> days{};
  days[1] = days[31] = true;
  // Encoding always writes all 32 characters; here days 2 and 32 are set.
  EXPECT_EQ(EncodeMonthDays(days), L"01" + std::wstring(29, L'0') + L"1");
}

}  // namespace
}  // namespace mv::test

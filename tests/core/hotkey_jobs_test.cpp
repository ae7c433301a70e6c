/*
 * Tests how jobs stored in an in-memory registry become hotkey registrations, and how a pressed
 * hotkey's identifier leads back to its job and starts it. WriteJob writes only the hotkey values
 * a case sets, so a test can leave the flag, the combination or the identifier absent.
 * JobsWithHotkeys, HotkeyAtomText and JobOfHotkeyId are checked against that registry. The
 * StartJobByHotkey tests use a fixture whose host records every request in order, so the whole
 * sequence of timer, status and run calls is compared at once.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/automation/hotkey_jobs.h"
#include "app/automation/hotkey_start.h"
#include "app/jobs/job_values.h"
#include "common/reg_values.h"
#include "tests/support/memory_registry.h"
#include "tests/support/named_strings.h"

namespace mv::test {
namespace {

// Each value is optional so a job can be written with its flag, combination or identifier missing;
// an empty optional writes nothing.
struct HotkeyValues {
  std::optional<bool> hotkey{};
  std::optional<std::wstring> combi{};
  std::optional<std::int32_t> id{};
};

// Creates the job's key before setting any value, so a job written with no values (like "E" below)
// still exists in the registry. JobName::Make's result is dereferenced unchecked, so every name
// passed here must be a valid job name.
void WriteJob(Registry& reg, const std::wstring& name, const HotkeyValues& h) {
  const RegValues v(reg, JobKeyPath(*JobName::Make(name)));
  reg.CreateKey(v.Path());
  if (h.hotkey) v.SetBool(jv::Hotkey, *h.hotkey);
  if (h.combi) v.SetText(jv::HotkeyCombi, *h.combi);
  if (h.id) v.SetInt(jv::HotkeyID, *h.id);
}

// Reduces the registrations to their job names so their order can be checked in one expectation.
std::vector<std::wstring> Names(const std::vector<JobHotkey>& hotkeys) {
  std::vector<std::wstring> names;
  for (const JobHotkey& h : hotkeys) names.push_back(h.job.Text());
  return names;
}

// The expected order puts "alpha" before "Zeta", the reverse of the writing order. "Off" (flag
// false), "NoFlag" (no flag), "NoCombi" (no combination) and "Unknown key" (text that does not
// parse) are all left out.
TEST(HotkeyJobsTest, OnlyJobsWithAHotkeyAndACombinationAreRegisteredInRegistryOrder) {
  MemoryRegistry reg;
  WriteJob(reg, L"Zeta", {.hotkey = true, .combi = L"Strg+Alt+F5"});
  WriteJob(reg, L"alpha", {.hotkey = true, .combi = L"Alt+A"});
  WriteJob(reg, L"Off", {.hotkey = false, .combi = L"Alt+B"});
  WriteJob(reg, L"NoFlag", {.combi = L"Alt+C"});
  WriteJob(reg, L"NoCombi", {.hotkey = true});
  WriteJob(reg, L"Unknown key", {.hotkey = true, .combi = L"Alt+Nothing"});
  const std::vector<JobHotkey> hotkeys = JobsWithHotkeys(reg);
  EXPECT_EQ(Names(hotkeys), (std::vector<std::wstring>{L"alpha", L"Zeta"}));
  // ASSERT ends the test before the indexing below if the count is wrong.
  ASSERT_EQ(hotkeys.size(), 2u);
  EXPECT_EQ(hotkeys[0].combination, (HotkeyCombination{.virtualKey = 'A', .alt = true}));
  // "Strg+Alt+F5" must read as virtual key 0x74 with ctrl and alt set; shift keeps its default.
  EXPECT_EQ(hotkeys[1].combination, (HotkeyCombination{.virtualKey = 0x74, .ctrl = true, .alt = true}));
}

TEST(HotkeyJobsTest, TheAtomTextNamesTheJob) {
  // The atom text keeps the job name verbatim, blanks included, behind a fixed prefix.
  EXPECT_EQ(HotkeyAtomText(*JobName::Make(L"Fotos am Abend")), L"SYNC_Fotos am Abend");
}

// "B" and "C" share 0xC002, and the lookup yields "B", the earlier one. -5 finds nothing although
// "D" stores it, and "E", written without values, matches no identifier.
TEST(HotkeyJobsTest, AnIdentifierBelongsToTheFirstJobThatCarriesIt) {
  MemoryRegistry reg;
  WriteJob(reg, L"A", {.id = 0xC001});
  WriteJob(reg, L"B", {.id = 0xC002});
  WriteJob(reg, L"C", {.id = 0xC002});
  WriteJob(reg, L"D", {.id = -5});
  WriteJob(reg, L"E", {});
  struct Case {
    std::int64_t id;
    std::optional<std::wstring> job;
  };
  const Case cases[] = {{0xC001, L"A"}, {0xC002, L"B"}, {0xC003, std::nullopt}, {-5, std::nullopt}};
  for (const Case& c : cases) {
    const std::optional<JobName> job = JobOfHotkeyId(reg, c.id);
    // Both sides become optional strings so found and missing cases compare alike; the streamed id
    // labels a failing case.
    EXPECT_EQ(job ? std::optional<std::wstring>(job->Text()) : std::nullopt, c.job) << c.id;
  }
}

// Records what a hotkey start asks of the program, in order.
class RecordingHotkeyHost final : public HotkeyStartHost {
 public:
  // This answer decides whether StartJobByHotkey acts at all, as the ignored-press test shows.
  bool JobTimerRunning() override { return timerRunning; }
  void StopJobTimer() override { calls.push_back(L"stop timer"); }
  void StartJobTimerIfStopped() override { calls.push_back(L"start timer"); }
  void SetJobStatus(const std::wstring& job, const std::wstring& text) override {
    calls.push_back(L"status " + job + L" " + text);
  }
  void ShowNextStart(const std::wstring& job) override { calls.push_back(L"next start " + job); }
  void ExecuteSynchronisation(const JobName& job) override { calls.push_back(L"run " + job.Text()); }

  // Starts true so presses are accepted unless a test turns the timer off.
  bool timerRunning = true;
  std::vector<std::wstring> calls;
};

class HotkeyStartTest : public ::testing::Test {
 protected:
  // Every test starts with one job "Fotos" with its hotkey on, a combination and identifier
  // 0xC00A, the value Press uses.
  void SetUp() override { WriteJob(reg_, L"Fotos", {.hotkey = true, .combi = L"Alt+A", .id = 0xC00A}); }

  // Hands the registry, strings, run state and recording host to each press; the result tells
  // whether a job was started.
  bool Press(std::int64_t id) { return StartJobByHotkey(id, {reg_, strings_, state_, host_}); }

  MemoryRegistry reg_;
  LangStrings strings_ = NamedStrings();
  RunControl state_;
  RecordingHotkeyHost host_;
};

TEST_F(HotkeyStartTest, AHotkeyRunsItsJobAtOnceAsABatchOfItsOwn) {
  // Three queued runs must drop to zero, so the hotkey's run forms a batch of its own instead of
  // joining them.
  state_.SyncsInQueue = 3;
  EXPECT_TRUE(Press(0xC00A));
  // The timer is stopped before the status and the run, and restarted only after the next start is
  // shown.
  EXPECT_EQ(host_.calls, (std::vector<std::wstring>{L"stop timer", L"status Fotos S65", L"run Fotos",
                                                    L"next start Fotos", L"start timer"}));
  EXPECT_EQ(state_.SyncsInQueue, 0);
}

TEST_F(HotkeyStartTest, AHotkeyIsIgnoredWhileTheJobTimerStandsStillOrWhenNoJobCarriesIt) {
  host_.timerRunning = false;
  // With the timer standing still, even the existing job's hotkey is refused; 0xC00B belongs to no
  // job. Neither press reaches the host.
  EXPECT_FALSE(Press(0xC00A));
  host_.timerRunning = true;
  EXPECT_FALSE(Press(0xC00B));
  EXPECT_TRUE(host_.calls.empty());
}

}  // namespace
}  // namespace mv::test

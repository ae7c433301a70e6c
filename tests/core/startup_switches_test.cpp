/*
 * Checks how command-line switches turn into plans, both for a fresh start and for a line handed
 * over to a running instance. Each switch string is appended to kProgram, a quoted program path,
 * so the parsers must get past that path before matching switches. VisibilityFor and PlanStart
 * apply at start. PlanHandOver also takes whether a run is going on, and during a run it honours
 * only /cancel.
 */
#include <gtest/gtest.h>

#include "app/shell/startup_switches.h"

namespace mv::test {
namespace {

// Ends in a space so that a switch string can be appended directly.
constexpr wchar_t kProgram[] = L"\"C:\\Programme\\Mirrovantica\\mirrovantica.exe\" ";

// /invisible hides only with StartMinimized On, /visible wins over /invisible, and switches match
// only in lower case. With no switch the window is shown when StartMinimized is Off and left as it
// is when On.
TEST(StartupSwitches, VisibilityRule) {
  struct Case {
    const wchar_t* switches;
    StartMinimized startMinimized;
    Visibility expected;
  };
  const Case cases[] = {
      {L"", StartMinimized::Off, Visibility::Show},
      {L"/invisible", StartMinimized::Off, Visibility::Show},  // hiding needs StartMinimized
      {L"", StartMinimized::On, Visibility::Unchanged},
      {L"/invisible", StartMinimized::On, Visibility::Hide},
      {L"/visible", StartMinimized::On, Visibility::Show},
      {L"/visible /invisible", StartMinimized::On, Visibility::Show},
      {L"/VISIBLE", StartMinimized::On, Visibility::Unchanged},  // case-sensitive
  };
  for (const Case& c : cases)
    EXPECT_EQ(VisibilityFor(std::wstring(kProgram) + c.switches, c.startMinimized), c.expected) << c.switches;
}

// At start a plan carries each switch that applies: /winstart and /start set their own flags,
// /exit sets exitAfterwards, and the visibility follows VisibilityFor.
TEST(StartupSwitches, StartPlanCarriesEverySwitch) {
  EXPECT_EQ(PlanStart(std::wstring(kProgram) + L"/winstart /invisible", StartMinimized::On),
            (StartPlan{.visibility = Visibility::Hide, .runWinStartJobs = true}));
  EXPECT_EQ(PlanStart(std::wstring(kProgram) + L"/start Fotos + Mails /exit", StartMinimized::On),
            (StartPlan{.visibility = Visibility::Unchanged, .runNamedJobs = true, .exitAfterwards = true}));
  EXPECT_EQ(PlanStart(kProgram, StartMinimized::Off), (StartPlan{.visibility = Visibility::Show}));
  // "/cancel" means nothing at start.
  EXPECT_EQ(PlanStart(std::wstring(kProgram) + L"/cancel", StartMinimized::On), StartPlan{});
}

// A hand-over differs from a start. With StartMinimized On and no switch, the window is shown
// instead of left alone, and /cancel and /winstart count as no switch. /start keeps the visibility
// at its default unless StartMinimized is Off.
TEST(StartupSwitches, HandOverWhileIdle) {
  struct Case {
    const wchar_t* switches;
    StartMinimized startMinimized;
    HandOverPlan expected;
  };
  const Case cases[] = {
      // Nothing asked for: the window comes up.
      {L"", StartMinimized::On, {.visibility = Visibility::Show}},
      {L"/cancel", StartMinimized::On, {.visibility = Visibility::Show}},
      {L"/invisible", StartMinimized::On, {.visibility = Visibility::Hide}},
      {L"/invisible", StartMinimized::Off, {.visibility = Visibility::Show}},
      {L"/start A", StartMinimized::On, {.runNamedJobs = true}},
      {L"/start A /exit", StartMinimized::On, {.runNamedJobs = true, .exitAfterwards = true}},
      {L"/exit", StartMinimized::On, {.exitAfterwards = true}},
      {L"/start A", StartMinimized::Off, {.visibility = Visibility::Show, .runNamedJobs = true}},
      {L"/winstart", StartMinimized::On, {.visibility = Visibility::Show}},  // ignored when handed over
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlanHandOver(std::wstring(kProgram) + c.switches, c.startMinimized, RunActivity::Idle), c.expected)
        << c.switches;
}

// While running, both settings of StartMinimized give the empty plan unless /cancel is present.
// With /cancel only cancelRun is set, and /visible and /exit beside it are dropped.
TEST(StartupSwitches, HandOverDuringARunOnlyCancels) {
  for (StartMinimized startMinimized : {StartMinimized::On, StartMinimized::Off}) {
    EXPECT_EQ(PlanHandOver(std::wstring(kProgram) + L"/start A /exit /visible", startMinimized, RunActivity::Running),
              HandOverPlan{});
    EXPECT_EQ(PlanHandOver(kProgram, startMinimized, RunActivity::Running), HandOverPlan{});
    EXPECT_EQ(PlanHandOver(std::wstring(kProgram) + L"/visible /cancel /exit", startMinimized, RunActivity::Running),
              HandOverPlan{.cancelRun = true});
  }
}

}  // namespace
}  // namespace mv::test

#pragma once
// What the switches of a command line ask the running program to do, at its
// own start and when a second start hands its command line over. Switches are
// found anywhere in the command line, case-sensitively (HasSwitch).

#include <string_view>

namespace mv {

inline constexpr wchar_t kSwitchVisible[] = L"/visible";
inline constexpr wchar_t kSwitchInvisible[] = L"/invisible";
inline constexpr wchar_t kSwitchWinStart[] = L"/winstart";
inline constexpr wchar_t kSwitchStart[] = L"/start";
inline constexpr wchar_t kSwitchExit[] = L"/exit";
inline constexpr wchar_t kSwitchCancel[] = L"/cancel";

enum class StartMinimized { Off, On };
enum class RunActivity { Idle, Running };

// The visibility rule: "/visible" or StartMinimized off shows the main window;
// otherwise "/invisible" hides it; otherwise the window stays as it is
// (minimised to the tray at start).
enum class Visibility { Show, Hide, Unchanged };
Visibility VisibilityFor(std::wstring_view commandLine, StartMinimized startMinimized);

// The rest of the start-up, in this order: visibility, the jobs that start
// with Windows, the jobs named after "/start", the end of the program.
struct StartPlan {
  Visibility visibility = Visibility::Unchanged;
  bool runWinStartJobs = false;
  bool runNamedJobs = false;
  bool exitAfterwards = false;
  bool operator==(const StartPlan&) const = default;
};
StartPlan PlanStart(std::wstring_view commandLine, StartMinimized startMinimized);

// A second start's command line in the running program. While a run is in
// progress only "/cancel" counts. When idle, the visibility rule, "/start" and
// "/exit" are carried out; when none of them applies the window is shown.
struct HandOverPlan {
  Visibility visibility = Visibility::Unchanged;
  bool runNamedJobs = false;
  bool exitAfterwards = false;
  bool cancelRun = false;
  bool operator==(const HandOverPlan&) const = default;
};
HandOverPlan PlanHandOver(std::wstring_view commandLine, StartMinimized startMinimized, RunActivity activity);

}  // namespace mv

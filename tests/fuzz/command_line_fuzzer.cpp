// The main program's command line, at its own start and when a second start
// hands it over: any text may come in.

#include "app/jobs/job_name.h"
#include "app/shell/command_line.h"
#include "app/shell/desktop_link.h"
#include "app/shell/startup_switches.h"
#include "common/text_lines.h"
#include "tests/fuzz/fuzz_check.h"

using mv::fuzz::Check;

namespace {

constexpr wchar_t kProgram[] = L"\"C:\\Programme\\Mirrovantica\\mirrovantica.exe\"";

void CheckSwitches(const std::wstring& commandLine) {
  const std::vector<std::wstring> names = mv::ParseParamLinkNames(commandLine);
  for (const std::wstring& name : names) Check(name.find(L'+') == std::wstring::npos, "no job name holds a \"+\"");
  const bool start = mv::HasSwitch(commandLine, mv::kSwitchStart);
  Check(start || names.empty(), "job names come only after \"/start\"");

  for (const auto minimized : {mv::StartMinimized::Off, mv::StartMinimized::On}) {
    const mv::StartPlan plan = mv::PlanStart(commandLine, minimized);
    Check(plan.runNamedJobs == start, "a start runs named jobs exactly when \"/start\" is there");
    Check(minimized == mv::StartMinimized::On || plan.visibility == mv::Visibility::Show,
          "without StartMinimized the window shows");

    const mv::HandOverPlan idle = mv::PlanHandOver(commandLine, minimized, mv::RunActivity::Idle);
    Check(idle.visibility != mv::Visibility::Unchanged || idle.runNamedJobs || idle.exitAfterwards,
          "a hand-over while idle always does something");
    Check(!idle.cancelRun, "a hand-over while idle cancels nothing");
    const mv::HandOverPlan running = mv::PlanHandOver(commandLine, minimized, mv::RunActivity::Running);
    Check(running == mv::HandOverPlan{.cancelRun = mv::HasSwitch(commandLine, mv::kSwitchCancel)},
          "a hand-over during a run looks at \"/cancel\" alone");
  }
}

// The names a user can give, joined as the command line expects them, read
// back as they were: the input's lines serve as names, those a job cannot
// have and those with a "+" (which the command line cannot carry) left out.
void CheckNamesReadBack(const std::wstring& text) {
  std::vector<std::wstring> names;
  for (const std::wstring_view line : mv::SplitTextLines(text)) {
    if (mv::JobName::Make(line) && line.find(L'+') == std::wstring_view::npos) names.emplace_back(line);
  }
  if (names.empty()) return;

  const mv::ShellLinkContents link = mv::DesktopLinkForJob(kProgram, L"C:\\Programme\\Mirrovantica\\",
                                                           L"C:\\Users\\a\\Desktop", names.front(), {});
  Check(mv::ParseParamLinkNames(link.target + L" " + link.arguments) == std::vector{names.front()},
        "a desktop shortcut's command line names its job");

  std::wstring joined;
  for (const std::wstring& name : names) joined += (joined.empty() ? L"" : L" + ") + name;
  const std::wstring commandLine = std::wstring(kProgram) + L" /invisible /start " + joined + L" /exit";
  Check(mv::ParseParamLinkNames(commandLine) == names, "job names joined by \" + \" read back between switches");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<std::wstring> text = mv::fuzz::TextOf(data, size);
  if (!text) return 0;
  CheckSwitches(*text);
  CheckNamesReadBack(*text);
  return 0;
}

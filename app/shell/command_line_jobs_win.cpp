#include "app/shell/command_line_jobs_win.h"

#include "app/shell/param_link.h"
#include "app/shell/run_environment_win.h"
#include "app/shell/silent_run_view_win.h"

namespace mv {
namespace {

// There is no window to show the confirmation in; the confirmed start then
// runs the job now.
class NoConfirmDialog final : public ConfirmDialog {
 public:
  std::optional<ConfirmReply> ShowModal(const std::wstring&) override { return std::nullopt; }
};

// Without a main window there is neither a job timer to hold nor a job list
// whose status column could show anything: only the runs take place.
class WindowlessHost final : public ParamLinkHost {
 public:
  explicit WindowlessHost(const RunDriverDeps& deps) : deps_(deps) {}
  void StopJobTimer() override {}
  void StartJobTimerIfStopped() override {}
  void SetJobStatus(const std::wstring&, const std::wstring&) override {}
  void ShowNextStart(const std::wstring&) override {}
  void ExecuteSynchronisation(const JobName& job) override {
    mv::ExecuteSynchronisation(deps_, job, PreviewType::AsJobSays);
  }

 private:
  const RunDriverDeps& deps_;
};

}  // namespace

void RunCommandLineJobs(std::wstring_view commandLine, Registry& registry, Clock& clock, const TProgramOptions& options,
                        const LangStrings& strings, RunHooks& hooks, const std::wstring& appDataDir,
                        const std::wstring& programDir) {
  RunState state;
  SilentRunView view(state);
  const RunEnvironment environment(registry, clock, view, state, strings, options, hooks, appDataDir, programDir);
  NoConfirmDialog confirmDialog;
  WindowlessHost host(environment.Deps());
  ParseParamLink(commandLine, {registry, clock, strings, state, confirmDialog, host});
}

}  // namespace mv

/*
 * Runs the registrar: checks the user name, makes sure the program key exists, gathers its inputs
 * from the environment and the stored Autostart value, then turns the command-line switch into
 * steps. Each step goes in order to StepRunner, which maps the step's variant to an action or to a
 * registry write and returns false to stop the run.
 */
#include "bootwarden/registrar_run.h"

#include "bootwarden/registrar_user.h"
#include "common/reg_values.h"

namespace mv {
namespace {

constexpr wchar_t kAutostartValue[] = L"Autostart";

// Carries out one step; false when the registrar is to end.
class StepRunner {
 public:
  StepRunner(RegValues& options, RegistrarActions& actions) : options_(options), actions_(actions) {}
  bool operator()(const TaskFileFill& fill) { return actions_.FillTaskFile(fill); }
  bool operator()(const SchtasksCall& call) {
    actions_.StartSchtasks(call.parameters);
    return true;
  }
  bool operator()(const Pause& pause) {
    actions_.Pause(pause.ms);
    return true;
  }
  // A failed write ends the run, so the schtasks.exe calls that follow it in a Create list are
  // never made.
  bool operator()(const AutostartStore&) { return options_.SetBool(kAutostartValue, true); }

 private:
  RegValues& options_;
  RegistrarActions& actions_;
};

}  // namespace

void RunRegistrar(const RegistrarEnvironment& env, Registry& registry, RegistrarActions& actions) {
  if (!UsableUserName(env.userName)) return;
  if (!registry.CreateKey(kProgramKey)) return;
  RegValues options(registry, kProgramKey);
  const RegistrarInputs inputs{.userAccount = UserAccount(env.userDomain, env.userName),
                               .taskNameSuffix = TaskNameSuffix(env.userName),
                               .programFolder = env.programFolder,
                               .autostartWanted = options.BoolOr(kAutostartValue, true),
                               .schtasksPresent = env.schtasksPresent};
  StepRunner runner(options, actions);
  for (const RegistrarStep& step : RegistrarSteps(FindRegistrarSwitch(env.commandLine), inputs)) {
    // The first failing step stops the loop; steps already carried out are not undone.
    if (!std::visit(runner, step)) return;
  }
}

}  // namespace mv

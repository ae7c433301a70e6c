/*
 * Builds the ordered steps for each switch without carrying any of them out. The fills name the
 * elements of the logon and helper task files that receive the user account and a program path.
 * The parameter helpers compose schtasks.exe command lines. StepList drops calls, pauses and the
 * Autostart write when schtasks.exe is absent, so only the file fills remain.
 */
#include "bootwarden/registrar_steps.h"

namespace mv {
namespace {

std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

// For a suffix "a_b" this gives "Mirrovantica-a_b"; the name goes unquoted into the parameters,
// which is why the suffix must hold no blanks.
std::wstring LogonTaskName(const RegistrarInputs& in) { return kLogonTaskNamePrefix + in.taskNameSuffix; }

// With "/f" the delete does not ask for confirmation; for the helper task this gives "/delete /tn
// WINNUDGE /f".
std::wstring DeleteParams(const std::wstring& taskName) { return L"/delete /tn " + taskName + L" /f"; }

// "/f" replaces a task of the same name: without it schtasks.exe asks on its
// hidden console whether to replace it and waits for an answer nobody can give.
std::wstring CreateParams(const RegistrarInputs& in, const wchar_t* taskFile, const std::wstring& taskName) {
  // The file path is quoted because the program folder may hold blanks: a folder "C:\P F\" gives
  // /xml "C:\P F\synctask.xml".
  return L"/create /xml " + Quoted(in.programFolder + taskFile) + L" /tn " + taskName + L" /f";
}

TaskElementValue Element(std::vector<std::wstring> parentPath, std::wstring child, std::wstring value) {
  return {std::move(parentPath), std::move(child), std::move(value)};
}

TaskFileFill LogonTaskFill(const RegistrarInputs& in) {
  return {in.programFolder + kLogonTaskFile,
          {Element({L"Task", L"RegistrationInfo"}, L"Author", in.userAccount),
           Element({L"Task", L"Triggers", L"LogonTrigger"}, L"UserId", in.userAccount),
           Element({L"Task", L"Principals", L"Principal"}, L"UserId", in.userAccount),
           Element({L"Task", L"Actions", L"Exec"}, L"Command", Quoted(in.programFolder + L"mirrovantica.exe"))}};
}

// Unlike the logon task, the helper's file gets no trigger user.
TaskFileFill HelperTaskFill(const RegistrarInputs& in) {
  return {in.programFolder + kHelperTaskFile,
          {Element({L"Task", L"RegistrationInfo"}, L"Author", in.userAccount),
           Element({L"Task", L"Principals", L"Principal"}, L"UserId", in.userAccount),
           Element({L"Task", L"Actions", L"Exec"}, L"Command", Quoted(in.programFolder + L"winnudge.exe"))}};
}

class StepList {
 public:
  explicit StepList(bool schtasksPresent) : schtasks_(schtasksPresent) {}
  void Fill(TaskFileFill fill) { steps_.emplace_back(std::move(fill)); }
  // The steps that only make sense with schtasks.exe present.
  void Call(std::wstring parameters) {
    if (schtasks_) steps_.emplace_back(SchtasksCall{std::move(parameters)});
  }
  void PauseForSchtasks() {
    if (schtasks_) steps_.emplace_back(Pause{kSchtasksPauseMs});
  }
  void StoreAutostart() {
    if (schtasks_) steps_.emplace_back(AutostartStore{});
  }
  std::vector<RegistrarStep> Take() { return std::move(steps_); }

 private:
  bool schtasks_;
  std::vector<RegistrarStep> steps_;
};

}  // namespace

std::vector<RegistrarStep> RegistrarSteps(RegistrarSwitch registrarSwitch, const RegistrarInputs& in) {
  StepList steps(in.schtasksPresent);
  switch (registrarSwitch) {
    case RegistrarSwitch::Create:
      // No schtasks.exe call is waited for. The pause after the create call therefore comes before
      // "/run" is started, and in the helper's part the pause comes between the delete and the
      // create. The earlier unsuffixed logon task is deleted first.
      if (in.autostartWanted) {
        steps.Fill(LogonTaskFill(in));
        steps.Call(DeleteParams(kUnsuffixedLogonTaskName));
        steps.StoreAutostart();
        steps.Call(CreateParams(in, kLogonTaskFile, LogonTaskName(in)));
        steps.PauseForSchtasks();
        steps.Call(L"/run /tn " + LogonTaskName(in));
      }
      // The helper task is set up whether or not autostart is wanted.
      steps.Fill(HelperTaskFill(in));
      steps.Call(DeleteParams(kHelperTaskName));
      steps.PauseForSchtasks();
      steps.Call(CreateParams(in, kHelperTaskFile, kHelperTaskName));
      break;
    // Delete removes only this user's logon task and leaves the helper task in place.
    case RegistrarSwitch::Delete: steps.Call(DeleteParams(LogonTaskName(in))); break;
    case RegistrarSwitch::Uninstall:
      steps.Call(DeleteParams(LogonTaskName(in)));
      steps.Call(DeleteParams(kHelperTaskName));
      break;
    // No switch gives an empty list, so the registrar does nothing.
    case RegistrarSwitch::None: break;
  }
  return steps.Take();
}

}  // namespace mv

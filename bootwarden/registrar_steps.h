#pragma once
// What the registrar does for its switch, as a list of steps: fill a task
// definition file, start schtasks.exe with parameters, pause, store that
// autostart is on. The platform side carries the steps out in order.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "bootwarden/registrar_switch.h"

namespace mv {

inline constexpr wchar_t kLogonTaskFile[] = L"synctask.xml";
inline constexpr wchar_t kHelperTaskFile[] = L"winnudge.xml";
// The logon task of the main program's earlier versions, without a user suffix.
inline constexpr wchar_t kUnsuffixedLogonTaskName[] = L"Mirrovantica";
// The logon task is this + the task-name suffix of the user.
inline constexpr wchar_t kLogonTaskNamePrefix[] = L"Mirrovantica-";
// The Explorer window helper's task, one per computer.
inline constexpr wchar_t kHelperTaskName[] = L"WINNUDGE";
inline constexpr std::uint32_t kSchtasksPauseMs = 1000;

// One element of a task definition file and the text it gets. The element is
// found by walking parentPath from the document element (parentPath[0] names
// the document element itself) and then taking the child named `child`.
struct TaskElementValue {
  std::vector<std::wstring> parentPath;
  std::wstring child;
  std::wstring value;
  bool operator==(const TaskElementValue&) const = default;
};

// Load the file, set the elements, save it back; a failure ends the registrar.
struct TaskFileFill {
  std::wstring path;
  std::vector<TaskElementValue> elements;
  bool operator==(const TaskFileFill&) const = default;
};
// Start schtasks.exe with these parameters, without waiting for it.
struct SchtasksCall {
  std::wstring parameters;
  bool operator==(const SchtasksCall&) const = default;
};
struct Pause {
  std::uint32_t ms = 0;
  bool operator==(const Pause&) const = default;
};
// Write "Autostart" = true; a failure ends the registrar.
struct AutostartStore {
  bool operator==(const AutostartStore&) const = default;
};

using RegistrarStep = std::variant<TaskFileFill, SchtasksCall, Pause, AutostartStore>;

struct RegistrarInputs {
  std::wstring userAccount;      // UserAccount()
  std::wstring taskNameSuffix;   // TaskNameSuffix()
  std::wstring programFolder;    // with a trailing backslash
  bool autostartWanted = true;   // "Autostart", true when the value is missing
  bool schtasksPresent = false;  // schtasks.exe lies in the system folder
};

// The steps of a switch, in order. Without schtasks.exe only the files are
// filled: no call is made, "Autostart" is not written and there is nothing
// to pause for.
std::vector<RegistrarStep> RegistrarSteps(RegistrarSwitch registrarSwitch, const RegistrarInputs& inputs);

}  // namespace mv

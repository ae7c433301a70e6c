#pragma once
// The registrar from its start to its end, against two seams: the registry
// and the platform actions (task files, schtasks.exe, pauses).

#include <cstdint>
#include <string>

#include "bootwarden/registrar_steps.h"
#include "common/registry.h"

namespace mv {

class RegistrarActions {
 public:
  virtual ~RegistrarActions() = default;
  // Loads the file, sets the elements and saves it back; false (the file
  // left as it was) when it is missing or malformed or cannot be written.
  virtual bool FillTaskFile(const TaskFileFill& fill) = 0;
  // Starts schtasks.exe hidden with the parameters and does not wait for it.
  virtual void StartSchtasks(const std::wstring& parameters) = 0;
  virtual void Pause(std::uint32_t ms) = 0;
};

// What the registrar reads of its surroundings at the start.
struct RegistrarEnvironment {
  std::wstring commandLine;  // the whole command line, program name included
  std::wstring userName;     // USERNAME
  std::wstring userDomain;   // USERDOMAIN
  std::wstring programFolder;
  bool schtasksPresent = false;
};

// Ends at once without a usable user name. Otherwise creates the program key
// (ending when it cannot) and carries out the steps of the command line's
// switch until one fails. Nothing is reported: the main program waits for no
// answer.
void RunRegistrar(const RegistrarEnvironment& env, Registry& registry, RegistrarActions& actions);

}  // namespace mv

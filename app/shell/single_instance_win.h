#pragma once
// One running program per user logon. The first instance holds the named
// mutex and publishes its main window in "Handle"; a later start writes its
// command line to "HandleMsg", posts the hand-over message to that window and
// ends.

#include <windows.h>

#include <string>

#include "common/registry.h"
#include "common/handles_win.h"

namespace mv {

enum class InstanceRole { First, Second };

class SingleInstance {
 public:
  // Creates the mutex with initial ownership; it is held until this object
  // ends. A mutex that already existed makes this process the second one.
  SingleInstance();
  InstanceRole Role() const { return role_; }

 private:
  UniqueKernelHandle mutex_;
  InstanceRole role_ = InstanceRole::First;
};

// Second instance: when "Handle" exists, writes the whole command line to
// "HandleMsg" and posts the hand-over message (both parameters 0) to the
// window it names. False when there is no "Handle" (nothing is handed over)
// or the post fails.
bool HandOverCommandLine(Registry& reg, const std::wstring& commandLine);

// First instance: stores the main window in "Handle" (as a 32-bit number);
// false when the write fails.
bool PublishMainWindow(Registry& reg, HWND mainWindow);

// The latest second start's command line; empty when "HandleMsg" is missing.
std::wstring HandedOverCommandLine(Registry& reg);

// Lets a process of a lower integrity level post the hand-over message to
// this process's windows. The function is looked up in user32 at run time;
// a failing lookup or call changes nothing and is not reported.
void AllowHandOverMessage();

}  // namespace mv

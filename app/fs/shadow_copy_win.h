#pragma once
// The shadow-copy helper program as a process: started hidden from the
// program folder through the shell, and found in the process list.

#include <string>

#include "app/fs/shadow_copy_conversation.h"

namespace mv {

// Whether a process whose program file name contains "shadowhost64.exe"
// (exact case) exists and can be opened for waiting on it.
bool IsVssHelperRunning();

class ShadowHostProcess final : public ShadowHelperProcess {
 public:
  // programFolder ends with a backslash. The product passes no parameters;
  // tests pass the helper's test switches.
  explicit ShadowHostProcess(std::wstring programFolder, std::wstring parameters = L"")
      : programFolder_(std::move(programFolder)), parameters_(std::move(parameters)) {}

  void Start() override;
  bool IsRunning() override { return IsVssHelperRunning(); }

 private:
  std::wstring programFolder_;
  std::wstring parameters_;
};

}  // namespace mv

#pragma once
// The seam through which a run starts helper programs (the Explorer helper,
// the scheduled task that starts it, the report viewer), so that tests can
// record the starts instead.

#include <functional>
#include <string>

#include "common/run_program_win.h"

namespace mv {

enum class ProgramWindow { Hidden, Normal };

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // Opens `file` with `params`. With ProgramWait::UntilEnded it waits for the
  // program's end, calling processMessages at least every 100 ms. Returns -1
  // when the start fails, else as RunProgram does.
  virtual int Start(const std::wstring& file, const std::wstring& params, ProgramWindow window, ProgramWait wait,
                    const std::function<void()>& processMessages) = 0;
};

// Starts programs through the shell ("open", RunProgram).
class ShellProgramStarter final : public ProgramStarter {
 public:
  int Start(const std::wstring& file, const std::wstring& params, ProgramWindow window, ProgramWait wait,
            const std::function<void()>& processMessages) override;
};

}  // namespace mv

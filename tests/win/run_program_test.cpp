/*
 * Runs programs through RunProgram with the "open" verb and a hidden window, and checks the number
 * it returns. When told to wait it returns the program's exit code; when not, it returns zero; a
 * program that cannot be started gives -1 either way. A second test checks that the callback keeps
 * running while RunProgram waits, and that the program runs in the working folder it is given.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "common/run_program_win.h"
#include "tests/support/file_bytes_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

struct ProgramRun {
  const char* name;
  std::wstring file;
  std::wstring params;
  ProgramWait wait;
  int expected;
};

class RunProgramCases : public ::testing::TestWithParam<ProgramRun> {};

TEST_P(RunProgramCases, ReturnsTheExitCodeOrTheStartResult) {
  const ProgramRun& run = GetParam();
  EXPECT_EQ(RunProgram(L"open", run.file, run.params, L"", SW_HIDE, run.wait, [] {}), run.expected);
}

// The same command, "/c exit 7", gives 7 when waited for but 0 without waiting, so the code is
// only read once the process has ended.
INSTANTIATE_TEST_SUITE_P(
    Programs, RunProgramCases,
    ::testing::Values(ProgramRun{"ExitCodeAfterWaiting", L"cmd.exe", L"/c exit 7", ProgramWait::UntilEnded, 7},
                      ProgramRun{"ZeroWithoutWaiting", L"cmd.exe", L"/c exit 7", ProgramWait::NoWait, 0},
                      ProgramRun{"MissingProgramWaiting", L"Z:\\no\\such\\program.exe", L"", ProgramWait::UntilEnded,
                                 -1},
                      ProgramRun{"MissingProgramNotWaiting", L"Z:\\no\\such\\program.exe", L"", ProgramWait::NoWait,
                                 -1}),
    [](const ::testing::TestParamInfo<ProgramRun>& param) { return std::string(param.param.name); });

TEST(RunProgram, ProcessesMessagesWhileItWaitsInTheGivenFolder) {
  const std::wstring folder = MakeTestFolder(L"run-program");
  int rounds = 0;
  // Waits about a second, then leaves a file in the working folder.
  const int code = RunProgram(L"open", L"cmd.exe", L"/c ping -n 2 127.0.0.1 >nul & echo done>marker.txt & exit 3",
                              folder, SW_HIDE, ProgramWait::UntilEnded, [&] { ++rounds; });
  EXPECT_EQ(code, 3);
  // About one second at 100 ms a round would give roughly ten rounds, so asking for three leaves a
  // wide margin.
  EXPECT_GE(rounds, 3) << "messages are processed at least every 100 ms";
  EXPECT_TRUE(PathExists(folder + L"marker.txt")) << "the program ran in the given folder";
}

}  // namespace
}  // namespace mv::test

// The files named after a job: a key name made outside the program must not
// lead a file out of its folder, and every other name keeps the file names
// that existing summaries, reports and state files already have.

#include <gtest/gtest.h>

#include "app/jobs/job_file_stem.h"
#include "app/jobs/state_file_path.h"
#include "common/path_text.h"

namespace mv::test {
namespace {

TEST(JobFileStem, ANameFromOutsideCannotLeaveTheFolder) {
  const struct {
    const wchar_t* jobName;
    const wchar_t* stem;
  } cases[] = {
      {L"Fotos #1 & {alt} ~ 50%", L"Fotos #1 & {alt} ~ 50%"},
      {L"B\u00FCro 2026 (alt).v2", L"B\u00FCro 2026 (alt).v2"},
      {L"../../Autostart/x", L".._.._Autostart_x"},
      {L"..\\..\\x", L".._.._x"},
      {L"C:Windows", L"C_Windows"},
      {L"a:b*c?d\"e<f>g|h", L"a_b_c_d_e_f_g_h"},
      {L"tab\there", L"tab_here"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JobFileStem(c.jobName), c.stem);
  }
  EXPECT_EQ(SummaryFileName(L"Daily"), L"Daily.txt");
  EXPECT_EQ(SummaryFileName(L"x/y"), L"x_y.txt");
}

TEST(StateFilePath, StaysInTheLogsFolderAndKeepsOrdinaryNames) {
  const std::wstring appData = L"C:\\Users\\Anna\\AppData\\Roaming\\KORVEX Software\\Mirrovantica\\";
  const std::wstring logs = appData + L"logs\\";
  const struct {
    const wchar_t* keyName;
    const wchar_t* fileName;
  } cases[] = {
      {L"Daily", L"Daily.log"},
      {L"Fotos #1 & {alt} ~ 50%", L"Fotos #1 & {alt} ~ 50%.log"},
      {L"B\u00FCro 2026 (alt).v2", L"B\u00FCro 2026 (alt).v2.log"},
      {L"..", L"...log"},
      {L"../../Start Menu/Programs/Startup/x", L".._.._Start Menu_Programs_Startup_x.log"},
      {L"C:", L"C_.log"},
      {L"D:\u00DCbung", L"D_\u00DCbung.log"},
  };
  for (const auto& c : cases) {
    const std::optional<JobName> job = JobName::FromKeyName(c.keyName);
    ASSERT_TRUE(job) << c.keyName;
    const std::wstring path = StateFilePath(appData, *job);
    EXPECT_EQ(path, logs + c.fileName);
    EXPECT_EQ(ContainingFolder(path), logs) << path;
  }
}

}  // namespace
}  // namespace mv::test

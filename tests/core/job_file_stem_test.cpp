// The files named after a job: a key name made outside the program must not
// lead a file out of its folder, and every other name keeps the file names
// that existing summaries, reports and state files already have.

#include <gtest/gtest.h>

#include "app/jobs/job_file_stem.h"
#include "app/jobs/state_file_path.h"
#include "common/path_text.h"

namespace mv::test {
namespace {

TEST(JobFileStem, ANameFromOutsideCannotLeaveTheFolderAndOrdinaryNamesStayAsTheyAre) {
  const std::wstring appData = L"C:\\Users\\Anna\\AppData\\Roaming\\KORVEX Software\\Mirrovantica\\";
  const std::wstring logs = appData + L"logs\\";
  const struct {
    const wchar_t* jobName;
    const wchar_t* stem;
  } cases[] = {
      {L"Daily", L"Daily"},
      {L"Fotos #1 & {alt} ~ 50%", L"Fotos #1 & {alt} ~ 50%"},
      {L"B\u00FCro 2026 (alt).v2", L"B\u00FCro 2026 (alt).v2"},
      {L"..", L".."},
      {L"../../Start Menu/Programs/Startup/x", L".._.._Start Menu_Programs_Startup_x"},
      {L"..\\..\\x", L".._.._x"},
      {L"C:", L"C_"},
      {L"D:\u00DCbung", L"D_\u00DCbung"},
      {L"a:b*c?d\"e<f>g|h", L"a_b_c_d_e_f_g_h"},
      {L"tab\there", L"tab_here"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JobFileStem(c.jobName), c.stem);
    EXPECT_EQ(SummaryFileName(c.jobName), std::wstring(c.stem) + L".txt");
    // A key name cannot hold "\", so only the other names can name a job.
    if (const std::optional<JobName> job = JobName::FromKeyName(c.jobName)) {
      const std::wstring stateFile = StateFilePath(appData, *job);
      EXPECT_EQ(stateFile, logs + c.stem + L".log");
      EXPECT_EQ(ContainingFolder(stateFile), logs) << stateFile;
    }
  }
}

}  // namespace
}  // namespace mv::test

/*
 * Checks that SetSyncError records the given API name and the thread's last error code, trims the
 * trailing period, line ends and blanks from the system message, and that Format joins all three.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "common/sync_error_win.h"

namespace mv::test {
namespace {

TEST(SetSyncError, TakesTheLastErrorAndATrimmedSystemMessage) {
  TSyncError err;
  SetLastError(ERROR_ACCESS_DENIED);
  SetSyncError(L"CreateFileW", err);
  EXPECT_EQ(err.Api, L"CreateFileW");
  EXPECT_EQ(err.Code, 5u);
  ASSERT_FALSE(err.Msg.empty());
  const wchar_t last = err.Msg.back();
  EXPECT_TRUE(last != L'.' && last != L'\n' && last != L'\r' && last != L' ') << "message ends in " << int(last);
  EXPECT_EQ(err.Format(), L"CreateFileW: " + err.Msg + L" [Code 5]");
}

}  // namespace
}  // namespace mv::test

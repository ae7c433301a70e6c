#pragma once
// A base for tests that create windows: they need an X display under Wine.
// The test script always provides one; a run without DISPLAY skips them.

#include <windows.h>
#include <gtest/gtest.h>

namespace mv::test {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (GetEnvironmentVariableW(L"DISPLAY", nullptr, 0) == 0) GTEST_SKIP() << "no X display (DISPLAY is empty)";
  }

  // Handles the messages that are waiting, as a message loop would.
  static void PumpMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
};

}  // namespace mv::test

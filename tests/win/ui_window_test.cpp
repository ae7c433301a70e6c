/*
 * Checks that Window routes each message from the system to the C++ object that owns that handle,
 * through its OnMessage override. ProbeWindow registers its own class, records kProbe parameters
 * and answers ten times wParam, throws on kThrow, and can throw during WM_CREATE. The tests check
 * routing between two objects, exceptions turning into the default answer or a failed creation,
 * handle lifetime in both directions, and a Unicode text round trip.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "common/ui/window.h"
#include "tests/support/ui_test_win.h"

namespace mv::test {
namespace {

// Private messages in the WM_APP range, so no system message collides with them.
constexpr UINT kProbe = WM_APP + 1;
constexpr UINT kThrow = WM_APP + 2;

// A window of our own class that records the probes it receives.
class ProbeWindow : public Window {
 public:
  bool Create() {
    // Both windows in one test call this, and the second registration must not fail the creation.
    return RegisterClassOnce({.name = L"MvTestProbeWindow"}) &&
           CreateOwnClass(L"MvTestProbeWindow", 0, WS_POPUP, L"probe", nullptr, nullptr);
  }
  std::vector<WPARAM> probes;
  bool sawCreate = false;
  bool failCreate = false;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CREATE) {
      sawCreate = true;
      // Throwing here makes Create return false and leaves Handle null, as the creation test
      // expects.
      if (failCreate) throw std::runtime_error("creation failed");
    }
    if (message == kProbe) {
      probes.push_back(wParam);
      // Answering ten times wParam shows which handler replied, e.g. 3 gives 30.
      return static_cast<LRESULT>(wParam) * 10;
    }
    if (message == kThrow) throw std::runtime_error("handler failed");
    return Window::OnMessage(message, wParam, lParam);
  }
};

class Trampoline : public UiTest {};

TEST_F(Trampoline, RoutesEachWindowsMessagesToItsOwnObject) {
  ProbeWindow first;
  ProbeWindow second;
  ASSERT_TRUE(first.Create());
  ASSERT_TRUE(second.Create());
  EXPECT_TRUE(first.sawCreate);
  EXPECT_TRUE(second.sawCreate);

  EXPECT_EQ(SendMessageW(first.Handle(), kProbe, 1, 0), 10);
  EXPECT_EQ(SendMessageW(second.Handle(), kProbe, 2, 0), 20);
  EXPECT_EQ(SendMessageW(first.Handle(), kProbe, 3, 0), 30);
  // Interleaved sends to two handles land only in the object that owns each handle.
  EXPECT_EQ(first.probes, (std::vector<WPARAM>{1, 3}));
  EXPECT_EQ(second.probes, (std::vector<WPARAM>{2}));
}

TEST_F(Trampoline, AnExceptionInAHandlerStaysInsideTheWindowProcedure) {
  ProbeWindow window;
  ASSERT_TRUE(window.Create());
  EXPECT_EQ(SendMessageW(window.Handle(), kThrow, 0, 0), 0);  // DefWindowProcW's answer
  // The window still works afterwards.
  EXPECT_EQ(SendMessageW(window.Handle(), kProbe, 4, 0), 40);
}

TEST_F(Trampoline, AnExceptionDuringCreationFailsTheCreation) {
  ProbeWindow window;
  window.failCreate = true;
  EXPECT_FALSE(window.Create());
  EXPECT_TRUE(window.sawCreate);
  EXPECT_EQ(window.Handle(), nullptr);
}

TEST_F(Trampoline, TheObjectForgetsAWindowTheSystemDestroyed) {
  ProbeWindow window;
  ASSERT_TRUE(window.Create());
  const HWND hwnd = window.Handle();
  ASSERT_TRUE(DestroyWindow(hwnd));
  // The object drops its handle when the window is destroyed behind its back.
  EXPECT_EQ(window.Handle(), nullptr);
}

TEST_F(Trampoline, DestroyingTheObjectDestroysItsWindow) {
  HWND hwnd = nullptr;
  {
    ProbeWindow window;
    ASSERT_TRUE(window.Create());
    hwnd = window.Handle();
    EXPECT_TRUE(IsWindow(hwnd));
  }
  EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(Trampoline, TextRoundTripsThroughTheWindow) {
  ProbeWindow window;
  ASSERT_TRUE(window.Create());
  EXPECT_EQ(window.Text(), L"probe");
  // Non-Latin and CJK characters check that text passes through the wide-character calls
  // unchanged.
  window.SetText(L"Gr\u00FC\u00DFe \u4E2D\u6587");
  EXPECT_EQ(window.Text(), L"Gr\u00FC\u00DFe \u4E2D\u6587");
}

}  // namespace
}  // namespace mv::test

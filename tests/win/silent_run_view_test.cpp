#include <gtest/gtest.h>
#include <windows.h>

#include "app/run/preview_lists.h"
#include "app/shell/silent_run_view_win.h"

namespace mv::test {
namespace {

TEST(SilentRunView, AnswersEveryConflictWithItsSkipAnswerForThisFileOnly) {
  const std::pair<ConflictKind, int> lastAnswers[] = {
      {ConflictKind::BothChanged, 4},          {ConflictKind::NotRecorded, 4},
      {ConflictKind::NeitherChanged, 4},       {ConflictKind::ChangedSinceDeletion, 3},
      {ConflictKind::HalfRecorded, 3},         {ConflictKind::SameTimeOtherContent, 3},
  };
  RunState state;
  SilentRunView view(state);
  for (const auto& [kind, skipAnswer] : lastAnswers) {
    ConflictQuestion question;
    question.kind = kind;
    const ConflictReply reply = view.AskConflict(question);
    EXPECT_EQ(reply.answer, skipAnswer) << static_cast<int>(kind);
    EXPECT_EQ(reply.remember, RememberAnswer::No) << static_cast<int>(kind);
  }
}

TEST(SilentRunView, CarriesOutAPreviewAsPlanned) {
  RunState state;
  SilentRunView view(state);
  PreviewLists lists;
  view.ShowPreview(lists);
  EXPECT_EQ(state.PreviewClicked, PreviewAnswer::Execute);
}

LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_APP) {
    ++*reinterpret_cast<int*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

TEST(SilentRunView, DispatchesPendingMessagesAndLeavesAQuitForTheMessageLoop) {
  WNDCLASSW cls{};
  cls.lpfnWndProc = CountingProc;
  cls.hInstance = GetModuleHandleW(nullptr);
  cls.lpszClassName = L"SilentRunViewTest";
  RegisterClassW(&cls);
  HWND window = CreateWindowExW(0, cls.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, cls.hInstance,
                                nullptr);
  ASSERT_NE(window, nullptr);
  int dispatched = 0;
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&dispatched));

  PostMessageW(window, WM_APP, 0, 0);
  PostMessageW(window, WM_APP, 0, 0);
  PostQuitMessage(5);
  RunState state;
  SilentRunView(state).ProcessMessages();

  EXPECT_EQ(dispatched, 2);
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the quit was swallowed";
  EXPECT_EQ(msg.wParam, 5u);
  DestroyWindow(window);
}

}  // namespace
}  // namespace mv::test

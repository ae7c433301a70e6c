/*
 * Checks that SilentRunView answers each conflict question with a fixed answer that is not
 * remembered, and accepts a preview with Execute, without waiting for input. It also checks that
 * both message processors used during a run dispatch pending window messages but leave a WM_QUIT
 * in the queue.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <utility>

#include "app/run/preview_lists.h"
#include "app/shell/silent_run_view_win.h"
#include "common/run_program_win.h"

namespace mv::test {
namespace {

TEST(SilentRunView, AnswersEveryConflictWithItsSkipAnswerForThisFileOnly) {
  // The answer expected for each conflict kind: 4 for the first three kinds, 3 for the last three.
  const std::pair<ConflictKind, int> lastAnswers[] = {
      {ConflictKind::BothChanged, 4},          {ConflictKind::NotRecorded, 4},
      {ConflictKind::NeitherChanged, 4},       {ConflictKind::ChangedSinceDeletion, 3},
      {ConflictKind::HalfRecorded, 3},         {ConflictKind::SameTimeOtherContent, 3},
  };
  RunState state;
  SilentRunView view(state);
  for (const auto& [kind, skipAnswer] : lastAnswers) {
    // Only the kind is set; the rest of the question keeps its defaults.
    ConflictQuestion question;
    question.kind = kind;
    const ConflictReply reply = view.AskConflict(question);
    EXPECT_EQ(reply.answer, skipAnswer) << static_cast<int>(kind);
    // RememberAnswer::No keeps the answer to this one file.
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

// Counts WM_APP messages in the int whose address is stored in the window's user data.
LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_APP) {
    ++*reinterpret_cast<int*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// Both message processors of a run, the silent view's and the one of the
// windows, dispatch what is pending and leave a quit to the message loop.
TEST(RunMessageProcessing, DispatchesPendingMessagesAndLeavesAQuitForTheMessageLoop) {
  RunState state;
  SilentRunView silent(state);
  // Both processors go through the same checks, one after the other.
  const std::pair<const char*, std::function<void()>> processors[] = {
      {"silent run view", [&silent] { silent.ProcessMessages(); }},
      {"pending messages", [] { ProcessPendingMessages(); }},
  };
  WNDCLASSW cls{};
  cls.lpfnWndProc = CountingProc;
  cls.hInstance = GetModuleHandleW(nullptr);
  cls.lpszClassName = L"SilentRunViewTest";
  RegisterClassW(&cls);
  // HWND_MESSAGE makes a message-only window: it receives posted messages but is never shown.
  HWND window = CreateWindowExW(0, cls.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, cls.hInstance,
                                nullptr);
  ASSERT_NE(window, nullptr);
  int dispatched = 0;
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&dispatched));

  for (const auto& [name, process] : processors) {
    SCOPED_TRACE(name);
    dispatched = 0;
    PostMessageW(window, WM_APP, 0, 0);
    PostMessageW(window, WM_APP, 0, 0);
    // The quit is posted after both messages, so a processor that stops at WM_QUIT must still
    // dispatch both. Exit code 5 identifies this quit later.
    PostQuitMessage(5);
    process();

    EXPECT_EQ(dispatched, 2);
    MSG msg;
    // PM_REMOVE takes the quit out of the queue, so the next round starts with an empty queue.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the quit was swallowed";
    EXPECT_EQ(msg.wParam, 5u);
  }
  DestroyWindow(window);
}

}  // namespace
}  // namespace mv::test

#include "app/shell/silent_run_view_win.h"

#include <windows.h>

#include "app/run/decision.h"

namespace mv {

void SilentRunView::ProcessMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

ConflictReply SilentRunView::AskConflict(const ConflictQuestion& question) {
  return ConflictReply{AnswerCount(question.kind), RememberAnswer::No};
}

}  // namespace mv

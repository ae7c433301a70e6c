/*
 * Implements the windowless run view's two out-of-line members: pumping the thread's messages and
 * skipping every conflict.
 */
#include "app/shell/silent_run_view_win.h"

#include <windows.h>

#include "app/run/decision.h"
#include "common/run_program_win.h"

namespace mv {

void SilentRunView::ProcessMessages() { ProcessPendingMessages(); }

ConflictReply SilentRunView::AskConflict(const ConflictQuestion& question) {
  return SkipReply(question.kind);
}

}  // namespace mv

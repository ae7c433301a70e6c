/*
 * Provides the text of the quit question and the answer to the suspend and stand-by power queries.
 */
#include "app/shell/run_guard.h"

namespace mv {

std::wstring QuitQuestionText(const LangStrings& strings) {
  return strings.Str(Msg::SyncInProgress) + L"\r\r" + strings.Str(Msg::QuitCancelsSync) + L"\r" +
         strings.Str(Msg::QuitAnyway);
}

std::optional<std::intptr_t> PowerQueryAnswer(std::uintptr_t event, RunActivity activity) {
  constexpr std::uintptr_t kQuerySuspend = 0;
  constexpr std::uintptr_t kQueryStandby = 1;
  if (event != kQuerySuspend && event != kQueryStandby) return std::nullopt;
  // Event 0 or 1 while Running gives kBroadcastQueryDeny; the same events in any other activity
  // give 1.
  return activity == RunActivity::Running ? kBroadcastQueryDeny : 1;
}

}  // namespace mv

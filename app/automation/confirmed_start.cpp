/*
 * Asks through the dialog before an automatic start of a job whose Confirm is true. The reply's
 * don't-ask-again choice is written back into Confirm.
 */
#include "app/automation/confirmed_start.h"

#include "app/jobs/job_values.h"

namespace mv {

StartAnswer ConfirmedStart(const RegValues& job, const std::wstring& jobName, const LangStrings& strings,
                           ConfirmDialog& dialog) {
  if (!job.BoolOr(jv::Confirm, false)) return {};
  const std::optional<ConfirmReply> reply =
      dialog.ShowModal(strings.Str(Msg::JobQuote) + jobName + strings.Str(Msg::HasReachedSyncTime));
  if (!reply) return {};
  job.SetBool(jv::Confirm, !reply->dontAskAgain);
  return reply->answer;
}

}  // namespace mv

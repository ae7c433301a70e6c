#pragma once
// The confirmed start: before an automatic start, a job whose "Confirm" is
// true asks the user whether to run now, later or not at all.

#include <optional>
#include <string>

#include "common/language.h"
#include "common/reg_values.h"

namespace mv {

enum class StartChoice { RunNow, Later, Skip };

struct StartAnswer {
  StartChoice choice = StartChoice::RunNow;
  int laterMinutes = 0;  // only for Later: 5, 15, 30, 60 or 120
  bool operator==(const StartAnswer&) const = default;
};

struct ConfirmReply {
  StartAnswer answer;
  bool dontAskAgain = false;  // the box "Dieses Fenster nicht mehr anzeigen."
};

// The confirmation dialog TFormConfirm.
class ConfirmDialog {
 public:
  virtual ~ConfirmDialog() = default;
  // Shows the dialog modally with `firstLabel` as its first label; nothing
  // when it cannot be shown.
  virtual std::optional<ConfirmReply> ShowModal(const std::wstring& firstLabel) = 0;
};

// Runs now without asking unless the job's "Confirm" reads as true; then asks
// with Str66 + job name + Str67, stores "Confirm" as the opposite of the
// reply's dontAskAgain and answers with the reply. A dialog that cannot be
// shown answers run now and leaves "Confirm" as it is.
StartAnswer ConfirmedStart(const RegValues& job, const std::wstring& jobName, const LangStrings& strings,
                           ConfirmDialog& dialog);

}  // namespace mv

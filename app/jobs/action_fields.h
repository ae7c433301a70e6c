#pragma once
// The action editor's fields and the row details they stand for: what each
// panel writes into "File", "Params", "From" and "Additional", and what it
// reads back from them when a row is edited.

#include <optional>
#include <string>
#include <string_view>

#include "app/fs/stored_password.h"
#include "app/jobs/job_definition.h"
#include "common/language.h"

namespace mv {

// The eight panels of the action editor.
enum class ActionPanel { File, Pause, Message, Report, Job, Process, Network, Drive };

// The panel that edits an action kind; nothing for a kind without parameters.
std::optional<ActionPanel> PanelOfKind(ActionKind kind);

inline constexpr int kMinPauseSeconds = 1;
inline constexpr int kMaxPauseSeconds = 120;
inline constexpr int kDefaultPauseSeconds = 30;
inline constexpr std::size_t kMaxMessageLength = 250;

inline constexpr wchar_t kCancelFlag[] = L"CANCEL";
inline constexpr wchar_t kActiveFlag[] = L"ACTIVE";
inline constexpr wchar_t kInactiveFlag[] = L"INACTIVE";

// What the editor's fields hold. The defaults are the cleared editor.
struct ActionFields {
  // file panel
  std::wstring program;
  std::wstring parameters;
  bool waitForEnd = false;
  // pause panel
  int pauseSeconds = kDefaultPauseSeconds;
  // message panel
  std::wstring messageText;
  bool offerCancel = true;
  // report panel
  std::wstring recipient;
  std::wstring subject;
  std::wstring sender;
  bool onlyOnErrors = false;
  // job panel
  std::wstring jobName;
  // process panel
  std::wstring processName;
  bool forceEnd = false;
  // network panel
  std::wstring driveLetter;
  std::wstring remotePath;
  std::wstring user;
  std::wstring password;  // plain; stored protected
  // drive panel
  std::wstring removalDrive = L"A:";

  bool operator==(const ActionFields&) const = default;
};

// The row the editor writes for an action of `kind` at `time`. The file panel
// gives kind 1 when "Programmende abwarten" is ticked, else 0; the cancel
// option of a message counts only before the run; the pause is kept within
// 1 to 120 seconds and followed by a blank and message Str169; the password
// is stored protected (stored_password.h).
JobAction ComposeAction(ActionTime time, ActionKind kind, const ActionFields& fields, const LangStrings& strings,
                        PasswordProtection& protection);

// The fields a row fills when it is edited; those its panel does not show keep
// their defaults.
ActionFields FieldsOfAction(const JobAction& action, PasswordProtection& protection);

// The seconds of a pause text ("30 Sekunden", or a field's "30"): the number
// before the first blank, kept within 1 to 120; 30 when there is no number.
int PauseSecondsOfText(const std::wstring& text);

// Whether a network drive letter is acceptable: one letter A-Z or a-z.
bool IsDriveLetter(std::wstring_view text);

}  // namespace mv

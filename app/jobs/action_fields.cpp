/*
 * Moves an action between the editor's ActionFields and the stored JobAction: ComposeAction writes
 * each kind's fields into file, params, from and additional, and FieldsOfAction reads them back
 * the same way. PanelOfKind picks the editor panel for a kind. Drive mappings go through
 * MappingFileText and ReadMapping, and passwords through StorePassword and ReadStoredPassword, so
 * a stored password is never kept as plain text.
 */
#include "app/jobs/action_fields.h"

#include <algorithm>

#include "app/fs/drive_action_text.h"

namespace mv {
namespace {

std::wstring FlagText(bool active) { return active ? kActiveFlag : kInactiveFlag; }

// "Z: (\\server\share)": the letter is the first character, the path lies
// between the fifth character and the last.
void ReadMapping(const std::wstring& file, ActionFields& fields) {
  // An empty file gives an empty letter; the path is read only when the text is longer than five
  // characters.
  fields.driveLetter = file.substr(0, 1);
  if (file.size() > 5) fields.remotePath = file.substr(4, file.size() - 5);
}

}  // namespace

std::optional<ActionPanel> PanelOfKind(ActionKind kind) {
  switch (kind) {
    case ActionKind::RunProgram:
    case ActionKind::RunProgramAndWait: return ActionPanel::File;
    case ActionKind::Pause: return ActionPanel::Pause;
    case ActionKind::ShowMessage: return ActionPanel::Message;
    case ActionKind::MailReport: return ActionPanel::Report;
    case ActionKind::RunJob: return ActionPanel::Job;
    case ActionKind::EndProcess: return ActionPanel::Process;
    case ActionKind::ConnectDrive:
    case ActionKind::DisconnectDrive: return ActionPanel::Network;
    case ActionKind::SafelyRemoveDrive: return ActionPanel::Drive;
    // Kinds without fields, such as restarting Windows, have no panel.
    default: return std::nullopt;
  }
}

JobAction ComposeAction(ActionTime time, ActionKind kind, const ActionFields& fields, const LangStrings& strings,
                        PasswordProtection& protection) {
  JobAction a;
  a.time = time;
  a.kind = kind;
  switch (kind) {
    case ActionKind::RunProgram:
    case ActionKind::RunProgramAndWait:
      // The stored kind follows the wait box, so either program kind passed in can come out as the
      // other.
      a.kind = fields.waitForEnd ? ActionKind::RunProgramAndWait : ActionKind::RunProgram;
      a.file = fields.program;
      a.params = fields.parameters;
      break;
    case ActionKind::Pause:
      // Stored as the clamped number, a blank and the language's seconds unit; PauseSecondsOfText
      // reads the number back.
      a.file = std::to_wstring(std::clamp(fields.pauseSeconds, kMinPauseSeconds, kMaxPauseSeconds)) + L" " +
               strings.Str(Msg::SecondsUnit);
      break;
    case ActionKind::ShowMessage:
      a.file = fields.messageText.substr(0, kMaxMessageLength);
      // A cancel choice is kept only for a message shown before the job.
      if (time == ActionTime::Before && fields.offerCancel) a.params = kCancelFlag;
      break;
    case ActionKind::MailReport:
      a.file = fields.recipient;
      a.params = fields.subject;
      a.from = fields.sender;
      a.additional = FlagText(fields.onlyOnErrors);
      break;
    case ActionKind::RunJob: a.file = fields.jobName; break;
    case ActionKind::EndProcess:
      a.file = fields.processName;
      a.additional = FlagText(fields.forceEnd);
      break;
    case ActionKind::ConnectDrive:
      // An empty letter is passed as a blank.
      a.file = MappingFileText(fields.driveLetter.empty() ? L' ' : fields.driveLetter.front(), fields.remotePath);
      a.params = fields.user;
      // Empty when the password is empty or protection fails.
      a.from = StorePassword(fields.password, protection);
      break;
    // Stored as the letter and a colon, e.g. "Z:"; FieldsOfAction reads back only the first
    // character.
    case ActionKind::DisconnectDrive: a.file = fields.driveLetter + L":"; break;
    case ActionKind::SafelyRemoveDrive: a.file = fields.removalDrive; break;
    default: break;
  }
  return a;
}

ActionFields FieldsOfAction(const JobAction& action, PasswordProtection& protection) {
  ActionFields fields;
  switch (action.kind) {
    case ActionKind::RunProgram:
    case ActionKind::RunProgramAndWait:
      fields.program = action.file;
      fields.parameters = action.params;
      fields.waitForEnd = action.kind == ActionKind::RunProgramAndWait;
      break;
    case ActionKind::Pause: fields.pauseSeconds = PauseSecondsOfText(action.file); break;
    case ActionKind::ShowMessage:
      fields.messageText = action.file;
      fields.offerCancel = action.params == kCancelFlag;
      break;
    case ActionKind::MailReport:
      fields.recipient = action.file;
      fields.subject = action.params;
      fields.sender = action.from;
      fields.onlyOnErrors = action.additional == kActiveFlag;
      break;
    case ActionKind::RunJob: fields.jobName = action.file; break;
    case ActionKind::EndProcess:
      fields.processName = action.file;
      fields.forceEnd = action.additional == kActiveFlag;
      break;
    case ActionKind::ConnectDrive:
      ReadMapping(action.file, fields);
      fields.user = action.params;
      // A damaged or unreadable stored password gives an empty field.
      fields.password = ReadStoredPassword(action.from, protection);
      break;
    case ActionKind::DisconnectDrive: fields.driveLetter = action.file.substr(0, 1); break;
    case ActionKind::SafelyRemoveDrive:
      // An empty file leaves removalDrive at its default.
      if (!action.file.empty()) fields.removalDrive = action.file;
      break;
    default: break;
  }
  return fields;
}

int PauseSecondsOfText(const std::wstring& text) {
  // Only the text before the first blank counts; empty or non-digit text gives
  // kDefaultPauseSeconds.
  const std::wstring digits = text.substr(0, text.find(L' '));
  if (digits.empty()) return kDefaultPauseSeconds;
  int seconds = 0;
  for (const wchar_t c : digits) {
    if (c < L'0' || c > L'9') return kDefaultPauseSeconds;
    // Capped as it grows: any longer number lies above the range anyway.
    seconds = std::min(seconds * 10 + (c - L'0'), kMaxPauseSeconds + 1);
  }
  // Example: "30 Sekunden" gives 30; a twelve-digit number stops at kMaxPauseSeconds + 1 while
  // being read and is clamped to kMaxPauseSeconds.
  return std::clamp(seconds, kMinPauseSeconds, kMaxPauseSeconds);
}

bool IsDriveLetter(std::wstring_view text) {
  // Exactly one ASCII letter of either case; "Z:" and "Ä" are not drive letters.
  return text.size() == 1 && ((text[0] >= L'A' && text[0] <= L'Z') || (text[0] >= L'a' && text[0] <= L'z'));
}

}  // namespace mv

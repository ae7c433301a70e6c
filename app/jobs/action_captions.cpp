/*
 * Builds the action list's row texts: ActionCaption maps a kind to a language string or a menu
 * caption, and ActionDetailsText joins a row's file and, for programs, its parameters.
 */
#include "app/jobs/action_captions.h"

namespace mv {

std::wstring ActionCaption(ActionKind kind, const LangStrings& strings, const ActionMenuCaptions& menu) {
  switch (kind) {
    case ActionKind::RunProgram: return strings.Str(Msg::ActionRunProgram);
    case ActionKind::RunProgramAndWait: return strings.Str(Msg::ActionRunProgramAndWait);
    case ActionKind::RestartWindows: return strings.Str(Msg::RestartWindows);
    case ActionKind::ShutDownWindows: return strings.Str(Msg::ShutDownWindows);
    case ActionKind::Standby: return strings.Str(Msg::StandbyWindows);
    case ActionKind::CloseOutlook: return strings.Str(Msg::ActionCloseOutlook);
    case ActionKind::StartOutlook: return strings.Str(Msg::ActionStartOutlook);
    case ActionKind::MailReport: return strings.Str(Msg::ActionMailReport);
    case ActionKind::Pause: return strings.Str(Msg::ActionPause);
    case ActionKind::EndProgram: return strings.Str(Msg::ActionQuitProgram);
    case ActionKind::RunJob: return strings.Str(Msg::ActionRunJob);
    case ActionKind::ConnectDrive: return strings.Str(Msg::ActionConnectDrive);
    case ActionKind::DisconnectDrive: return strings.Str(Msg::ActionDisconnectDrive);
    // These two kinds take their captions from the caller's menu captions, not from the language
    // strings.
    case ActionKind::ShowMessage: return menu.showMessage;
    case ActionKind::SafelyRemoveDrive: return menu.safelyRemoveDrive;
    case ActionKind::EndProcess: return strings.Str(Msg::ActionEndProcess);
  }
  // Reached only for a value outside the named kinds, such as one read from a job; kind 99 shows
  // as "99".
  return std::to_wstring(static_cast<int>(kind));
}

std::wstring ActionDetailsText(const JobAction& action) {
  const bool program = action.kind == ActionKind::RunProgram || action.kind == ActionKind::RunProgramAndWait;
  // Example: file "notepad.exe" with params "a.txt" gives "notepad.exe a.txt"; empty params give
  // the file alone.
  if (program && !action.params.empty()) return action.file + L" " + action.params;
  // For ConnectDrive this shows only the mapping text; the stored password sits in from.
  return action.file;
}

}  // namespace mv

/*
 * Runs a job's before- and after-actions one at a time through an ActionList that shares the run
 * state, the services and one message pump. The before-list also scans the other entries for
 * restart, shut-down and standby actions to preselect the power action, and its actions may end
 * the run by setting CancelSynchronisation. The after-list carries out every after-action and
 * returns the end-program flag and follow-up job it collected.
 */
#include "app/run/job_action_lists.h"

#include <cwchar>
#include <optional>

#include "app/run/drive_action_run.h"
#include "app/run/program_path.h"
#include "common/message_pump.h"

namespace mv {

namespace {

constexpr std::uint32_t kOutlookPollMs = 50;
constexpr std::uint32_t kAfterOutlookMs = 2000;
constexpr std::uint32_t kWaitStepMs = 100;
// Ten 100 ms steps make up one second of a pause action.
constexpr int kWaitStepsPerSecond = 10;
constexpr std::uint32_t kProcessEndWaitMs = 3000;
constexpr wchar_t kInactive[] = L"INACTIVE";
constexpr wchar_t kCancelButton[] = L"CANCEL";

// Whether the list goes on after an action, or the run ends there.
enum class Next { GoOn, EndRun };

// The power action an after-action of types 2 to 4 selects.
std::optional<PowerAction> PowerActionOf(ActionKind kind) {
  switch (kind) {
    case ActionKind::RestartWindows: return PowerAction::Restart;
    case ActionKind::ShutDownWindows: return PowerAction::ShutDown;
    case ActionKind::Standby: return PowerAction::Standby;
    default: return std::nullopt;
  }
}

// "Additional" absent (read as empty) or "INACTIVE".
bool SwitchedOff(const std::wstring& additional) { return additional.empty() || additional == kInactive; }

// The seconds of a pause action: "File" up to its first blank as an integer;
// text that is no number pauses for no time.
int PauseSeconds(const std::wstring& file) {
  // Only the text before the first blank counts: "15 sec" gives "15", and with no blank the whole
  // text is used.
  const std::wstring digits = file.substr(0, file.find(L' '));
  wchar_t* end = nullptr;
  const long seconds = std::wcstol(digits.c_str(), &end, 10);
  // Empty text, trailing non-digits such as "15s", or a negative value give 0.
  if (digits.empty() || *end != L'\0' || seconds < 0) return 0;
  return static_cast<int>(seconds);
}

std::wstring MailBody(const std::vector<std::wstring>& summary) {
  std::wstring body;
  // Each line gets CR LF, so lines "a" and "b" give a, CR LF, b, CR LF; an empty summary gives an
  // empty body.
  for (const std::wstring& line : summary) body += line + L"\r\n";
  return body;
}

class ActionList {
 public:
  ActionList(RunState& state, const JobActionServices& services)
      : state_(state), services_(services), system_(services.system), pump_(services.view, services.clock, state) {}

  Next RunBefore(const JobAction& action) {
    ShowProgress(Msg::RunningBeforeActions);
    switch (action.kind) {
      case ActionKind::RunProgram: StartProgram(action); break;
      case ActionKind::RunProgramAndWait: RunProgramAndWait(action); break;
      case ActionKind::CloseOutlook: return CloseOutlook();
      // A pause stopped by the cancel button ends the whole run here, unlike in the after-list.
      case ActionKind::Pause: return Pause(action) ? Next::GoOn : EndRun();
      case ActionKind::ConnectDrive: RunConnectDriveAction(action, services_.drives, services_.passwords); break;
      case ActionKind::ShowMessage: return ShowBeforeMessage(action);
      case ActionKind::EndProcess: EndProcesses(action); break;
      default: break;
    }
    return Next::GoOn;
  }

  void RunAfter(const JobAction& action, AfterListOutcome& outcome) {
    ShowProgress(Msg::RunningAfterActions);
    switch (action.kind) {
      case ActionKind::RunProgram: StartProgram(action); break;
      case ActionKind::RunProgramAndWait: RunProgramAndWait(action); break;
      case ActionKind::StartOutlook: StartOutlook(); break;
      case ActionKind::MailReport: MailReport(action); break;
      // The result is ignored, so a cancelled pause only shortens itself.
      case ActionKind::Pause: Pause(action); break;
      case ActionKind::EndProgram: outcome.endProgram = true; break;
      // A later RunJob action overwrites an earlier one, so the last follow-up named wins.
      case ActionKind::RunJob: outcome.followUpJob = action.file; break;
      case ActionKind::DisconnectDrive: RunDisconnectDriveAction(action, services_.drives); break;
      case ActionKind::ShowMessage: system_.ShowMessage(action.file, MessageButtons::Ok); break;
      case ActionKind::SafelyRemoveDrive: RunSafeRemovalAction(action, services_.drives); break;
      default: break;
    }
  }

 private:
  void ShowProgress(Msg text) {
    services_.view.SetActionText(services_.strings.Str(text));
    pump_.PumpNow();
  }

  Next EndRun() {
    // The flag is what the run's later phases see; the return value only stops this list.
    state_.CancelSynchronisation = true;
    return Next::EndRun;
  }

  void StartProgram(const JobAction& action) {
    // A program path that does not exist is skipped without a message.
    if (system_.FileExists(action.file)) system_.StartProgram(action.file, action.params);
  }

  // The program is awaited to its end even when the cancel button is pressed.
  void RunProgramAndWait(const JobAction& action) {
    if (!system_.FileExists(action.file)) return;
    system_.RunProgramAndWait(action.file, action.params, [this] { pump_.PumpNow(); });
  }

  Next CloseOutlook() {
    system_.RequestOutlookClose();
    pump_.PumpNow();
    // Polls every 50 ms, pumping each time, until the window is gone; the cancel button ends the
    // run mid-wait.
    while (system_.OutlookWindowExists()) {
      pump_.PumpNow();
      services_.clock.SleepMs(kOutlookPollMs);
      if (state_.ActionsCancelled) return EndRun();
    }
    // PumpedSleep turns 2000 ms into 20 rounds of 100 ms after the window has closed.
    pump_.PumpedSleep(kAfterOutlookMs);
    return Next::GoOn;
  }

  void StartOutlook() {
    const std::optional<std::wstring> command = system_.OutlookStartCommand();
    if (!command) return;
    // The program path is taken from the start command and expanded to its long form; no
    // parameters are passed.
    system_.StartProgram(system_.LongPath(ExtractProgramPath(*command)), L"");
  }

  // The current-item bar counts the seconds. False when the cancel button
  // stopped the pause.
  bool Pause(const JobAction& action) {
    const int seconds = PauseSeconds(action.file);
    // Zero seconds sets an empty bar and returns true at once.
    services_.view.SetItemProgress(0, seconds);
    for (int second = 1; second <= seconds; ++second) {
      for (int step = 0; step < kWaitStepsPerSecond; ++step) {
        // Checked before each 100 ms step, so a cancel stops the pause within about 0.1 s.
        if (state_.ActionsCancelled) return false;
        services_.clock.SleepMs(kWaitStepMs);
        pump_.PumpNow();
      }
      services_.view.SetItemProgress(second, seconds);
    }
    return true;
  }

  Next ShowBeforeMessage(const JobAction& action) {
    // Only parameters exactly equal to CANCEL give the box a Cancel button; any other text shows
    // OK only.
    if (action.params != kCancelButton) {
      system_.ShowMessage(action.file, MessageButtons::Ok);
      return Next::GoOn;
    }
    if (system_.ShowMessage(action.file, MessageButtons::OkCancel) == MessageAnswer::Cancel) return EndRun();
    return Next::GoOn;
  }

  void EndProcesses(const JobAction& action) {
    // With Additional switched off, each matching process is asked to end within 3000 ms; with it
    // switched on, it is terminated.
    const bool ask = SwitchedOff(action.additional);
    for (const RunningProcess& process : system_.Processes()) {
      if (!IsProcessNamed(process.path, action.file)) continue;
      if (ask) {
        system_.AskProcessToEnd(process.id, kProcessEndWaitMs);
      } else {
        system_.TerminateProcess(process.id);
      }
    }
  }

  // A mail switched on by "Additional" goes out only after a run with warnings.
  void MailReport(const JobAction& action) {
    // With Additional switched off the mail always goes; switched on, only when WarningsEx is set.
    if (!SwitchedOff(action.additional) && !state_.WarningsEx) return;
    const ReportMail mail{.recipients = action.file,
                          .subject = action.params,
                          .body = MailBody(state_.MailReport),
                          .sender = action.from};
    const bool sent = services_.mailer && services_.mailer->Send(mail);
    // No mailer counts as a failed send; PreventErrors suppresses the failure box.
    if (!sent && !services_.options.PreventErrors) {
      system_.ShowMessage(services_.strings.Str(Msg::ReportMailFailed), MessageButtons::Ok);
    }
  }

  RunState& state_;
  const JobActionServices& services_;
  SystemActions& system_;
  MessagePump pump_;
};

}  // namespace

void RunBeforeList(const std::vector<JobAction>& actions, RunState& state, const JobActionServices& services) {
  // Cleared first so that a cancel from an earlier list does not stop this list's waits.
  state.ActionsCancelled = false;
  ActionList list(state, services);
  for (const JobAction& action : actions) {
    if (action.time != ActionTime::Before) {
      // Each matching power action overrides the previous one and calls the callback, so the last
      // of them is the selection.
      if (const std::optional<PowerAction> power = PowerActionOf(action.kind)) {
        state.SelectedPowerAction = *power;
        if (services.powerChoiceChanged) services.powerChoiceChanged();
      }
      continue;
    }
    // Ending here also skips the power selection of any actions later in the list.
    if (list.RunBefore(action) == Next::EndRun) return;
  }
}

AfterListOutcome RunAfterList(const std::vector<JobAction>& actions, RunState& state,
                              const JobActionServices& services) {
  state.ActionsCancelled = false;
  ActionList list(state, services);
  AfterListOutcome outcome;
  for (const JobAction& action : actions) {
    if (action.time == ActionTime::After) list.RunAfter(action, outcome);
  }
  return outcome;
}

}  // namespace mv

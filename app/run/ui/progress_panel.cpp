/*
 * Drives a run's progress page. OnCreated wires the buttons to TogglePause, CancelRun and
 * ClickPowerAction; each of these writes the shared RunState first and then redraws captions or
 * panel colours from that state. Fill resets every control for a new run. The full folder paths
 * are kept in folder1Path_ and folder2Path_ and fitted to their labels again on each WM_SIZE.
 * CancelRun sets actionRed_ and Fill clears it; OnMessage reads it when the action label is
 * painted.
 */
#include "app/run/ui/progress_panel.h"

#include "app/run/power_action_choice.h"
#include "common/ui/path_fit.h"

namespace mv {

namespace {

// Text colour of the action label from a cancel until the next Fill.
constexpr COLORREF kCancelledActionText = RGB(255, 0, 0);
// The selected power panel gets the darker orange and the other two the lighter one.
constexpr COLORREF kPowerSelected = RGB(255, 131, 6);
constexpr COLORREF kPowerUnselected = RGB(255, 187, 119);

}  // namespace

ProgressPanel::ProgressPanel(RunState& state, const LangStrings& strings)
    : ChildForm(L"FormMain", {1000, 440}), state_(state), strings_(strings) {}

ProgressPanel::~ProgressPanel() { DestroyForm(); }

void ProgressPanel::OnCreated() {
  pause.onClick = [this] { TogglePause(); };
  cancel.onClick = [this] { CancelRun(); };
  standby.onClick = [this] { ClickPowerAction(PowerAction::Standby); };
  shutDown.onClick = [this] { ClickPowerAction(PowerAction::ShutDown); };
  restart.onClick = [this] { ClickPowerAction(PowerAction::Restart); };
  // The rate stands at the right end of its line, under the bar's end.
  SetWindowLongPtrW(transferRate.Handle(), GWL_STYLE, GetWindowLongPtrW(transferRate.Handle(), GWL_STYLE) | SS_RIGHT);
  // The boxes show the job's directions; they are not for changing them.
  down.SetEnabled(false);
  up.SetEnabled(false);
  // The panels show the run state's selection and their hints from creation on, not only after the
  // first Fill.
  RefreshPowerPanels();
}

void ProgressPanel::Fill(const ProgressPanelSetup& setup) {
  job.SetText(setup.jobName);
  // The whole paths are kept so that each resize fits them from the full text, not from an already
  // shortened one.
  folder1Path_ = setup.folder1;
  folder2Path_ = setup.folder2;
  FitFolderLabels();
  down.SetChecked(setup.dirDown);
  up.SetChecked(setup.dirUp);
  // Maximum and position both 0 leave both bars empty until the run sets their range.
  for (ProgressBar* bar : {&actual, &total}) {
    bar->SetMaximum(0);
    bar->SetPosition(0);
  }
  remaining.SetText(L"");
  transferRate.SetText(L"");
  // Cleared before SetActionText so that the repaint it asks for draws the text black.
  actionRed_ = false;
  SetActionText(strings_.Str(Msg::Preparing));
  RefreshPauseCaption();
  pause.SetEnabled(false);
  cancel.SetEnabled(true);
  RefreshPowerPanels();
}

void ProgressPanel::SetActionText(const std::wstring& text) {
  action.SetText(text);
  // Erasing and repainting makes the label ask for WM_CTLCOLORSTATIC again, so its colour follows
  // actionRed_.
  InvalidateRect(action.Handle(), nullptr, TRUE);
}

std::wstring ProgressPanel::FitPathToFolderLabel(const std::wstring& path, int reservePx) {
  return FitPathToControl(folder1.Handle(), path, reservePx);
}

void ProgressPanel::FitFolderLabels() {
  folder1.SetText(FitPathToControl(folder1.Handle(), folder1Path_));
  folder2.SetText(FitPathToControl(folder2.Handle(), folder2Path_));
}

void ProgressPanel::TogglePause() {
  // The run state decides, not the caption, which a change of language may
  // have left in the old language.
  const bool pausing = !state_.PauseSynchronisation;
  // The flag is flipped before the caption and tray icons are changed, because both read the new
  // state.
  state_.PauseSynchronisation = pausing;
  if (onTrayIcons) onTrayIcons(pausing ? TrayIconSet::Paused : TrayIconSet::Normal);
  RefreshPauseCaption();
}

void ProgressPanel::RefreshPauseCaption() {
  pause.SetText(strings_.Str(state_.PauseSynchronisation ? Msg::Resume : Msg::Pause));
}

void ProgressPanel::CancelRun() {
  // Set before SetActionText, so the repaint it asks for already draws red.
  actionRed_ = true;
  // Pause is cleared along with the cancel flags, so the state never holds a cancelled run as
  // still paused.
  state_.PauseSynchronisation = false;
  state_.CancelSynchronisation = true;
  state_.ActionsCancelled = true;
  SetActionText(strings_.Str(Msg::CancellingSync));
  pause.SetEnabled(false);
  cancel.SetEnabled(false);
}

void ProgressPanel::ClickPowerAction(PowerAction clicked) {
  // PowerActionAfterClick gives the new selection from the current one and the clicked panel.
  state_.SelectedPowerAction = PowerActionAfterClick(state_.SelectedPowerAction, clicked);
  RefreshPowerPanels();
}

// Restart and None both give the restart panel. RefreshPowerPanels only passes the three real
// actions.
ClickLabel& ProgressPanel::PanelOf(PowerAction powerAction) {
  switch (powerAction) {
    case PowerAction::Standby:
      return standby;
    case PowerAction::ShutDown:
      return shutDown;
    case PowerAction::Restart:
    case PowerAction::None:
      break;
  }
  return restart;
}

void ProgressPanel::RefreshPowerPanels() {
  for (PowerAction each : {PowerAction::Standby, PowerAction::ShutDown, PowerAction::Restart}) {
    ClickLabel& panel = PanelOf(each);
    const bool selected = state_.SelectedPowerAction == each;
    // Only the panel that matches the run state's selection gets the selected fill. The hint is
    // rebuilt from the panel's text, so a change of language shows up here.
    panel.SetLook({.fill = selected ? kPowerSelected : kPowerUnselected, .text = theme::kText, .centred = true});
    panel.SetHint(PowerPanelHint(panel.Text(), each, strings_));
  }
}

LRESULT ProgressPanel::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // The base handles the message first. A text colour set afterwards overrides the one it chose,
  // and its returned brush is kept.
  const LRESULT result = ChildForm::OnMessage(message, wParam, lParam);
  if (message == WM_CTLCOLORSTATIC && actionRed_ && reinterpret_cast<HWND>(lParam) == action.Handle()) {
    SetTextColor(reinterpret_cast<HDC>(wParam), kCancelledActionText);
  }
  // Skips sizes that arrive before the child controls have windows.
  if (message == WM_SIZE && job.Handle()) FitFolderLabels();
  return result;
}

}  // namespace mv

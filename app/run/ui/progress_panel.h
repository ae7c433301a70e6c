#pragma once
// The progress panel (`SimplePanelProgress`): what a run shows while it
// works, its pause and cancel buttons and the power-action panels "SB", "SD"
// and "RB". It is a page of the main window and acts on the run state.

#include <functional>
#include <string>

#include "app/run/run_state.h"
#include "app/run/run_view.h"
#include "common/language.h"
#include "common/ui/child_form.h"
#include "common/ui/click_label.h"
#include "common/ui/controls.h"
#include "common/ui/flat_button.h"
#include "common/ui/heading_label.h"

namespace mv {

class ProgressPanel : public ChildForm {
 public:
  ProgressPanel(RunState& state, const LangStrings& strings);
  ~ProgressPanel() override;

  // A new run: job, both folders shortened to fit, direction boxes, both bars
  // at 0, the action text Str22 in black (it stays red after a cancel until
  // then), the pause button captioned for the run state (Str134 when not
  // paused) and disabled, the cancel button enabled, the power panels as the
  // run state selects.
  void Fill(const ProgressPanelSetup& setup);
  void SetActionText(const std::wstring& text);
  // The path shortened to the first folder label's width less `reservePx`.
  std::wstring FitPathToFolderLabel(const std::wstring& path, int reservePx);

  // The pause button: pauses a running run (caption Str135 "Fortsetzen"),
  // resumes a paused one (caption Str134 "Unterbrechen").
  void TogglePause();
  // The pause caption as the run state and the current language say.
  void RefreshPauseCaption();
  // The cancel button, the shell's "/cancel" and its quit question: the
  // action label turns red with Str226; the run is cancelled, its actions
  // too, and both buttons are disabled.
  void CancelRun();
  // A click on a power-action panel.
  void ClickPowerAction(PowerAction clicked);
  // Colours and hints of the power panels after the selection or the
  // language changed.
  void RefreshPowerPanels();
  bool ActionTextIsRed() const { return actionRed_; }

  // The tray shows the paused images while the run is paused.
  std::function<void(TrayIconSet)> onTrayIcons;

  HeadingLabel title{*this, {.name = L"LabelProgressTitle", .design = {30, 20, 600, 32}, .text = L"Synchronisation"}};
  Label info{*this, {.name = L"LabelProgressInfo", .design = {30, 58, 600, 20},
                     .text = L"Synchronisation wird durchgef\u00FChrt..."}};
  Label jobCaption{*this, {.name = L"LabelProgressJobCaption", .design = {30, 98, 140, 20},
                           .text = L"Aktueller Auftrag"}};
  Label job{*this, {.name = L"LabelProgressJob", .design = {170, 98, 800, 20}, .anchors = Anchors::TopLeftRight,
                    .textSource = TextSource::Program}};
  Label folder1{*this, {.name = L"LabelProgressDir1", .design = {30, 134, 420, 20},
                        .textSource = TextSource::Program}};
  CheckBox down{*this, {.name = L"CheckBoxProgressDown", .design = {458, 132, 42, 22}, .text = L"\u2192",
                        .textSource = TextSource::Program}};
  CheckBox up{*this, {.name = L"CheckBoxProgressUp", .design = {504, 132, 42, 22}, .text = L"\u2190",
                      .textSource = TextSource::Program}};
  Label folder2{*this, {.name = L"LabelProgressDir2", .design = {554, 134, 416, 20}, .anchors = Anchors::TopLeftRight,
                        .textSource = TextSource::Program}};
  Label action{*this, {.name = L"LabelProgressAction", .design = {30, 176, 940, 20}, .anchors = Anchors::TopLeftRight,
                       .textSource = TextSource::Program}};
  ProgressBar actual{*this, {.name = L"FlatProgressBarActual", .design = {30, 202, 940, 16},
                             .anchors = Anchors::TopLeftRight}};
  Label totalCaption{*this, {.name = L"LabelProgressTotal", .design = {30, 236, 400, 20}, .text = L"Gesamtfortschritt"}};
  ProgressBar total{*this, {.name = L"FlatProgressBarTotal", .design = {30, 260, 940, 16},
                            .anchors = Anchors::TopLeftRight}};
  Label remaining{*this, {.name = L"LabelProgress5", .design = {30, 284, 460, 20}, .textSource = TextSource::Program}};
  Label transferRate{*this, {.name = L"LabelTransferRate", .design = {510, 284, 460, 20},
                             .anchors = Anchors::TopRight, .textSource = TextSource::Program}};
  FlatButton pause{*this, {.name = L"FlatButtonProgressPause", .design = {30, 326, 140, 32}, .text = L"Unterbrechen",
                           .textSource = TextSource::Program},
                   FlatButtonKind::Flat};
  FlatButton cancel{*this, {.name = L"FlatButtonProgressCancel", .design = {180, 326, 140, 32}, .text = L"Abbrechen"},
                    FlatButtonKind::Flat};
  Label powerCaption{*this, {.name = L"LabelProgressPower", .design = {30, 392, 210, 20},
                             .text = L"Aktion nach Synchronisation:"}};
  ClickLabel standby{*this, {.name = L"PanelSB", .design = {240, 386, 44, 30}, .text = L"SB",
                             .textSource = TextSource::Program}, {}};
  ClickLabel shutDown{*this, {.name = L"PanelSD", .design = {290, 386, 44, 30}, .text = L"SD",
                              .textSource = TextSource::Program}, {}};
  ClickLabel restart{*this, {.name = L"PanelRB", .design = {340, 386, 44, 30}, .text = L"RB",
                             .textSource = TextSource::Program}, {}};

 protected:
  void OnCreated() override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  ClickLabel& PanelOf(PowerAction action);
  void FitFolderLabels();

  RunState& state_;
  const LangStrings& strings_;
  bool actionRed_ = false;
  std::wstring folder1Path_;
  std::wstring folder2Path_;
};

}  // namespace mv

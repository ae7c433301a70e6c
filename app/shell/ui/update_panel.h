/*
 * A child form with a 1000×440 design size whose controls are its members, each placed by a design
 * rectangle of left, top, width and height. For example, the status rows start at 30 and are 940
 * wide, ending at 970 and leaving a 30-pixel margin on each side. The two buttons sit at 30 and
 * 180, both 140 wide, with a 10-pixel gap. Labels marked TextSource::Program carry no design text,
 * so the owner fills them. Clicks on the buttons reach the owner only through onDownload and
 * onCancel.
 */
#pragma once
// The update panel (`PanelUpdate`) of the main window: the installed and the
// offered version, the status lines, the news, the download's progress and
// the buttons "Download" and "Abbrechen". It only shows; ProgramUpdate decides.

#include <functional>

#include "common/ui/child_form.h"
#include "common/ui/controls.h"
#include "common/ui/flat_button.h"
#include "common/ui/heading_label.h"
#include "common/ui/page_panel.h"

namespace mv {

class UpdatePanel final : public ChildForm, public PageContent {
 public:
  // Its texts are the section "FormUpdate" of the language files.
  UpdatePanel() : ChildForm(L"FormUpdate", {1000, 440}) {}
  // Runs before the member controls are destroyed, because member destructors run after this body.
  ~UpdatePanel() override { DestroyForm(); }

  // It fills the update page.
  void OnPageResized(int widthPx, int heightPx) override { Place({0, 0, widthPx, heightPx}); }

  // Empty by default. A click with no handler does nothing.
  std::function<void()> onDownload;
  std::function<void()> onCancel;

  HeadingLabel title{*this, {.name = L"LabelUpdateTitle", .design = {30, 20, 600, 32}, .text = L"Update-Assistent"}};
  Label thisCaption{*this, {.name = L"LabelUpdateThisCaption", .design = {30, 70, 200, 20},
                            .text = L"Installierte Version:"}};
  Label thisVersion{*this, {.name = L"LabelUpdateThisVersion", .design = {240, 70, 200, 20},
                            .textSource = TextSource::Program}};
  Label netCaption{*this, {.name = L"LabelUpdateNetCaption", .design = {30, 96, 200, 20},
                           .text = L"Verf\u00FCgbare Version:"}};
  Label netVersion{*this, {.name = L"LabelUpdateNetVersion", .design = {240, 96, 200, 20},
                           .textSource = TextSource::Program}};
  // The status lines, the news and the progress bar are anchored left and right, so they widen
  // with the panel.
  Label status1{*this, {.name = L"LabelUpdateStatus1", .design = {30, 136, 940, 20}, .anchors = Anchors::TopLeftRight,
                        .textSource = TextSource::Program}};
  Label status2{*this, {.name = L"LabelUpdateStatus2", .design = {30, 158, 940, 20}, .anchors = Anchors::TopLeftRight,
                        .textSource = TextSource::Program}};
  Label news{*this, {.name = L"LabelUpdateNews", .design = {30, 192, 940, 120}, .anchors = Anchors::TopLeftRight,
                     .textSource = TextSource::Program}};
  ProgressBar progress{*this, {.name = L"ProgressBarUpdate", .design = {30, 324, 940, 16},
                               .anchors = Anchors::TopLeftRight}};
  Label received{*this, {.name = L"LabelUpdateReceived", .design = {30, 346, 400, 20},
                         .textSource = TextSource::Program}};
  FlatButton download{*this, {.name = L"FlatButtonUpdateDownload", .design = {30, 380, 140, 32}, .text = L"Download"},
                      FlatButtonKind::Flat};
  FlatButton cancel{*this, {.name = L"FlatButtonUpdateCancel", .design = {180, 380, 140, 32}, .text = L"Abbrechen"},
                    FlatButtonKind::Flat};

 protected:
  // The lambdas read onDownload and onCancel at click time, so the handlers may be assigned before
  // or after creation.
  void OnCreated() override {
    download.onClick = [this] {
      if (onDownload) onDownload();
    };
    cancel.onClick = [this] {
      if (onCancel) onCancel();
    };
  }
};

}  // namespace mv

#pragma once
// The page "Info": the job's name as the heading, both folders in full with
// the run's directions (an arrow and a check box each, between the folder
// names), when the run started and ended, how long it took and how much data
// it copied. Values a report does not hold show "-".

#include "app/report/report_view.h"
#include "app/report/ui/control_group.h"
#include "common/ui/arrow_picture.h"
#include "common/ui/controls.h"
#include "common/ui/form.h"
#include "common/ui/heading_label.h"

namespace mv {

class ReportInfoPage {
 public:
  explicit ReportInfoPage(Form& form);

  void SetVisible(bool visible) const { group_.SetVisible(visible); }
  void ApplyTexts(const LangStrings& strings);
  void Show(const ReadReport& report, const LangStrings& strings);

  HeadingLabel jobName;
  Label folder1Caption, folder1;
  ArrowPicture downArrow;
  CheckBox down;
  ArrowPicture upArrow;
  CheckBox up;
  Label folder2Caption, folder2;
  Label startCaption, start;
  Label endCaption, end;
  Label durationCaption, duration;
  Label dataVolumeCaption, dataVolume;

 private:
  ControlGroup group_;
};

}  // namespace mv

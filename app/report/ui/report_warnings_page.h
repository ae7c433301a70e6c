#pragma once
// The page "Warnungen": the warnings of the run with their count, the button
// that adds the failed files to the job's exclude filter and the print
// button. What the buttons do is the window's.

#include <string>
#include <vector>

#include "app/report/ui/control_group.h"
#include "common/language.h"
#include "common/ui/controls.h"
#include "common/ui/flat_button.h"
#include "common/ui/form.h"

namespace mv {

class ReportWarningsPage {
 public:
  explicit ReportWarningsPage(Form& form);

  void SetVisible(bool visible) const { group_.SetVisible(visible); }
  void ApplyTexts(const LangStrings& strings);
  // The warnings, one a line, and their dotted count.
  void Show(const std::vector<std::wstring>& warnings);

  Label heading;
  Label count;
  Edit text;
  FlatButton exclude;
  FlatButton print;

 private:
  ControlGroup group_;
};

}  // namespace mv

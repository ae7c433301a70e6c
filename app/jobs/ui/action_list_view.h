#pragma once
// The wizard's action list: a report list whose rows carry a "before" or
// "after" icon (drawn for the window's DPI), and that reports the Delete key.

#include <functional>

#include "app/jobs/job_definition.h"
#include "common/ui/list_view.h"

namespace mv {

class ActionListView : public ListView {
 public:
  ActionListView(Form& form, ControlSpec setup)
      : ListView(form, std::move(setup), ListChecks::None, ListSelection::Multiple) {}

  // The row's icon: "before" or "after".
  void SetTimeIcon(int item, ActionTime time);
  ActionTime TimeIcon(int item) const;

  std::function<void()> onDeleteKey;

  LRESULT OnNotify(const NMHDR& header) override;
  void OnDpiChanged(int dpi) override;

 private:
  void BuildIcons(int dpi);
};

}  // namespace mv

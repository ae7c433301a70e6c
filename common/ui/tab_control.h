#pragma once
// A row of tabs. The tab names are translated ("Name_Tabs[i]").

#include <functional>
#include <string>

#include "common/ui/control.h"

namespace mv {

class TabControl : public Control {
 public:
  using Control::Control;
  bool Create(HWND parent) override;

  // Adds a tab at the end; returns its index.
  int AddTab(const std::wstring& text);
  int TabCount() const;
  std::wstring TabText(int index) const;
  void SetTabText(int index, const std::wstring& text);
  int SelectedTab() const;
  void SelectTab(int index);
  // The user chose another tab.
  std::function<void(int index)> onTabChanged;

  LRESULT OnNotify(const NMHDR& header) override;

 protected:
  bool ShowsCaption() const override { return false; }
  void CollectListTexts(std::vector<WindowText>& texts) override;
};

}  // namespace mv

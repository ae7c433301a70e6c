#pragma once
// Page 5 of the job wizard: automatic starts, in five folding panels (time,
// folder changes, system events, day and time limits, condition). Clicking
// a panel's header opens it and folds the other four; the open panel is
// stored with the job. Ticking "USB-Geräterkennung:" waits for a device in
// FormUsb.

#include <array>
#include <vector>

#include "app/jobs/automation_rules.h"
#include "app/jobs/ui/form_usb.h"
#include "app/jobs/ui/month_day_list.h"
#include "app/jobs/ui/wizard_context.h"
#include "app/jobs/ui/wizard_page.h"
#include "common/ui/click_label.h"
#include "common/ui/controls.h"
#include "common/ui/flat_button.h"
#include "common/ui/number_field.h"
#include "common/ui/tab_control.h"
#include "common/ui/time_field.h"

namespace mv {

class WizardAutomationPage : public WizardPage {
 public:
  explicit WizardAutomationPage(WizardContext& context);
  ~WizardAutomationPage() override;

  void Load(const JobDefinition& job) override;
  void Store(JobDefinition& job) const override;
  void OnEnter(const JobDefinition& current) override;
  // Refuses an invalid clock time or a window that starts when it ends: the
  // fields turn red and their panel opens.
  bool CheckBeforeSave() override;

  // Opens one panel and folds the others.
  void OpenPanel(AutomationPanel panel);
  AutomationPanel OpenedPanel() const { return opened_; }
  // The dialog that waits for a USB device while "USB-Geräterkennung:" is
  // being ticked; the program hands it the devices that arrive.
  FormUsb& UsbDialog() { return formUsb_; }

  std::array<FlatButton, kAutomationPanelCount> panelHeaders;

  // Time panel.
  CheckBox checkTime;
  TimeField editTime;
  ClickLabel labelTime;
  CheckBox checkInterval;
  NumberField editInterval;
  ClickLabel labelInterval;
  CheckBox checkIdle;
  // Folder changes panel.
  CheckBox checkDir1;
  Label labelDir1;
  CheckBox checkDir2;
  Label labelDir2;
  CheckBox checkPause;
  NumberField editPause;
  Label labelPause;
  // System panel.
  CheckBox checkStart;
  CheckBox checkShutdown;
  CheckBox checkUsb;
  Label labelUsb;
  CheckBox checkMapping;
  ComboBox comboMapping;
  // Limit panel.
  RadioButton radioWeekdays;
  RadioButton radioMonthDays;
  TabControl tabDays;
  std::array<CheckBox, 7> checkWeekdays;  // Monday first
  MonthDayList listMonthDays;
  CheckBox checkBetween;
  Label labelBetween;
  TimeField editStartTime;
  Label labelAnd;
  TimeField editEndTime;
  Label labelClock;
  // Condition panel.
  CheckBox checkCondition;
  Label labelConditionType;
  ComboBox comboCondition;
  Label labelConditionPath;
  Edit editConditionPath;
  FlatButton buttonConditionPath;
  CheckBox checkConditionFails;

 protected:
  void OnCreated() override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void ChooseDayRestriction(DayRestriction restriction);
  void ShowDaySheet(int tab);
  void UpdateVisibility();
  void PlaceHeaders();
  void OnUsbToggled(bool checked);
  void BrowseConditionPath();
  void OnStartTimeLeft();
  void OnEndTimeLeft();
  HWND Owner() const;

  WizardContext& context_;
  FormUsb formUsb_;
  AutomationPanel opened_ = AutomationPanel::Time;
  bool refocusing_ = false;  // a time field left invalid is taking the focus back
  // The controls each panel shows while it is open.
  std::array<std::vector<Control*>, kAutomationPanelCount> panelControls_;
};

}  // namespace mv

#pragma once
// The check list of the days of the month: "1. Tag im Monat" to "31. Tag im
// Monat" and "Letzter Monatstag", one check box each. Its entries are
// translated ("Name_Items[i]") like the column heading.

#include <array>

#include "common/ui/list_view.h"

namespace mv {

class MonthDayList : public ListView {
 public:
  static constexpr int kEntries = 32;  // days 1..31, then the last day of every month

  MonthDayList(Form& form, ControlSpec setup) : ListView(form, std::move(setup), ListChecks::CheckBoxes, ListSelection::Single) {}
  // Adds the column and the entries; called once the window exists.
  void Fill();
  void SetDays(const std::array<bool, kEntries>& days);
  std::array<bool, kEntries> Days() const;

 protected:
  void CollectListTexts(std::vector<WindowText>& texts) override;
};

}  // namespace mv

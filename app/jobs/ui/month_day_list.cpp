/*
 * Fills and reads the month-day check list. Row i stands for day i + 1 for i below 31, and the
 * last row (index 31) for the last day of every month; SetDays and Days map array index to row one
 * to one.
 */
#include "app/jobs/ui/month_day_list.h"

#include <string>

namespace mv {

void MonthDayList::Fill() {
  AddColumn(L"Monatstage", 290);
  // Rows 0 to 30 get day numbers 1 to 31; the loop stops one short of kEntries so the last row can
  // get its own text.
  for (int day = 1; day < kEntries; ++day) AddItem(std::to_wstring(day) + L". Tag im Monat");
  AddItem(L"Letzter Monatstag");
}

void MonthDayList::SetDays(const std::array<bool, kEntries>& days) {
  for (int entry = 0; entry < kEntries; ++entry) SetChecked(entry, days[static_cast<size_t>(entry)]);
}

std::array<bool, MonthDayList::kEntries> MonthDayList::Days() const {
  std::array<bool, kEntries> days{};
  for (int entry = 0; entry < kEntries; ++entry) days[static_cast<size_t>(entry)] = IsChecked(entry);
  return days;
}

// After the base texts, adds one translatable text per row, keyed by the list's name,
// kItemsProperty and the row index; its setter writes column 0 of that row.
void MonthDayList::CollectListTexts(std::vector<WindowText>& texts) {
  ListView::CollectListTexts(texts);
  for (int entry = 0; entry < ItemCount(); ++entry) {
    texts.push_back({WindowTextKey(Name(), kItemsProperty, entry),
                     [this, entry](const std::wstring& text) { SetItemText(entry, 0, text); }});
  }
}

}  // namespace mv

/*
 * Turns the model's entries into the rows the panel shows, and supplies the panel's colours, tab
 * captions, starting tab and menu enabling. PartnerRow depends on the row layout that
 * PreviewRowsOf produces.
 */
#include "app/run/preview_rows.h"

namespace mv {

std::vector<PreviewRow> PreviewRowsOf(const std::vector<PreviewEntry>& entries) {
  std::vector<PreviewRow> rows;
  // At most two rows per entry, so one reservation is enough. Entries [with detail, without] give
  // {0,false}, {0,true}, {1,false}.
  rows.reserve(entries.size() * 2);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    rows.push_back({i, false});
    if (entries[i].hasDetail) rows.push_back({i, true});
  }
  return rows;
}

int PartnerRow(const std::vector<PreviewRow>& rows, int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return -1;
  const PreviewRow& self = rows[static_cast<std::size_t>(row)];
  // A detail row always directly follows its entry, so the partner is the row above.
  if (self.detail) return row - 1;
  const std::size_t next = static_cast<std::size_t>(row) + 1;
  return next < rows.size() && rows[next].detail ? row + 1 : -1;
}

RgbColor PreviewEntryTextColor(PreviewList list) {
  switch (list) {
    case PreviewList::New:
      return {0, 128, 0};
    case PreviewList::Edit:
      return {0, 135, 227};
    case PreviewList::Delete:
      break;
  }
  // Delete and any value outside the enum both fall through to the red colour.
  return {255, 0, 0};
}

std::wstring PreviewTabCaption(PreviewList list, int count, const LangStrings& strings) {
  // The caption's message is counted from Msg::Create by the list's value (New 0, Edit 1, Delete
  // 2), so the enum order must match the message order.
  return strings.Str(MsgAfter(Msg::Create, static_cast<int>(list))) + L" (" + std::to_wstring(count) + L")";
}

PreviewList PreviewTabToShow(const PreviewLists& lists) {
  if (lists.Count(PreviewList::New) > 0) return PreviewList::New;
  if (lists.Count(PreviewList::Edit) > 0) return PreviewList::Edit;
  if (lists.Count(PreviewList::Delete) > 0) return PreviewList::Delete;
  // When all three lists are empty, the New tab is shown.
  return PreviewList::New;
}

PreviewMenuEnabling PreviewMenuEnablingFor(PreviewList list, bool rowSelected) {
  if (!rowSelected) return {};
  // The delete list has no source column, and a new entry has no existing target.
  return {.sourceCommands = list != PreviewList::Delete,
          .targetCommands = list != PreviewList::New,
          .filterCommands = true};
}

}  // namespace mv

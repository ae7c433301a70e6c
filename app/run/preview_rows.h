#pragma once
// How the preview panel shows the model of preview_lists.h: the rows of a
// list (each entry followed by its detail row, if any), the colours, the tab
// captions, the tab shown first and which context-menu commands are enabled.

#include <cstddef>
#include <string>
#include <vector>

#include "app/run/preview_lists.h"
#include "common/language.h"

namespace mv {

// One row of a shown list: an entry or the detail row beneath it.
struct PreviewRow {
  std::size_t entry = 0;
  bool detail = false;
  bool operator==(const PreviewRow&) const = default;
};

// The rows of a list in entry order, a detail row right after its entry.
std::vector<PreviewRow> PreviewRowsOf(const std::vector<PreviewEntry>& entries);

// The row of an entry's partner: the detail row of an entry that has one, the
// entry of a detail row; -1 for an entry without detail row.
int PartnerRow(const std::vector<PreviewRow>& rows, int row);

struct RgbColor {
  int red = 0;
  int green = 0;
  int blue = 0;
  bool operator==(const RgbColor&) const = default;
};

// The text colour of a list's entry rows: new green, edit blue, delete red.
RgbColor PreviewEntryTextColor(PreviewList list);
// The background of entry rows (detail rows keep the list's colours).
inline constexpr RgbColor kPreviewEntryBackground{234, 247, 255};

// "Erstellen (12)": Str146/Str147/Str148, " (", the count, ")".
std::wstring PreviewTabCaption(PreviewList list, int count, const LangStrings& strings);

// The tab shown first: the new list, unless it is empty and the edit list or
// else the delete list has entries.
PreviewList PreviewTabToShow(const PreviewLists& lists);

// Which of the context menu's open, show and filter commands are enabled.
struct PreviewMenuEnabling {
  bool sourceCommands = false;  // "Quelldatei", "Quellordner"
  bool targetCommands = false;  // "Zieldatei", "Zielordner"
  bool filterCommands = false;  // the three "Filter hinzufügen" commands
  bool operator==(const PreviewMenuEnabling&) const = default;
};
PreviewMenuEnabling PreviewMenuEnablingFor(PreviewList list, bool rowSelected);

}  // namespace mv

/*
 * Turns report entries into the viewer's file tree. Each entry becomes an item with its path, its
 * kind and its detail lines, and the items are then sorted by path. ColourOf gives the colour the
 * tree uses for each kind.
 */
#include <algorithm>

#include "app/report/report_view.h"
#include "common/text_fold.h"

namespace mv {
namespace {

std::wstring DetailLine(const LangStrings& texts, Msg caption, const std::wstring& stamp) {
  return texts.Str(caption) + L": " + stamp;
}

std::vector<std::wstring> DetailsOf(const ReportEntry& entry, const LangStrings& texts) {
  switch (entry.kind) {
    // A deletion shows the stamp it had before, a new file shows its new stamp, and an updated
    // file shows both, new first.
    case ReportEntryKind::Deletion: return {DetailLine(texts, Msg::PreviousTimeStamp, entry.stamp)};
    case ReportEntryKind::NewFile: return {DetailLine(texts, Msg::NewTimeStamp, entry.stamp)};
    case ReportEntryKind::UpdatedFile:
      return {DetailLine(texts, Msg::NewTimeStamp, entry.stamp),
              DetailLine(texts, Msg::PreviousTimeStamp, entry.previousStamp)};
  }
  // Reached only for a kind value outside the three enumerators.
  return {};
}

}  // namespace

std::uint32_t ColourOf(ReportEntryKind kind) {
  switch (kind) {
    case ReportEntryKind::Deletion: return kDeletedFileColour;
    case ReportEntryKind::NewFile: return kNewFileColour;
    case ReportEntryKind::UpdatedFile: return kChangedFileColour;
  }
  // A value outside the enumerators is drawn like a new file.
  return kNewFileColour;
}

std::vector<ReportTreeItem> ReportTreeItems(const std::vector<ReportEntry>& entries, const LangStrings& texts) {
  std::vector<ReportTreeItem> items;
  items.reserve(entries.size());
  // The details are composed before sorting, so each item carries them with it.
  for (const ReportEntry& entry : entries) items.push_back({entry.path, entry.kind, DetailsOf(entry, texts)});
  // Stable, so that paths equal but for case keep the report's order.
  std::stable_sort(items.begin(), items.end(), [](const ReportTreeItem& a, const ReportTreeItem& b) {
    return RegistryNameLess(a.path, b.path);
  });
  return items;
}

}  // namespace mv

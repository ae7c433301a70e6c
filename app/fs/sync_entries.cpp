/*
 * Records which side of a two-sided scan has seen an item: each function writes only the fields
 * ending in the side's number and sets its found flag, so the other side's facts stay as they
 * were.
 */
#include "app/fs/sync_entries.h"

namespace mv {

void SetFileSide(TSyncFileEntry& entry, ScanMode side, const FileFacts& facts) {
  if (side == ScanMode::Folder1) {
    entry.Size1 = facts.size;
    entry.Date1 = facts.date;
    entry.Attributes1 = facts.attributes;
    entry.Found1 = true;
  } else if (side == ScanMode::Folder2) {
    entry.Size2 = facts.size;
    entry.Date2 = facts.date;
    entry.Attributes2 = facts.attributes;
    entry.Found2 = true;
  }
}

void SetDirSide(TSyncDirEntry& entry, ScanMode side, double lastAccessDate) {
  if (side == ScanMode::Folder1) {
    entry.Date1 = lastAccessDate;
    entry.Found1 = true;
  } else if (side == ScanMode::Folder2) {
    entry.Date2 = lastAccessDate;
    entry.Found2 = true;
  }
}

}  // namespace mv

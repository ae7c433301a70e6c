#pragma once
// What a two-sided scan knows about one file or folder key: the facts of each
// side. A side that has not seen the item holds size -1, date -1.0,
// attributes 0 and found = false, which is also what a fresh entry holds.

#include <cstdint>

namespace mv {

// Which folder a scan reads. NamesOnly lists keys without entry facts.
enum class ScanMode { NamesOnly = 0, Folder1 = 1, Folder2 = 2 };

struct TSyncFileEntry {
  std::int64_t Size1 = -1;
  std::int64_t Size2 = -1;
  double Date1 = -1.0;  // last-write time, local OLE date
  double Date2 = -1.0;
  std::uint32_t Attributes1 = 0;
  std::uint32_t Attributes2 = 0;
  bool Found1 = false;
  bool Found2 = false;
};

struct TSyncDirEntry {
  double Date1 = -1.0;  // last-access time, local OLE date
  double Date2 = -1.0;
  bool Found1 = false;
  bool Found2 = false;
};

// One side's facts about a file as read from its directory entry.
struct FileFacts {
  std::int64_t size = -1;
  std::uint32_t attributes = 0;
  double date = -1.0;
};

// Marks a file as seen on one side with that side's facts and leaves the
// other side alone. NamesOnly changes nothing.
void SetFileSide(TSyncFileEntry& entry, ScanMode side, const FileFacts& facts);
// Marks a folder as seen on one side with its last-access date; NamesOnly
// changes nothing.
void SetDirSide(TSyncDirEntry& entry, ScanMode side, double lastAccessDate);

}  // namespace mv

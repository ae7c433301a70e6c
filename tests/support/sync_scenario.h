#pragma once
// Seeded random scenarios for the data-safety tests of whole runs: the shape
// of a job, the two folders as the tests see them (files with their bytes and
// last-write times, folders), and the edits a user makes between two runs.
// The same seed always gives the same shapes and edits, so a failing scenario
// is replayed from its seed alone.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/run/decision.h"
#include "app/run/state_list.h"

namespace mv::test {

// A small, fast generator whose sequence is the same on every compiler
// (the standard distributions are not).
class ScenarioRandom {
 public:
  explicit ScenarioRandom(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  // 0 .. bound-1; 0 when bound is 0.
  std::uint32_t Below(std::uint32_t bound);
  bool Percent(std::uint32_t chance) { return Below(100) < chance; }

 private:
  std::uint64_t state_;
};

// A file as the tests see it. `writeTime` is the last-write time as a
// FILETIME value (100 ns units, UTC). `attributes` (FILE_ATTRIBUTE_* bits)
// belong to one copy, not to the version: two copies of a version are equal
// whatever their attributes, since a copy may carry other bits than its source.
struct FileVersion {
  std::string bytes;
  std::uint64_t writeTime = 0;
  std::uint32_t attributes = kAttributeArchive;
  bool operator==(const FileVersion& other) const { return bytes == other.bytes && writeTime == other.writeTime; }
  bool Hidden() const { return (attributes & kAttributeHidden) != 0; }
  bool Archive() const { return (attributes & kAttributeArchive) != 0; }
};

// The time stamps a folder is restored with (FILETIME values), and its
// FILE_ATTRIBUTE_* bits as read.
struct FolderTimes {
  std::uint64_t writeTime = 0;
  std::uint64_t accessTime = 0;
  std::uint32_t attributes = 0;
};

// One job folder: files and folders by path relative to it, compared without
// regard to letter case as Windows compares names. Folder paths carry no
// trailing backslash; the job folder itself is not listed. A folder that is a
// link (a reparse point) is listed among the folders and in `links`, and
// what lies behind it is listed as if it were in the job folder, as a scan
// sees it.
struct TreeSnapshot {
  std::map<std::wstring, FileVersion, PathLess> files;
  std::map<std::wstring, FolderTimes, PathLess> folders;
  std::set<std::wstring, PathLess> links;
};

enum class Side { One, Two };
inline Side Other(Side side) { return side == Side::One ? Side::Two : Side::One; }
const wchar_t* SideName(Side side);

struct PairSnapshot {
  TreeSnapshot one;
  TreeSnapshot two;
  TreeSnapshot& Of(Side side) { return side == Side::One ? one : two; }
  const TreeSnapshot& Of(Side side) const { return side == Side::One ? one : two; }
};

// The settings of a job that the scenarios vary, and what its folders hold
// besides the user's files.
struct JobShape {
  SyncDirection direction = SyncDirection::BothWays;
  ChangeCriterion criterion = ChangeCriterion::AllFiles;
  AllFilesMode allFilesMode = AllFilesMode::SkipSameTime;
  bool delOthers = false;
  bool compareContents = false;  // "CRC32"
  bool verification = false;     // "Priority" 2 (on) or 0 (off)
  int verificationMethod = 0;    // program option "VerificationMethod"
  bool twoSidedScan = true;      // "HighspeedSync"
  bool folderAttributes = false;
  bool recycle = false;
  std::size_t filterCase = 0;  // index into FilterCases(); 0 lists everything
  bool ignoreHidden = false;   // "IgnoreHidden"
  bool archiveBit = false;     // "ArchivBit"
  int ageLimitDays = 0;        // "FilterValue" with "FilterOld"; 0: "FilterOld" off
  // With the age limit: the runs' clock stands so that every version written
  // before this FILETIME is older than the limit and every later one younger.
  std::uint64_t oldBefore = 0;
  // A link (kLinkName) in this job folder to a folder outside the job that
  // holds files (LinkedFiles()).
  std::optional<Side> linkSide;

  bool TwoWay() const { return direction == SyncDirection::BothWays; }
  // Two-way with the all-files criterion: the runs keep a state file.
  bool KeepsState() const { return TwoWay() && criterion == ChangeCriterion::AllFiles; }
  Side Source() const { return direction == SyncDirection::TwoToOne ? Side::Two : Side::One; }
  // The version is older than the age limit (false without one).
  bool Old(const FileVersion& version) const { return ageLimitDays > 0 && version.writeTime < oldBefore; }
  // The FILETIME the runs' clock shows with the age limit.
  std::uint64_t ClockTime() const;
  std::wstring Describe() const;
};

// Every direction and criterion appear; the rest is drawn.
JobShape RandomJobShape(ScenarioRandom& random);

// The name of the link a job folder may hold, and the files of the folder it
// points to, as they are at the start of a scenario. No edit ever makes a
// path with that name, so on the link's side only the files behind it are
// found below it.
inline constexpr wchar_t kLinkName[] = L"Verweis";
TreeSnapshot LinkedFiles();

enum class EditKind { WriteFile, EraseFile, MakeFolder, RemoveFolder };

// One change a user makes between runs. WriteFile creates or replaces the
// file (with its parent folders); RemoveFolder removes the folder with
// everything in it.
struct UserEdit {
  EditKind kind = EditKind::WriteFile;
  Side side = Side::One;
  std::wstring path;
  FileVersion version;  // WriteFile only
  std::wstring Describe() const;
};

// The edits a user makes between two runs, chosen against the folders as
// they are. Every written version has bytes no other version has and a time
// stamp later than every earlier one, 97 s apart, so no tolerance or
// one-hour allowance ever makes two versions look equal.
class EditGenerator {
 public:
  explicit EditGenerator(std::uint64_t seed) : random_(seed) {}
  // Edits against `current`; none of them touches what lies behind a link.
  std::vector<UserEdit> Next(const PairSnapshot& current, int count);
  // The file written anew (or made) with a new version.
  UserEdit Rewrite(Side side, const std::wstring& path);

 private:
  UserEdit WriteNew(const PairSnapshot& current);
  UserEdit WriteExisting(const PairSnapshot& current, Side side);
  std::wstring RandomFilePath();
  // A new version; now and then hidden, or without the archive bit.
  FileVersion NewVersion();

  ScenarioRandom random_;
  std::uint64_t versions_ = 0;
};

// The folder paths that lead to `path` ("a\b\f.txt" -> "a", "a\b").
std::vector<std::wstring> ParentFolders(const std::wstring& path);

// The relative path of `fullPath` below `folder` (which ends in a
// backslash); empty when it does not lie below it.
std::wstring RelativeTo(const std::wstring& fullPath, const std::wstring& folder);

// `path` is `folder` or lies below it (relative paths; the empty folder is
// the job folder, which holds everything).
bool AtOrBelow(const std::wstring& path, const std::wstring& folder);
// `path` lies below `folder`, not being it.
bool Below(const std::wstring& path, const std::wstring& folder);

}  // namespace mv::test

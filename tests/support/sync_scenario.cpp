/*
 * Builds the random material for sync scenario tests: a seeded generator, random job settings with
 * readable labels, a fixed set of files behind a link, and batches of user edits with the path
 * helpers they rely on. ScenarioRandom is a deterministic splitmix64 sequence, so one seed always
 * gives the same jobs and edits. EditGenerator works on a private copy of the folders and applies
 * each edit to it with ApplyToModel before drawing the next, so later edits in a batch see the
 * files and folders that earlier ones made or removed. NewVersion numbers every version, and its
 * write time follows from that number.
 */
#include "tests/support/sync_scenario.h"

#include <algorithm>
#include <iterator>

#include "common/text_fold.h"
#include "tests/support/sync_filter_cases.h"

namespace mv::test {

namespace {

// 2020-01-01 00:00 UTC as a FILETIME value, and the distance between two versions.
constexpr std::uint64_t kFirstVersionTime = 132223104000000000ull;
// FILETIME counts 100 ns units, so versions lie 97 seconds apart, and version n is written at
// kFirstVersionTime + n * kVersionStep.
constexpr std::uint64_t kVersionStep = 97ull * 10'000'000ull;
// One day in FILETIME units: 86,400 seconds times 10^7.
constexpr std::uint64_t kFileTimeDay = 864'000'000'000ull;

// Entry 0 is the job root; MakeFolder draws only from entry 1 onward, so the root is never made as
// an edit.
const wchar_t* const kFolders[] = {L"", L"a", L"a\\b", L"Daten", L"Daten\\alt ü"};
const wchar_t* const kNames[] = {L"f0.txt", L"f1.txt", L"bild.dat", L"Notiz ä.txt", L"x"};

// Returns a key drawn evenly from the map, or nullptr for an empty map; the pointer stays valid
// only while the map is unchanged.
template <class Map>
const std::wstring* PickKey(const Map& map, ScenarioRandom& random) {
  if (map.empty()) return nullptr;
  auto it = map.begin();
  std::advance(it, random.Below(static_cast<std::uint32_t>(map.size())));
  return &it->first;
}

// Only ASCII a–z change, so "Notiz ä.txt" becomes "NOTIZ ä.TXT".
std::wstring UpperAscii(std::wstring text) {
  for (wchar_t& c : text) {
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
  }
  return text;
}

// Keeps the generator's model in step with each edit, so later picks in the same batch see its
// result. For WriteFile, parents are added with try_emplace, so the times of existing folders
// stay; "a\\b\\x" adds "a" and "a\\b".
void ApplyToModel(PairSnapshot& pair, const UserEdit& edit) {
  TreeSnapshot& tree = pair.Of(edit.side);
  switch (edit.kind) {
    case EditKind::WriteFile:
      for (const auto& folder : ParentFolders(edit.path)) tree.folders.try_emplace(folder);
      tree.files[edit.path] = edit.version;
      break;
    case EditKind::EraseFile:
      tree.files.erase(edit.path);
      break;
    case EditKind::MakeFolder:
      // The trailing backslash makes ParentFolders yield the folder itself as well: "a\\b\\" gives
      // "a" and "a\\b".
      for (const auto& folder : ParentFolders(edit.path + L"\\")) tree.folders.try_emplace(folder);
      break;
    case EditKind::RemoveFolder: {
      // The prefix ends in a backslash, so removing "a" takes "a\\f0.txt" but leaves "ab\\f0.txt";
      // the folder itself is matched by name.
      const std::wstring prefix = edit.path + L"\\";
      std::erase_if(tree.files, [&](const auto& f) { return RelativeTo(f.first, prefix) != L""; });
      std::erase_if(tree.folders, [&](const auto& f) {
        return RegistryNamesEqual(f.first, edit.path) || RelativeTo(f.first, prefix) != L"";
      });
      break;
    }
  }
}

}  // namespace

std::uint64_t ScenarioRandom::Next() {
  // splitmix64
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// A bound of 0 returns 0 rather than taking a remainder by zero; otherwise the result lies in [0,
// bound).
std::uint32_t ScenarioRandom::Below(std::uint32_t bound) {
  return bound == 0 ? 0 : static_cast<std::uint32_t>(Next() % bound);
}

const wchar_t* SideName(Side side) { return side == Side::One ? L"Folder 1" : L"Folder 2"; }

std::wstring JobShape::Describe() const {
  std::wstring text = direction == SyncDirection::BothWays  ? L"two-way"
                      : direction == SyncDirection::OneToTwo ? L"1->2"
                                                             : L"2->1";
  if (criterion == ChangeCriterion::NewerOnly) {
    text += L", newer only";
  } else {
    text += allFilesMode == AllFilesMode::SkipSameTime          ? L", all files (same time)"
            : allFilesMode == AllFilesMode::SkipSameTimeAndSize ? L", all files (time and size)"
                                                                : L", all files (regardless)";
  }
  if (delOthers) text += L", DelOthers";
  if (recycle) text += L", recycle bin";
  if (compareContents) text += L", contents";
  if (verification) text += L", verification " + std::to_wstring(verificationMethod);
  text += twoSidedScan ? L", two-sided scan" : L", single-sided scan";
  if (folderAttributes) text += L", folder attributes";
  if (filterCase != 0) text += std::wstring(L", filters ") + FilterCases()[filterCase].name;
  if (ignoreHidden) text += L", no hidden files";
  if (archiveBit) text += L", archive bit";
  // The label gives the first version that is not old. With oldBefore = first + 3.5 steps, (3.5
  // steps) / step = 3, plus 1 gives "before t4", so t1–t3 are older than the limit.
  if (ageLimitDays > 0) {
    text += L", no files older than " + std::to_wstring(ageLimitDays) + L" days (versions before t" +
            std::to_wstring((oldBefore - kFirstVersionTime) / kVersionStep + 1) + L")";
  }
  if (linkSide) text += std::wstring(L", link in ") + SideName(*linkSide);
  return text;
}

// A clock this far past oldBefore makes a file older than ageLimitDays exactly when it was written
// before oldBefore.
std::uint64_t JobShape::ClockTime() const { return oldBefore + static_cast<std::uint64_t>(ageLimitDays) * kFileTimeDay; }

JobShape RandomJobShape(ScenarioRandom& random) {
  JobShape shape;
  const SyncDirection directions[] = {SyncDirection::BothWays, SyncDirection::OneToTwo, SyncDirection::TwoToOne};
  // Two-way jobs carry most of the risk; they get half of the scenarios.
  const std::uint32_t pick = random.Below(4);
  // Picks 0 and 1 give BothWays; 2 and 3 give OneToTwo and TwoToOne.
  shape.direction = directions[pick < 2 ? 0 : pick - 1];
  shape.criterion = random.Percent(25) ? ChangeCriterion::NewerOnly : ChangeCriterion::AllFiles;
  const AllFilesMode modes[] = {AllFilesMode::SkipSameTime, AllFilesMode::SkipSameTimeAndSize,
                                AllFilesMode::CopyRegardless};
  // 60% skip on the same time; the rest is split evenly between time-and-size and copy-regardless.
  shape.allFilesMode = modes[random.Percent(60) ? 0 : 1 + random.Below(2)];
  shape.delOthers = random.Percent(65);
  shape.compareContents = random.Percent(30);
  shape.verification = random.Percent(50);
  shape.verificationMethod = static_cast<int>(random.Below(4));
  shape.twoSidedScan = random.Percent(50);
  shape.folderAttributes = random.Percent(50);
  shape.recycle = random.Percent(15);
  // Drawn last, so that every seed keeps the settings above that it had
  // before these were drawn too.
  shape.filterCase = random.Percent(30) ? 1 + random.Below(static_cast<std::uint32_t>(FilterCases().size() - 1)) : 0;
  shape.ignoreHidden = random.Percent(20);
  shape.archiveBit = random.Percent(15);
  if (random.Percent(35)) {
    shape.ageLimitDays = 1 + static_cast<int>(random.Below(30));
    // oldBefore falls half a step after a version time, so no version is written exactly on the
    // boundary.
    shape.oldBefore = kFirstVersionTime + (2 + random.Below(10)) * kVersionStep + kVersionStep / 2;
  }
  if (random.Percent(20)) {
    // A one-way job deletes in its target only.
    shape.linkSide = shape.TwoWay() ? (random.Percent(50) ? Side::One : Side::Two) : Other(shape.Source());
  }
  return shape;
}

TreeSnapshot LinkedFiles() {
  TreeSnapshot tree;
  // These times are 10, 9 and 8 steps before the first version, so they precede every generated
  // version and any oldBefore.
  const std::uint64_t before = kFirstVersionTime - 10 * kVersionStep;
  tree.files[L"e1.txt"] = {"linked 1\n", before, kAttributeArchive};
  tree.files[L"e2.dat"] = {"linked 2\n", before + kVersionStep, kAttributeArchive};
  tree.files[L"tief\\e3.txt"] = {"linked 3\n", before + 2 * kVersionStep, kAttributeArchive};
  tree.folders[L"tief"] = {before, before, 0};
  return tree;
}

std::wstring UserEdit::Describe() const {
  std::wstring text;
  switch (kind) {
    case EditKind::WriteFile: text = L"write "; break;
    case EditKind::EraseFile: text = L"delete "; break;
    case EditKind::MakeFolder: text = L"make folder "; break;
    case EditKind::RemoveFolder: text = L"remove folder "; break;
  }
  text += std::wstring(SideName(side)) + L" \"" + path + L"\"";
  if (kind == EditKind::WriteFile) {
    // The t number is the version counter n from NewVersion.
    text += L" (" + std::to_wstring(version.bytes.size()) + L" bytes, t" +
            std::to_wstring((version.writeTime - kFirstVersionTime) / kVersionStep) + L")";
  }
  return text;
}

namespace {

// The folders a user's edit may remove: none that is a link or holds one,
// since removing a folder with its content would follow the link.
std::map<std::wstring, FolderTimes, PathLess> RemovableFolders(const TreeSnapshot& tree) {
  // A folder is dropped when any link is at or below it.
  auto folders = tree.folders;
  std::erase_if(folders, [&](const auto& folder) {
    return std::any_of(tree.links.begin(), tree.links.end(),
                       [&](const std::wstring& link) { return AtOrBelow(link, folder.first); });
  });
  return folders;
}

}  // namespace

// The roll splits into 30% new file, 20% rewrite, 18% same file on both sides, 15% erase, 8% make
// folder and 9% remove folder. An erase or removal with nothing to pick adds no edit, and a
// both-sides step adds two, so the batch size can differ from count.
std::vector<UserEdit> EditGenerator::Next(const PairSnapshot& current, int count) {
  PairSnapshot model = current;
  std::vector<UserEdit> edits;
  for (int i = 0; i < count; ++i) {
    const Side side = random_.Percent(50) ? Side::One : Side::Two;
    TreeSnapshot& tree = model.Of(side);
    const std::uint32_t roll = random_.Below(100);
    std::vector<UserEdit> step;
    if (roll < 30) {
      step.push_back(WriteNew(model));
    } else if (roll < 50) {
      step.push_back(WriteExisting(model, side));
    } else if (roll < 68) {
      // The same file written on both sides before the next run.
      UserEdit first = WriteExisting(model, side);
      UserEdit second = first;
      second.side = Other(side);
      // The second write takes a fresh version, so its write time is later than the first's.
      second.version = NewVersion();
      step = {first, second};
    } else if (roll < 83) {
      const std::wstring* path = PickKey(tree.files, random_);
      if (path) step.push_back({EditKind::EraseFile, side, *path, {}});
    } else if (roll < 91) {
      // Adding 1 skips the root entry.
      std::wstring folder = kFolders[1 + random_.Below(std::size(kFolders) - 1)];
      step.push_back({EditKind::MakeFolder, side, folder, {}});
    } else {
      const auto removable = RemovableFolders(tree);
      const std::wstring* folder = PickKey(removable, random_);
      if (folder) step.push_back({EditKind::RemoveFolder, side, *folder, {}});
    }
    for (const auto& edit : step) {
      ApplyToModel(model, edit);
      edits.push_back(edit);
    }
  }
  return edits;
}

UserEdit EditGenerator::WriteNew(const PairSnapshot& current) {
  const Side side = random_.Percent(50) ? Side::One : Side::Two;
  std::wstring path = RandomFilePath();
  const TreeSnapshot& mine = current.Of(side);
  const TreeSnapshot& other = current.Of(Other(side));
  if (!mine.files.contains(path)) {
    // A file new on this side takes the other side's spelling, or now and
    // then differs from it in letter case.
    auto match = other.files.find(path);
    // When this side lacks the path, the other side's stored spelling is used where it has one.
    if (match != other.files.end()) path = match->first;
    // For a root-level name rfind returns npos, and npos + 1 wraps to 0, so the whole name is
    // uppercased.
    if (random_.Percent(15)) path = path.substr(0, path.rfind(L'\\') + 1) + UpperAscii(path.substr(path.rfind(L'\\') + 1));
  }
  return {EditKind::WriteFile, side, path, NewVersion()};
}

UserEdit EditGenerator::Rewrite(Side side, const std::wstring& path) {
  return {EditKind::WriteFile, side, path, NewVersion()};
}

UserEdit EditGenerator::WriteExisting(const PairSnapshot& current, Side side) {
  const std::wstring* path = PickKey(current.Of(side).files, random_);
  // With no file on this side, the write falls back to WriteNew, which draws its own side.
  if (!path) return WriteNew(current);
  return {EditKind::WriteFile, side, *path, NewVersion()};
}

std::wstring EditGenerator::RandomFilePath() {
  const std::wstring folder = kFolders[random_.Below(std::size(kFolders))];
  const std::wstring name = kNames[random_.Below(std::size(kNames))];
  return folder.empty() ? name : folder + L"\\" + name;
}

FileVersion EditGenerator::NewVersion() {
  // The counter rises before use, so the first version is 1. Each version's bytes begin with its
  // number, and 0 to 47 random bytes vary its size.
  ++versions_;
  FileVersion version;
  version.writeTime = kFirstVersionTime + versions_ * kVersionStep;
  version.bytes = "version " + std::to_string(versions_) + "\n";
  const std::uint32_t extra = random_.Below(48);
  for (std::uint32_t i = 0; i < extra; ++i) version.bytes += static_cast<char>(random_.Below(256));
  const std::uint32_t attributes = random_.Below(100);
  // In 12% of versions the attributes are archive plus hidden, and in another 12% they are none;
  // otherwise the FileVersion default stays.
  if (attributes < 12) {
    version.attributes = kAttributeArchive | kAttributeHidden;
  } else if (attributes < 24) {
    version.attributes = 0;
  }
  return version;
}

std::vector<std::wstring> ParentFolders(const std::wstring& path) {
  std::vector<std::wstring> folders;
  // Yields each prefix up to a backslash: "a\\b\\f0.txt" gives "a" and "a\\b", and a name without
  // a backslash gives none.
  for (std::size_t at = path.find(L'\\'); at != std::wstring::npos; at = path.find(L'\\', at + 1)) {
    folders.push_back(path.substr(0, at));
  }
  return folders;
}

bool AtOrBelow(const std::wstring& path, const std::wstring& folder) {
  // The empty folder is the root, which holds every path.
  return folder.empty() || RegistryNamesEqual(path, folder) || Below(path, folder);
}

bool Below(const std::wstring& path, const std::wstring& folder) {
  if (folder.empty()) return !path.empty();
  // The separator check keeps "ab" from counting as below "a".
  return path.size() > folder.size() && path[folder.size()] == L'\\' &&
         RegistryNamesEqual(std::wstring_view(path).substr(0, folder.size()), folder);
}

std::wstring RelativeTo(const std::wstring& fullPath, const std::wstring& folder) {
  // Yields the rest of the path after the folder prefix, or "" when the path is not longer or the
  // prefix does not match. Callers pass a prefix ending in a backslash, since no separator is
  // checked here.
  if (fullPath.size() <= folder.size()) return L"";
  if (!RegistryNamesEqual(std::wstring_view(fullPath).substr(0, folder.size()), folder)) return L"";
  return fullPath.substr(folder.size());
}

}  // namespace mv::test

/*
 * Tests saving and loading a run's state file on disk. SaveProt writes the text EncodeStateFile
 * gives for a StateList, and LoadProt reads it back as a TwoWayState whose state date comes from
 * the file's last-write time, unless the save asked to keep the previous stamp. The helpers read
 * and write raw bytes, look for .tmp files left in a folder by a save, and give the current local
 * time as an OLE date for comparisons.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <string>

#include "app/run/state_file.h"
#include "app/run/state_file_win.h"
#include "common/ole_date.h"
#include "common/handles_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

// One path holds a non-ASCII letter, so the text must round-trip beyond ASCII.
const StateList kList{{L"C:\\Daten\\Brücke.txt", 45000.5}, {L"D:\\Sicherung\\x.doc", 46000.0}};

std::string ReadBytes(const std::wstring& path) {
  UniqueFileHandle h(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  // A missing file reads as a marker text that no encoded state equals.
  if (!h) return "<missing>";
  std::string bytes(GetFileSize(h.Get(), nullptr), '\0');
  DWORD read = 0;
  if (!bytes.empty()) ReadFile(h.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  // Cut down to the bytes actually read.
  bytes.resize(read);
  return bytes;
}

void WriteBytes(const std::wstring& path, const std::string& bytes) {
  UniqueFileHandle h(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  ASSERT_TRUE(h);
  DWORD written = 0;
  ASSERT_TRUE(WriteFile(h.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
}

// Whether a temporary file of a save is left in the folder.
bool TemporaryFileLeft(const std::wstring& folder) {
  WIN32_FIND_DATAW data;
  // Any match for *.tmp in the folder counts as a leftover.
  UniqueFindHandle find(FindFirstFileW((folder + L"*.tmp").c_str(), &data));
  return find.Valid();
}

double LocalNow() {
  SYSTEMTIME st;
  GetLocalTime(&st);
  // Whole seconds only. OLE dates count days, so one second is 1/86400 of a day.
  return *EncodeOleDate(DateTimeParts{st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, 0});
}

TEST(StateFile, SaveWritesTheTextAndLoadReadsItWithTheFileTimeAsStateDate) {
  const std::wstring folder = MakeTestFolder(L"state-file-save");
  const std::wstring file = folder + L"KORVEX Software\\logs\\Zwei Wege.log";
  // Neither folder on the path exists yet.
  ASSERT_TRUE(SaveProt(kList, file)) << "the missing folders are created";
  EXPECT_EQ(ReadBytes(file), EncodeStateFile(kList));
  EXPECT_FALSE(TemporaryFileLeft(folder + L"KORVEX Software\\logs\\"));

  const std::optional<TwoWayState> loaded = LoadProt(file);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Entries(), kList);
  EXPECT_TRUE(loaded->Seen().empty());
  // 120/86400 of a day allows two minutes between the file's write time and now.
  EXPECT_LT(std::fabs(loaded->StateDate() - LocalNow()), 120.0 / 86400.0) << "state date is the local write time";
}

TEST(StateFile, SaveReplacesTheWholeFile) {
  const std::wstring file = MakeTestFolder(L"state-file-replace") + L"job.log";
  // The old file has three entries and the new list one, so leftover text from the old file would
  // show in the comparison.
  WriteBytes(file, EncodeStateFile(StateList{{L"C:\\alt\\a.txt", 1.0}, {L"C:\\alt\\b.txt", 2.0}, {L"C:\\c", 3.0}}));
  const StateList shorter{{L"C:\\neu.txt", 4.5}};
  ASSERT_TRUE(SaveProt(shorter, file));
  EXPECT_EQ(ReadBytes(file), EncodeStateFile(shorter));
}

TEST(StateFile, AFailedSaveLeavesThePreviousFileIntact) {
  const std::wstring folder = MakeTestFolder(L"state-file-busy");
  const std::wstring file = folder + L"job.log";
  const std::string previous = EncodeStateFile(kList);
  WriteBytes(file, previous);
  {
    // Another program holds the file open without sharing, so it cannot be replaced.
    UniqueFileHandle held(CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(held);
    // The save fails while the file is held open.
    EXPECT_FALSE(SaveProt(StateList{{L"C:\\neu.txt", 1.0}}, file));
  }
  EXPECT_EQ(ReadBytes(file), previous);
  // Even after the failure, no temporary file is left behind.
  EXPECT_FALSE(TemporaryFileLeft(folder));
}

TEST(StateFile, AMissingOrDamagedFileLoadsNothing) {
  const std::wstring folder = MakeTestFolder(L"state-file-load");
  EXPECT_FALSE(LoadProt(folder + L"missing.log"));
  // A file whose content LoadProt rejects.
  WriteBytes(folder + L"damaged.log", "\xEF\xBB\xBF" "C:\\a\r\n45000.5\r\n");
  EXPECT_FALSE(LoadProt(folder + L"damaged.log"));
  WriteBytes(folder + L"empty.log", "");
  const std::optional<TwoWayState> empty = LoadProt(folder + L"empty.log");
  // An empty file loads as a state with no entries, unlike a missing or damaged file.
  ASSERT_TRUE(empty) << "an empty file is a state without entries";
  EXPECT_TRUE(empty->Entries().empty());
  EXPECT_FALSE(LoadProt(folder)) << "a folder is not a state file";
}

// A cancelled run's save keeps the stamp of the state it started from (or
// one older than any folder when it had none), so that folders created
// before the cancel still count as new in the next run.
TEST(StateFile, ASaveThatKeepsThePreviousStampLeavesTheStateDateAsItWas) {
  const std::wstring folder = MakeTestFolder(L"state-file-stamp");
  const std::wstring file = folder + L"Zwei Wege.log";
  ASSERT_TRUE(SaveProt(kList, file));
  // An older state date than the save gave: 15 March 2023, 06:00 local time.
  const double earlier = *EncodeOleDate(DateTimeParts{2023, 3, 15, 6, 0, 0, 0});
  SYSTEMTIME local{};
  local.wYear = 2023;
  local.wMonth = 3;
  local.wDay = 15;
  local.wHour = 6;
  FILETIME localTime{}, utc{};
  // The wall-clock time is turned into UTC, as SetFileTime expects.
  ASSERT_TRUE(SystemTimeToFileTime(&local, &localTime) && LocalFileTimeToFileTime(&localTime, &utc));
  {
    UniqueFileHandle h(CreateFileW(file.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    // Only the last-write time changes, and it is the time LoadProt takes as the state date.
    ASSERT_TRUE(h && SetFileTime(h.Get(), nullptr, nullptr, &utc));
  }

  const StateList more{{L"C:\\Daten\\neu.txt", 46001.0}};
  ASSERT_TRUE(SaveProt(more, file, StateStamp::KeepPrevious));
  std::optional<TwoWayState> loaded = LoadProt(file);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Entries(), more) << "the entries are those just saved";
  // Kept to within one second of the earlier stamp.
  EXPECT_NEAR(loaded->StateDate(), earlier, 1.0 / 86400.0);

  const std::wstring first = folder + L"Erster Lauf.log";
  // This file does not exist yet, so there is no previous stamp to keep.
  ASSERT_TRUE(SaveProt(more, first, StateStamp::KeepPrevious));
  loaded = LoadProt(first);
  ASSERT_TRUE(loaded);
  EXPECT_LT(loaded->StateDate(), 29222.0) << "without an earlier state the stamp lies before 1980-01-02";

  // The default stamp gives the save time, not the earlier stamp.
  ASSERT_TRUE(SaveProt(more, file));
  loaded = LoadProt(file);
  ASSERT_TRUE(loaded);
  EXPECT_LT(std::fabs(loaded->StateDate() - LocalNow()), 120.0 / 86400.0) << "a completed run stamps the save time";
}

}  // namespace
}  // namespace mv::test

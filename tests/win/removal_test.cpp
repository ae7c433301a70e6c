/*
 * Tests the file-system helpers used by a run. IsDirectoryEmpty counts entries, RemoveSyncFolder
 * removes only empty folders directly or through the recycle bin and fills an error record,
 * RecycleFile moves plain and extended-length paths into the recycle bin, and SyncDirAttributes
 * carries time stamps and attributes from one folder to another. SyncDirAttributes records what it
 * cannot write as report lines in the run state through the progress pump. Helpers create files
 * and folders in per-test folders; under Wine, recycle-bin checks look into the XDG trash, and on
 * Windows they check nothing.
 */
#include "app/fs/removal_win.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "app/run/run_progress.h"
#include "common/handles_win.h"
#include "tests/support/scripted_run_view.h"
#include "tests/support/test_clock.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

// False on any error getting the attributes, not only a missing path; folders count as existing.
bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void MakeFile(const std::wstring& path, DWORD attributes = FILE_ATTRIBUTE_NORMAL) {
  // CREATE_ALWAYS makes or truncates the file; the handle closes at the end of scope, leaving an
  // empty file.
  const UniqueFileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, attributes, nullptr));
  ASSERT_TRUE(file.Valid()) << GetLastError();
}

// Fails when the folder already exists, so each test uses its own folder.
void MakeFolder(const std::wstring& path) { ASSERT_TRUE(CreateDirectoryW(path.c_str(), nullptr)) << GetLastError(); }

// A name no earlier run has put into the recycle bin.
std::wstring UniqueName(const std::wstring& stem) {
  // The process id and tick count keep names apart between runs.
  return stem + L"-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount64());
}

// Where an item moved into the recycle bin lands. Under Wine the recycle bin
// is the XDG trash below $XDG_DATA_HOME (the scripts point it beside the test
// prefix); Windows' own recycle bin is not looked into, so this is empty there.
std::wstring TrashedItemPath(const std::wstring& name) {
  // Outside Wine no path is given, so ExpectInRecycleBin checks nothing.
  if (!RunningUnderWine()) return L"";
  wchar_t dataHome[MAX_PATH] = {};
  if (!GetEnvironmentVariableW(L"XDG_DATA_HOME", dataHome, MAX_PATH)) {
    ADD_FAILURE() << "XDG_DATA_HOME is not set; the recycle bin would be the user's own";
    return L"";
  }
  std::wstring path = L"Z:";  // Wine maps the Linux root to drive Z:
  // Forward slashes become backslashes; for example "/tmp/data" becomes "Z:\tmp\data".
  for (const wchar_t* c = dataHome; *c; ++c) path += *c == L'/' ? L'\\' : *c;
  return path + L"\\Trash\\files\\" + name;
}

void ExpectInRecycleBin(const std::wstring& name) {
  const std::wstring trashed = TrashedItemPath(name);
  if (!trashed.empty()) {
    EXPECT_TRUE(Exists(trashed)) << trashed;
  }
}

// A trailing backslash makes no difference, a hidden file or a subfolder makes a folder non-empty,
// and a missing folder is not reported as empty.
TEST(IsDirectoryEmpty, CountsEveryEntryButDotAndDotDot) {
  const std::wstring root = MakeTestFolder(L"is-empty");
  MakeFolder(root + L"empty");
  MakeFolder(root + L"hidden-file");
  MakeFile(root + L"hidden-file\\h.txt", FILE_ATTRIBUTE_HIDDEN);
  MakeFolder(root + L"subfolder");
  MakeFolder(root + L"subfolder\\inner");
  const std::pair<std::wstring, bool> cases[] = {
      {root + L"empty", true},        {root + L"empty\\", true},  {root + L"hidden-file", false},
      {root + L"subfolder\\", false}, {root + L"missing", false},
  };
  for (const auto& [dir, empty] : cases) EXPECT_EQ(IsDirectoryEmpty(dir), empty) << dir;
}

TEST(RemoveSyncFolder, NeverRemovesAFolderWithContent) {
  const std::wstring root = MakeTestFolder(L"remove-content");
  MakeFolder(root + L"keep");
  MakeFile(root + L"keep\\secret.txt", FILE_ATTRIBUTE_HIDDEN);
  for (const RecycleBinUse use : {RecycleBinUse::Direct, RecycleBinUse::RecycleBin}) {
    // The record starts with stale values, so the test shows each field is overwritten.
    TSyncError err{L"stale", 7, L"stale"};
    EXPECT_FALSE(RemoveSyncFolder(root + L"keep\\", use, err));
    EXPECT_EQ(err.Api, L"IsDirectoryEmpty");
    EXPECT_EQ(err.Code, 0u);
    EXPECT_EQ(err.Msg, L"Dir not empty");
    EXPECT_TRUE(Exists(root + L"keep\\secret.txt"));
  }
}

TEST(RemoveSyncFolder, RemovesAnEmptyFolderInBothModes) {
  const std::wstring root = MakeTestFolder(L"remove-empty");
  // A unique name, so the trash check finds this item and not one left by an earlier run.
  const std::wstring recycled = UniqueName(L"recycled");
  const struct {
    std::wstring dir;
    RecycleBinUse use;
  } cases[] = {
      {root + L"direct\\", RecycleBinUse::Direct},
      {root + recycled + L"\\", RecycleBinUse::RecycleBin},
  };
  for (const auto& c : cases) {
    MakeFolder(c.dir);
    // Under Wine folders keep neither read-only nor hidden; on Windows this
    // shows that the attributes do not stop the removal.
    SetFileAttributesW(c.dir.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    TSyncError err{L"stale", 7, L"stale"};
    EXPECT_TRUE(RemoveSyncFolder(c.dir, c.use, err)) << c.dir;
    EXPECT_FALSE(Exists(c.dir));
    // A successful removal resets the record to an empty API and a code of 0.
    EXPECT_EQ(err.Api, L"") << err.Format();
    EXPECT_EQ(err.Code, 0u);
  }
  ExpectInRecycleBin(recycled);
}

TEST(RemoveSyncFolder, ReportsARemovalThatFails) {
  const std::wstring root = MakeTestFolder(L"remove-busy");
  // With the recycle bin the shell fails first; the direct removal that
  // follows fails too, and the record keeps the shell's error.
  const struct {
    RecycleBinUse use;
    std::wstring api;
  } cases[] = {{RecycleBinUse::Direct, L"RemoveDir"}, {RecycleBinUse::RecycleBin, L"ShFileOperation"}};
  for (const auto& c : cases) {
    // Each folder is named after the API expected in its error record.
    const std::wstring dir = root + c.api;
    MakeFolder(dir);
    {
      // Held open without delete sharing: it can be listed but neither moved
      // nor removed.
      const UniqueFileHandle holder(CreateFileW(dir.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
      ASSERT_TRUE(holder.Valid());
      TSyncError err;
      EXPECT_FALSE(RemoveSyncFolder(dir, c.use, err));
      EXPECT_EQ(err.Api, c.api);
      EXPECT_NE(err.Code, 0u) << err.Format();
      EXPECT_FALSE(err.Msg.empty());
      EXPECT_TRUE(Exists(dir));
    }
    // Once the handle is closed, the same call succeeds, which shows the open handle caused the
    // failure.
    TSyncError err;
    EXPECT_TRUE(RemoveSyncFolder(dir, c.use, err)) << err.Format();
    EXPECT_FALSE(Exists(dir));
  }
}

TEST(RecycleFile, MovesPlainAndExtendedNamesIntoTheRecycleBin) {
  const std::wstring root = MakeTestFolder(L"recycle-file");
  const std::wstring plain = UniqueName(L"plain") + L".txt";
  const std::wstring extended = UniqueName(L"extended") + L".txt";
  MakeFile(root + plain);
  MakeFile(root + extended, FILE_ATTRIBUTE_HIDDEN);
  EXPECT_TRUE(RecycleFile(root + plain));
  // The extended-length form is prefixed with "\\?\" and names a hidden file.
  EXPECT_TRUE(RecycleFile(L"\\\\?\\" + root + extended));
  EXPECT_FALSE(Exists(root + plain));
  EXPECT_FALSE(Exists(root + extended));
  ExpectInRecycleBin(plain);
  ExpectInRecycleBin(extended);
  // A missing file gives false.
  EXPECT_FALSE(RecycleFile(root + L"missing.txt"));
}

class SyncDirAttributesTest : public ::testing::Test {
 protected:
  // Going by the lines expected below, 281 and 236 frame an attributes failure, and 235 and 236
  // frame a rights failure.
  SyncDirAttributesTest() {
    strings.Set(235, L"rights<");
    strings.Set(236, L">");
    strings.Set(281, L"attributes<");
  }
  // Splits 64-bit ticks into the low and high DWORDs; for example 2^32+5 gives low 5 and high 1.
  // Ticks joins them back.
  static FILETIME Time(std::uint64_t ticks) { return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)}; }
  static void SetTimes(const std::wstring& dir, const FILETIME& accessed, const FILETIME& written) {
    // FILE_FLAG_BACKUP_SEMANTICS is needed to open a folder handle; the creation time is passed as
    // null and stays unchanged.
    const UniqueFileHandle h(CreateFileW(dir.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    ASSERT_TRUE(h.Valid());
    ASSERT_TRUE(SetFileTime(h.Get(), nullptr, &accessed, &written));
  }
  static WIN32_FILE_ATTRIBUTE_DATA Facts(const std::wstring& dir) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // EXPECT rather than ASSERT, so a failure returns zeroed data and the test goes on.
    EXPECT_TRUE(GetFileAttributesExW(dir.c_str(), GetFileExInfoStandard, &data)) << dir;
    return data;
  }
  static std::uint64_t Ticks(const FILETIME& t) { return (std::uint64_t{t.dwHighDateTime} << 32) | t.dwLowDateTime; }

  LangStrings strings;
  ScriptedRunView view;
  TestClock clock;
  RunState state;
  // Declared after view, clock and state, which it is built from.
  RunProgress pump{view, clock, state};
};

TEST_F(SyncDirAttributesTest, CarriesTheTimeStampsAcross) {
  const std::wstring root = MakeTestFolder(L"dir-attributes");
  MakeFolder(root + L"src");
  MakeFolder(root + L"dst");
  const FILETIME accessed = Time(132000000000000000), written = Time(131000000000000000);
  SetTimes(root + L"src", accessed, written);
  // Rights are skipped, so only times and attributes are copied, and one message round results.
  SyncDirAttributes(root + L"src\\", root + L"dst\\", RightsCopy::Skip, strings, pump);
  const auto dst = Facts(root + L"dst");
  EXPECT_EQ(Ticks(dst.ftLastWriteTime), Ticks(written));
  EXPECT_EQ(Ticks(dst.ftLastAccessTime), Ticks(accessed));
  EXPECT_EQ(dst.dwFileAttributes, Facts(root + L"src").dwFileAttributes);
  EXPECT_TRUE(state.ErrorFiles.empty());
  EXPECT_FALSE(state.WarningsEx);
  EXPECT_EQ(view.messageRounds, 1);
}

TEST_F(SyncDirAttributesTest, RecordsAttributesAndRightsThatCannotBeWritten) {
  const std::wstring root = MakeTestFolder(L"dir-attributes-fail");
  MakeFolder(root + L"src");
  const std::wstring missing = root + L"missing\\";
  // The destination does not exist, and rights are to be copied too.
  SyncDirAttributes(root + L"src\\", missing, RightsCopy::Copy, strings, pump);
  const std::vector<std::wstring> lines{L"attributes<" + missing + L">", L"rights<" + missing + L">"};
  // The attributes failure is recorded before the rights failure, in both the error files and the
  // mail report.
  EXPECT_EQ(std::vector<std::wstring>(state.ErrorFiles.begin(), state.ErrorFiles.end()), lines);
  EXPECT_EQ(state.MailReport, lines);
  EXPECT_TRUE(state.WarningsEx);
  // Two message rounds, against the one round of a clean copy.
  EXPECT_EQ(view.messageRounds, 2);
}

TEST_F(SyncDirAttributesTest, LeavesDriveRootsAlone) {
  const std::wstring folder = MakeTestFolder(L"dir-attributes-root") + L"f";
  MakeFolder(folder);
  const FILETIME written = Time(130000000000000000);
  SetTimes(folder, written, written);
  const auto rootBefore = Facts(L"C:\\");
  // A drive root is skipped as source, as destination and in its "\\?\" form: the times stay
  // unchanged, no error is recorded and no message round happens.
  SyncDirAttributes(L"C:\\", folder + L"\\", RightsCopy::Copy, strings, pump);
  SyncDirAttributes(folder + L"\\", L"C:\\", RightsCopy::Copy, strings, pump);
  SyncDirAttributes(folder + L"\\", L"\\\\?\\C:\\", RightsCopy::Copy, strings, pump);
  EXPECT_EQ(Ticks(Facts(folder).ftLastWriteTime), Ticks(written));
  const auto rootAfter = Facts(L"C:\\");
  EXPECT_EQ(Ticks(rootAfter.ftLastWriteTime), Ticks(rootBefore.ftLastWriteTime));
  EXPECT_EQ(rootAfter.dwFileAttributes, rootBefore.dwFileAttributes);
  EXPECT_TRUE(state.ErrorFiles.empty());
  EXPECT_EQ(view.messageRounds, 0);
}

}  // namespace
}  // namespace mv::test

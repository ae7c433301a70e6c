#include "app/fs/copy_win.h"

#include <windows.h>
#include <aclapi.h>
#include <sddl.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/fs/chunk_digester_win.h"
#include "app/fs/copy_security_win.h"
#include "app/fs/copy_temp_name.h"
#include "app/fs/digest_win.h"
#include "app/fs/path_forms.h"
#include "app/run/run_progress.h"
#include "common/handles_win.h"
#include "common/number_format_win.h"
#include "tests/support/corrupting_copy_io_win.h"
#include "tests/support/file_bytes_win.h"
#include "tests/support/file_write_win.h"
#include "tests/support/scripted_run_view.h"
#include "tests/support/test_clock.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

using Bytes = std::string;

FILETIME MakeFileTime(int year, int month, int day, int hour) {
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(year);
  st.wMonth = static_cast<WORD>(month);
  st.wDay = static_cast<WORD>(day);
  st.wHour = static_cast<WORD>(hour);
  FILETIME ft{};
  SystemTimeToFileTime(&st, &ft);
  return ft;
}

struct Times {
  FILETIME lastAccess{};
  FILETIME lastWrite{};
};

void SetTimes(const std::wstring& path, const Times& t) {
  HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  ASSERT_TRUE(SetFileTime(file, nullptr, &t.lastAccess, &t.lastWrite));
  CloseHandle(file);
}

Times GetTimes(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  EXPECT_TRUE(GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data));
  return {data.ftLastAccessTime, data.ftLastWriteTime};
}

bool SameTime(const FILETIME& a, const FILETIME& b) {
  return a.dwLowDateTime == b.dwLowDateTime && a.dwHighDateTime == b.dwHighDateTime;
}

// Owner, group and DACL of a file as text; empty when they cannot be read.
std::wstring DescriptorText(const std::wstring& path) {
  constexpr SECURITY_INFORMATION kParts =
      OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, kParts, nullptr, nullptr, nullptr, nullptr, &descriptor) !=
      ERROR_SUCCESS)
    return {};
  wchar_t* text = nullptr;
  ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1, kParts, &text, nullptr);
  std::wstring result = text ? text : L"";
  LocalFree(text);
  LocalFree(descriptor);
  return result;
}

// Gives the file a DACL that no file created in the folder inherits: full
// access for everyone, protected from inheritance. Wine keeps no descriptors
// of its own but derives them from the Unix mode, where this shows as write
// access for others, which no new file gets either.
void GiveDistinctiveDacl(const std::wstring& path) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;;FA;;;WD)(A;;FA;;;SY)", SDDL_REVISION_1,
                                                                   &descriptor, nullptr));
  const BOOL set = SetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, descriptor);
  LocalFree(descriptor);
  ASSERT_TRUE(set);
}

// The temporary files in a folder.
std::vector<std::wstring> TempNamesIn(const std::wstring& folder) {
  std::vector<std::wstring> names = FolderNames(folder);
  std::erase_if(names, [](const std::wstring& name) { return !IsCopyTempName(name); });
  return names;
}

// Stands in for the shadow-copy helper: serves a prepared folder as the snapshot.
class FakeConnector final : public ShadowCopyConnector {
 public:
  void ConnectVSS(const std::wstring& snapshotDrive, ShadowCopyState& state) override {
    drives.push_back(snapshotDrive);
    if (snapshotDir.empty()) return;
    state.VSSRunning = true;
    state.VSSDrive = snapshotDrive;
    state.VSSSnapshotDir = snapshotDir;
  }
  std::wstring snapshotDir;  // empty: the helper refuses
  std::vector<std::wstring> drives;
};

// Passes reads and writes to the system, letting a test act before each call
// or make it fail.
class HookedIo final : public CopyIo {
 public:
  // Returning a non-zero code makes the call fail with that error.
  std::function<DWORD(int readNumber)> beforeRead;
  std::function<DWORD(int writeNumber)> beforeWrite;
  int reads = 0;
  int writes = 0;

  bool Read(HANDLE file, void* buffer, DWORD length, DWORD& bytesRead) override {
    bytesRead = 0;
    if (const DWORD fail = beforeRead ? beforeRead(++reads) : (++reads, 0); fail != 0) {
      SetLastError(fail);
      return false;
    }
    return SystemCopyIo().Read(file, buffer, length, bytesRead);
  }
  bool Write(HANDLE file, const void* data, DWORD length, DWORD& bytesWritten) override {
    bytesWritten = 0;
    if (const DWORD fail = beforeWrite ? beforeWrite(++writes) : (++writes, 0); fail != 0) {
      SetLastError(fail);
      return false;
    }
    return SystemCopyIo().Write(file, data, length, bytesWritten);
  }
};

constexpr std::size_t kChunkBytes = 32 * 1024;

class CopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    options.Buffersize = 32;
    strings.Set(235, L"<rights ");
    strings.Set(236, L" rights/attributes>");
    strings.Set(268, L"<streams ");
    strings.Set(269, L" streams>");
    strings.Set(281, L"<attributes ");
  }

  // The copy's context with the fixture's options, snapshots and texts.
  FileCopyContext Context(FileWorkProgress& progress, CopyIo& copyIo) {
    return FileCopyContext{.progress = progress,
                           .options = options,
                           .shadow = shadow,
                           .connector = connector,
                           .strings = strings,
                           .io = copyIo};
  }
  bool Copy(const FileCopyRequest& request) {
    FileCopyContext ctx = Context(pump, io);
    return SynchronizeFile(request, ctx, result);
  }
  FileCopyRequest Request(bool createCrc = false, std::uint32_t kind = kHashCrc32) const {
    FileCopyRequest request;
    request.Source = source;
    request.Destination = destination;
    request.CreateCRC = createCrc;
    request.HashToUse = kind;
    return request;
  }

  // A fresh folder for one case of a table, with source.dat and target.dat side by side.
  void UseFreshFolder(const std::wstring& name) {
    folder = MakeTestFolder(name);
    source = folder + L"source.dat";
    destination = folder + L"target.dat";
  }

  TestClock clock;
  ScriptedRunView view;
  RunState run;
  RunProgress pump{view, clock, run};
  TProgramOptions options;
  ShadowCopyState shadow;
  FakeConnector connector;
  LangStrings strings;
  HookedIo io;
  FileCopyResult result;

  std::wstring folder = MakeTestFolder(L"copy");
  std::wstring source = folder + L"source.dat";
  std::wstring destination = folder + L"out\\deeper\\target.dat";
};

TEST_F(CopyTest, CopiesDataTimesAndAttributesIntoNewFolders) {
  const Bytes data = RandomBytes(3 * kChunkBytes + 123, 1);
  WriteFileBytes(source, data);
  const Times times{MakeFileTime(2021, 3, 4, 5), MakeFileTime(2020, 1, 2, 3)};
  SetTimes(source, times);
  ASSERT_TRUE(SetFileAttributesW(source.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));

  ASSERT_TRUE(Copy(Request())) << result.LastError.Format();
  // Times first: reading the copy may move its last-access time.
  // Creation time is not compared: Wine cannot set it (it reads back as the last-write time).
  const Times copied = GetTimes(destination);
  EXPECT_TRUE(SameTime(copied.lastWrite, times.lastWrite));
  EXPECT_TRUE(SameTime(copied.lastAccess, times.lastAccess));
  EXPECT_EQ(ReadFileBytes(destination), data);
  EXPECT_EQ(result.TransferredData, static_cast<std::int64_t>(data.size()));
  EXPECT_TRUE(result.SourceFileHash.empty());
  EXPECT_EQ(GetFileAttributesW(destination.c_str()), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE);
  FILETIME local{};
  SYSTEMTIME st{};
  FileTimeToLocalFileTime(&times.lastWrite, &local);
  FileTimeToSystemTime(&local, &st);
  EXPECT_DOUBLE_EQ(result.SourceFileDateTime, At(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond));
  EXPECT_EQ(FolderNames(folder + L"out\\deeper\\"), std::vector<std::wstring>{L"target.dat"});
  EXPECT_TRUE(run.ErrorFiles.empty());
  EXPECT_FALSE(run.WarningsEx);
  EXPECT_EQ(run.TransferredKB, 3 * 32);  // the last 123 bytes round down to 0 KB
  EXPECT_EQ(view.itemMaximum, 3);
}

TEST_F(CopyTest, EmptySourceGivesEmptyTargetAndNoDigest) {
  WriteFileBytes(source, {});
  run.SyncFile1Hash = L"old";
  run.SyncFile2Hash = L"old";
  ASSERT_TRUE(Copy(Request(true))) << result.LastError.Format();
  EXPECT_EQ(GetFileAttributesW(destination.c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
  EXPECT_TRUE(ReadFileBytes(destination).empty());
  EXPECT_TRUE(result.SourceFileHash.empty());
  EXPECT_TRUE(run.SyncFile1Hash.empty());
  EXPECT_TRUE(run.SyncFile2Hash.empty());
  std::wstring text;
  EXPECT_EQ(GetFileHash(kHashSha256, destination, text, pump), kHashOk);
  EXPECT_EQ(text, L"00000000");
}

TEST_F(CopyTest, ReplacesReadOnlyHiddenTargetWithSourceAttributes) {
  const Bytes data = RandomBytes(kChunkBytes / 2, 2);
  WriteFileBytes(source, data);
  ASSERT_TRUE(SetFileAttributesW(source.c_str(), FILE_ATTRIBUTE_ARCHIVE));
  destination = folder + L"target.dat";
  WriteFileBytes(destination, RandomBytes(5 * kChunkBytes, 3));
  ASSERT_TRUE(SetFileAttributesW(destination.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));

  ASSERT_TRUE(Copy(Request())) << result.LastError.Format();
  EXPECT_EQ(ReadFileBytes(destination), data);
  EXPECT_EQ(GetFileAttributesW(destination.c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
  EXPECT_EQ(FolderNames(folder), (std::vector<std::wstring>{L"source.dat", L"target.dat"}));
}

TEST_F(CopyTest, FailedCopyLeavesOldTargetIntactAndNoNewFile) {
  struct Case {
    const char* name;
    bool readFails;  // else the write fails
    bool targetExists;
    const wchar_t* api;
  };
  const Case cases[] = {
      {"write fails, new target", false, false, L"FileWrite"},
      {"write fails, old target", false, true, L"FileWrite"},
      {"read fails, new target", true, false, L"FileRead"},
      {"read fails, old target", true, true, L"FileRead"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseFreshFolder(L"copy_fail");
    const Bytes data = RandomBytes(4 * kChunkBytes, 4);
    WriteFileBytes(source, data);
    const Bytes old = RandomBytes(kChunkBytes + 5, 5);
    const Times oldTimes{MakeFileTime(2019, 6, 7, 8), MakeFileTime(2018, 9, 10, 11)};
    DWORD oldAttributes = INVALID_FILE_ATTRIBUTES;
    if (c.targetExists) {
      WriteFileBytes(destination, old);
      SetTimes(destination, oldTimes);
      ASSERT_TRUE(SetFileAttributesW(destination.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
      oldAttributes = GetFileAttributesW(destination.c_str());
    }
    io = HookedIo();
    // The second chunk fails, after one chunk reached the temporary file.
    if (c.readFails) {
      io.beforeRead = [](int n) -> DWORD { return n == 2 ? ERROR_CRC : 0; };
    } else {
      io.beforeWrite = [](int n) -> DWORD { return n == 2 ? ERROR_DISK_FULL : 0; };
    }
    FileCopyRequest request = Request(true);
    request.ReadBackCopy = true;
    EXPECT_FALSE(Copy(request));
    EXPECT_EQ(result.LastError.Api, c.api);
    EXPECT_EQ(result.LastError.Code, c.readFails ? ERROR_CRC : ERROR_DISK_FULL);
    EXPECT_EQ(result.TransferredData, static_cast<std::int64_t>(kChunkBytes));
    // The source digest covers what was read up to the failure; no copy was read back.
    const std::size_t readBytes = (c.readFails ? 1 : 2) * kChunkBytes;
    EXPECT_EQ(result.SourceFileHash,
              Crc32Text(TableCrc32(0, reinterpret_cast<const std::uint8_t*>(data.data()), readBytes)));
    EXPECT_TRUE(result.CopyFileHash.empty());
    if (c.targetExists) {
      EXPECT_EQ(FolderNames(folder), (std::vector<std::wstring>{L"source.dat", L"target.dat"}));
      EXPECT_TRUE(SameTime(GetTimes(destination).lastWrite, oldTimes.lastWrite));
      EXPECT_EQ(GetFileAttributesW(destination.c_str()), oldAttributes);
      EXPECT_EQ(ReadFileBytes(destination), old);
    } else {
      EXPECT_EQ(FolderNames(folder), std::vector<std::wstring>{L"source.dat"});
    }
  }
}

TEST_F(CopyTest, MissingSourceFailsBeforeTouchingAnything) {
  options.VSSEnabled = true;
  EXPECT_FALSE(Copy(Request()));
  EXPECT_EQ(result.LastError.Api, L"CreateFileRead");
  EXPECT_EQ(result.LastError.Code, static_cast<std::uint32_t>(ERROR_FILE_NOT_FOUND));
  EXPECT_TRUE(connector.drives.empty());  // a source that does not exist never asks for a snapshot
  EXPECT_EQ(FolderNames(folder), std::vector<std::wstring>{});
}

// The digests taken while copying and while reading the copy back (by the
// copying thread's digester once a file takes more than one chunk) equal the
// digest of the source read on its own. An empty source gets none.
TEST_F(CopyTest, DigestWhileCopyingEqualsDigestOfTheSource) {
  const std::size_t sizes[] = {0, 1, kChunkBytes - 1, kChunkBytes, kChunkBytes + 1, 5 * kChunkBytes + 7};
  ChunkDigester digester;
  for (std::size_t bytes : sizes) {
    UseFreshFolder(L"copy_digest");
    const Bytes data = RandomBytes(bytes, 6);
    WriteFileBytes(source, data);
    for (std::uint32_t kind : {kHashCrc32, kHashSha1, kHashSha256, kHashSha512}) {
      SCOPED_TRACE(std::to_string(bytes) + " bytes, kind " + std::to_string(kind));
      FileCopyRequest request = Request(true, kind);
      request.ReadBackCopy = true;
      FileCopyContext ctx = Context(pump, io);
      ctx.digester = &digester;
      ASSERT_TRUE(SynchronizeFile(request, ctx, result)) << result.LastError.Format();
      EXPECT_EQ(ReadFileBytes(destination), data);
      std::wstring expected;
      ASSERT_EQ(GetFileHash(kind, source, expected, pump), kHashOk);
      if (bytes == 0) {
        EXPECT_TRUE(result.SourceFileHash.empty());
        EXPECT_TRUE(result.CopyFileHash.empty());
      } else {
        EXPECT_EQ(result.SourceFileHash, expected);
        EXPECT_EQ(result.CopyFileHash, expected);
      }
    }
  }
}

// The copy's digest comes from reading the written file back, so it tells
// what reached the disk; a copy that cannot be read back gives "ERROR".
TEST_F(CopyTest, ReadingTheCopyBackDigestsWhatWasWritten) {
  const Bytes data = RandomBytes(2 * kChunkBytes + 9, 13);
  WriteFileBytes(source, data);
  FileCopyRequest request = Request(true);
  request.ReadBackCopy = true;

  CorruptingCopyIo corrupting;
  FileCopyContext corruptingCtx = Context(pump, corrupting);
  ASSERT_TRUE(SynchronizeFile(request, corruptingCtx, result)) << result.LastError.Format();
  std::wstring onDisk;
  ASSERT_EQ(GetFileHash(kHashCrc32, destination, onDisk, pump), kHashOk);
  EXPECT_EQ(result.CopyFileHash, onDisk);
  EXPECT_NE(result.CopyFileHash, result.SourceFileHash);

  // Reads 1 to 3 copy the chunks, read 4 finds the end; read 5 is the first read-back.
  io.beforeRead = [](int n) -> DWORD { return n == 5 ? ERROR_CRC : 0; };
  ASSERT_TRUE(Copy(request)) << result.LastError.Format();
  EXPECT_EQ(result.CopyFileHash, L"ERROR");
  EXPECT_EQ(ReadFileBytes(destination), data);

  request.ReadBackCopy = false;
  ASSERT_TRUE(Copy(request)) << result.LastError.Format();
  EXPECT_TRUE(result.CopyFileHash.empty());
  EXPECT_FALSE(result.SourceFileHash.empty());
}

// A destination the caller did not find is written under its own name when a
// single chunk holds the file, and through a temporary name otherwise, so a
// big file never shows under its name half-written. A failure removes it; a
// file that appeared under the name meanwhile is replaced.
TEST_F(CopyTest, NewDestinationsAreWrittenInPlaceOnlyWhenOneChunkHoldsThem) {
  struct Case {
    const char* name;
    std::size_t bytes;
    bool visibleWhileWriting;
  };
  const Case cases[] = {
      {"half a chunk", kChunkBytes / 2, true},
      {"exactly one chunk", kChunkBytes, true},
      {"three chunks", 3 * kChunkBytes, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseFreshFolder(L"copy_new");
    const Bytes data = RandomBytes(c.bytes, 14);
    WriteFileBytes(source, data);
    ASSERT_TRUE(SetFileAttributesW(source.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    FileCopyRequest request = Request();
    request.DestinationExists = false;
    io = HookedIo();
    bool seenUnderName = false;
    io.beforeWrite = [&](int n) -> DWORD {
      if (n == 1) seenUnderName = GetFileAttributesW(destination.c_str()) != INVALID_FILE_ATTRIBUTES;
      return 0;
    };
    ASSERT_TRUE(Copy(request)) << result.LastError.Format();
    EXPECT_EQ(seenUnderName, c.visibleWhileWriting);
    EXPECT_EQ(ReadFileBytes(destination), data);
    EXPECT_EQ(GetFileAttributesW(destination.c_str()), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_EQ(FolderNames(folder), (std::vector<std::wstring>{L"source.dat", L"target.dat"}));

    ASSERT_TRUE(DeleteFileW(destination.c_str()));
    io = HookedIo();
    io.beforeWrite = [](int n) -> DWORD { return n == 1 ? ERROR_DISK_FULL : 0; };
    EXPECT_FALSE(Copy(request));
    EXPECT_EQ(result.LastError.Api, L"FileWrite");
    EXPECT_EQ(FolderNames(folder), std::vector<std::wstring>{L"source.dat"});
  }

  io = HookedIo();
  WriteFileBytes(destination, RandomBytes(kChunkBytes / 4, 15));
  ASSERT_TRUE(SetFileAttributesW(destination.c_str(), FILE_ATTRIBUTE_READONLY));
  FileCopyRequest request = Request();
  request.DestinationExists = false;
  ASSERT_TRUE(Copy(request)) << result.LastError.Format();
  EXPECT_EQ(ReadFileBytes(destination), ReadFileBytes(source));
  EXPECT_EQ(FolderNames(folder), (std::vector<std::wstring>{L"source.dat", L"target.dat"}));
}

TEST_F(CopyTest, PauseHoldsTheCopyBetweenChunks) {
  const Bytes data = RandomBytes(4 * kChunkBytes, 7);
  WriteFileBytes(source, data);
  io.beforeRead = [&](int n) -> DWORD {
    if (n == 2) run.PauseSynchronisation = true;  // pressed while the first chunk was written
    return 0;
  };
  std::vector<int> readsWhilePaused;
  view.onMessages = [&] {
    readsWhilePaused.push_back(io.reads);
    if (readsWhilePaused.size() == 3) run.PauseSynchronisation = false;
  };
  ASSERT_TRUE(Copy(Request())) << result.LastError.Format();
  EXPECT_EQ(readsWhilePaused, (std::vector<int>{2, 2, 2}));
  EXPECT_EQ(ReadFileBytes(destination), data);
}

TEST_F(CopyTest, CancelEndsThePauseButNotTheCopy) {
  const Bytes data = RandomBytes(4 * kChunkBytes, 8);
  WriteFileBytes(source, data);
  run.PauseSynchronisation = true;
  view.onMessages = [&] { run.CancelSynchronisation = true; };
  ASSERT_TRUE(Copy(Request())) << result.LastError.Format();
  EXPECT_EQ(view.messageRounds, 1);
  EXPECT_EQ(ReadFileBytes(destination), data);
}

TEST_F(CopyTest, ShowsProgressAndRateWhileCopying) {
  WriteFileBytes(source, RandomBytes(20 * kChunkBytes, 9));
  TestClock stepping{SteppingTicks()};
  RunProgress steppingPump(view, stepping, run);
  FileCopyContext ctx = Context(steppingPump, io);
  ASSERT_TRUE(SynchronizeFile(Request(), ctx, result)) << result.LastError.Format();
  // 32 KB every 100 ms: 320 KB/s, which is 0.3 MB/s; shown once 500 ms have passed.
  ASSERT_FALSE(view.transferRateTexts.empty());
  EXPECT_EQ(view.transferRateTexts.size(), 15u);
  for (const std::wstring& text : view.transferRateTexts) EXPECT_EQ(text, FormatGroupedNumber(0.3125, 1, nullptr) + L" MB/s");
  EXPECT_EQ(run.TransferredKB, 20 * 32);
  EXPECT_EQ(run.TransferredTime, 2000u);
  EXPECT_EQ(view.itemPosition, 20);
  EXPECT_EQ(view.itemMaximum, 20);
}

TEST_F(CopyTest, HiddenWindowGetsNoProgress) {
  WriteFileBytes(source, RandomBytes(20 * kChunkBytes, 9));
  view.visible = false;
  TestClock stepping{SteppingTicks()};
  RunProgress steppingPump(view, stepping, run);
  FileCopyContext ctx = Context(steppingPump, io);
  ASSERT_TRUE(SynchronizeFile(Request(), ctx, result));
  EXPECT_TRUE(view.transferRateTexts.empty());
  EXPECT_EQ(view.itemPosition, 0);
  EXPECT_GT(view.messageRounds, 0);  // messages are still processed
}

TEST_F(CopyTest, DeleteArchivBitClearsItOnBothFiles) {
  WriteFileBytes(source, RandomBytes(100, 10));
  ASSERT_TRUE(SetFileAttributesW(source.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  FileCopyRequest request = Request();
  request.DeleteArchivBit = true;
  ASSERT_TRUE(Copy(request)) << result.LastError.Format();
  EXPECT_FALSE(run.WarningsEx);
  for (const std::wstring& path : {source, destination}) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    EXPECT_NE(attributes & FILE_ATTRIBUTE_HIDDEN, 0u);
    // Wine cannot clear the archive bit: files always report it.
    if (!RunningUnderWine()) {
      EXPECT_EQ(attributes & FILE_ATTRIBUTE_ARCHIVE, 0u);
    }
  }
}

// The snapshot folder mirrors the source's path without its drive part.
class ShadowCopyTest : public CopyTest {
 protected:
  void SetUp() override {
    CopyTest::SetUp();
    options.VSSEnabled = true;
    connector.snapshotDir = folder + L"snapshot\\";
    WriteFileBytes(source, live);
    ASSERT_TRUE(SetFileAttributesW(source.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    const std::wstring inSnapshot = SnapshotPathOf(source);
    ASSERT_EQ(SHCreateDirectoryExW(nullptr, inSnapshot.substr(0, inSnapshot.rfind(L'\\')).c_str(), nullptr),
              ERROR_SUCCESS);
    WriteFileBytes(inSnapshot, snapshot);
  }
  std::wstring SnapshotPathOf(const std::wstring& path) const {
    return connector.snapshotDir + path.substr(GetDrivePart(path).size() + 1);
  }
  // Holds a file open without sharing, as a program that keeps it in use.
  HANDLE HoldExclusively(const std::wstring& path) {
    HANDLE held = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(held, INVALID_HANDLE_VALUE);
    return held;
  }

  Bytes live = RandomBytes(2 * kChunkBytes + 1, 11);
  Bytes snapshot = RandomBytes(3 * kChunkBytes + 2, 12);
};

TEST_F(ShadowCopyTest, SourceInUseIsReadFromTheSnapshotOnce) {
  const std::wstring second = folder + L"second.dat";
  WriteFileBytes(second, live);
  WriteFileBytes(SnapshotPathOf(second), RandomBytes(10, 13));
  HANDLE held = HoldExclusively(source);
  HANDLE heldSecond = HoldExclusively(second);

  ASSERT_TRUE(Copy(Request(true))) << result.LastError.Format();
  EXPECT_EQ(ReadFileBytes(destination), snapshot);
  // Attributes come from the live source, not from the snapshot's file.
  EXPECT_EQ(GetFileAttributesW(destination.c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  EXPECT_EQ(connector.drives, std::vector<std::wstring>{GetDriveRoot(source)});
  EXPECT_TRUE(shadow.VSSConnectionTried);

  FileCopyRequest request = Request();
  request.Source = second;
  request.Destination = folder + L"out\\second.dat";
  ASSERT_TRUE(Copy(request)) << result.LastError.Format();
  EXPECT_EQ(ReadFileBytes(request.Destination), ReadFileBytes(SnapshotPathOf(second)));
  EXPECT_EQ(connector.drives.size(), 1u);  // one snapshot per run
  CloseHandle(held);
  CloseHandle(heldSecond);
}

TEST_F(ShadowCopyTest, SourceInUseFailsWithoutShadowCopiesOrWhenRefused) {
  HANDLE held = HoldExclusively(source);
  options.VSSEnabled = false;
  EXPECT_FALSE(Copy(Request()));
  EXPECT_EQ(result.LastError.Api, L"CreateFileRead");
  EXPECT_EQ(result.LastError.Code, static_cast<std::uint32_t>(ERROR_SHARING_VIOLATION));
  EXPECT_TRUE(connector.drives.empty());

  options.VSSEnabled = true;
  connector.snapshotDir.clear();
  EXPECT_FALSE(Copy(Request()));
  EXPECT_EQ(result.LastError.Api, L"CreateFileRead");
  EXPECT_EQ(connector.drives.size(), 1u);
  EXPECT_FALSE(Copy(Request()));
  EXPECT_EQ(connector.drives.size(), 1u);  // a refused snapshot is not asked for again in the run
  EXPECT_EQ(FolderNames(folder + L"out\\deeper\\"), std::vector<std::wstring>{});
  CloseHandle(held);
}

TEST_F(ShadowCopyTest, LockViolationRetriesThroughTheSnapshot) {
  // Wine's byte-range locks do not block reads, so the first read reports the lock here.
  io.beforeRead = [](int n) -> DWORD { return n == 1 ? ERROR_LOCK_VIOLATION : 0; };
  ASSERT_TRUE(Copy(Request(true))) << result.LastError.Format();
  EXPECT_EQ(ReadFileBytes(destination), snapshot);
  EXPECT_EQ(connector.drives.size(), 1u);
  std::wstring expected;
  GetFileHash(kHashCrc32, SnapshotPathOf(source), expected, pump);
  EXPECT_EQ(result.SourceFileHash, expected);
  EXPECT_TRUE(result.LastError.Api.empty());

  options.VSSEnabled = false;
  io = HookedIo();
  io.beforeRead = [](int n) -> DWORD { return n == 1 ? ERROR_LOCK_VIOLATION : 0; };
  EXPECT_FALSE(Copy(Request()));
  EXPECT_EQ(result.LastError.Api, L"FileRead");
  EXPECT_EQ(result.LastError.Code, static_cast<std::uint32_t>(ERROR_LOCK_VIOLATION));
  EXPECT_EQ(io.reads, 1);  // no second attempt
}

// An updated file keeps its own rights; with "CopyRights" it takes the
// source's instead.
TEST_F(CopyTest, UpdatedTargetKeepsItsOwnSecurityDescriptor) {
  struct Case {
    const char* name;
    std::size_t sourceBytes;
    bool destinationExists;  // else the file appeared after the scan
    bool copyRights;
  };
  const Case cases[] = {
      {"small update", kChunkBytes / 2, true, false},
      {"big update", 3 * kChunkBytes + 1, true, false},
      {"file appeared meanwhile", kChunkBytes / 2, false, false},
      {"source's rights copied", kChunkBytes / 2, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseFreshFolder(L"copy_rights");
    const Bytes data = RandomBytes(c.sourceBytes, 21);
    WriteFileBytes(source, data);
    WriteFileBytes(destination, RandomBytes(2 * kChunkBytes, 22));
    GiveDistinctiveDacl(destination);
    const std::wstring own = DescriptorText(destination);
    const std::wstring sources = DescriptorText(source);
    ASSERT_FALSE(own.empty());
    ASSERT_NE(own, sources) << "the folder's new files must look different";

    FileCopyRequest request = Request();
    request.DestinationExists = c.destinationExists;
    request.CopyRights = c.copyRights;
    ASSERT_TRUE(Copy(request)) << result.LastError.Format();
    EXPECT_EQ(ReadFileBytes(destination), data);
    EXPECT_EQ(DescriptorText(destination), c.copyRights ? sources : own);
    EXPECT_EQ(FolderNames(folder), (std::vector<std::wstring>{L"source.dat", L"target.dat"}));
  }
}

// A target that another program holds open (without letting it be deleted)
// cannot be replaced: it stays as it was, and so do its rights.
TEST_F(CopyTest, FailedReplaceLeavesTheOldTargetAsItWas) {
  destination = folder + L"target.dat";
  WriteFileBytes(source, RandomBytes(2 * kChunkBytes, 23));
  const Bytes old = RandomBytes(kChunkBytes, 24);
  WriteFileBytes(destination, old);
  const Times oldTimes{MakeFileTime(2019, 6, 7, 8), MakeFileTime(2018, 9, 10, 11)};
  SetTimes(destination, oldTimes);
  GiveDistinctiveDacl(destination);
  ASSERT_TRUE(SetFileAttributesW(destination.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
  const DWORD oldAttributes = GetFileAttributesW(destination.c_str());
  const std::wstring oldDescriptor = DescriptorText(destination);
  UniqueFileHandle holder(CreateFileW(destination.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(holder);

  EXPECT_FALSE(Copy(Request()));
  holder.Reset();
  EXPECT_EQ(result.LastError.Api, L"MoveFileEx");
  EXPECT_EQ(FolderNames(folder), (std::vector<std::wstring>{L"source.dat", L"target.dat"}));
  EXPECT_EQ(GetFileAttributesW(destination.c_str()), oldAttributes);
  EXPECT_EQ(DescriptorText(destination), oldDescriptor);
  EXPECT_TRUE(SameTime(GetTimes(destination).lastWrite, oldTimes.lastWrite));
  EXPECT_EQ(ReadFileBytes(destination), old);
}

// A target path of 250 characters: the temporary files beside it and in a
// new folder below it pass the classic limit of 260, the new folder that for
// creating folders. Wine also takes plain paths beyond the limit, so here
// this shows the extended forms working end to end; where the limit lies is
// the path rule's own test. The files that stay are below 260 characters, so
// that the next run's fresh test folder can delete them.
TEST_F(CopyTest, TargetsBeyondTheClassicPathLimitAreUpdatedAndCreated) {
  constexpr std::size_t kFolderChars = 245;  // with its backslash; "t.dat" makes 250
  std::wstring longFolder = MakeTestFolder(L"copy_long");
  while (longFolder.size() < kFolderChars) {
    const std::size_t rest = kFolderChars - longFolder.size();
    longFolder += std::wstring(rest > 60 ? 40 : rest - 1, L'd') + L"\\";
    ASSERT_TRUE(CreateDirectoryW(AddLongPathPrefix(longFolder).c_str(), nullptr));
  }
  const std::wstring target = longFolder + L"t.dat";
  ASSERT_EQ(target.size(), 250u);
  const Bytes data = RandomBytes(3 * kChunkBytes, 25);
  WriteFileBytes(source, data);
  WriteFileBytes(AddLongPathPrefix(target), RandomBytes(10, 26));

  FileCopyRequest request = Request();
  request.Destination = target;
  ASSERT_TRUE(Copy(request)) << result.LastError.Format();
  EXPECT_EQ(ReadFileBytes(AddLongPathPrefix(target)), data);

  request.Destination = longFolder + L"new\\n.dat";
  request.DestinationExists = false;
  ASSERT_TRUE(Copy(request)) << result.LastError.Format();
  EXPECT_EQ(ReadFileBytes(AddLongPathPrefix(request.Destination)), data);
  EXPECT_EQ(FolderNames(AddLongPathPrefix(longFolder)), (std::vector<std::wstring>{L"new", L"t.dat"}));
}

// A temporary name that is taken (a leftover, another instance's file) is
// passed over for the next one, and the file holding it stays.
TEST_F(CopyTest, TakenTemporaryNamesArePassedOver) {
  destination = folder + L"target.dat";
  WriteFileBytes(source, RandomBytes(2 * kChunkBytes, 27));
  WriteFileBytes(destination, "old");
  std::vector<std::wstring> seen;
  io.beforeWrite = [&](int n) -> DWORD {
    if (n == 1) seen = TempNamesIn(folder);
    return 0;
  };
  ASSERT_TRUE(Copy(Request())) << result.LastError.Format();
  ASSERT_EQ(seen.size(), 1u);
  const std::uint32_t used = std::stoul(seen[0].substr(3, 8), nullptr, 16);
  std::vector<std::wstring> taken;
  for (std::uint32_t next = used + 1; next <= used + 3; ++next) {
    taken.push_back(CopyTempName(next));
    WriteFileBytes(folder + taken.back(), "someone else's");
  }

  io.reads = io.writes = 0;
  ASSERT_TRUE(Copy(Request())) << result.LastError.Format();
  std::vector<std::wstring> expected = taken;
  expected.push_back(CopyTempName(used + 4));
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(TempNamesIn(folder), taken);
  EXPECT_EQ(ReadFileBytes(folder + taken[0]), "someone else's");
  EXPECT_EQ(ReadFileBytes(destination), ReadFileBytes(source));
}

TEST_F(CopyTest, RightsAndStreamsNeverFailTheCopy) {
  const Bytes data = RandomBytes(1000, 14);
  WriteFileBytes(source, data);
  FileCopyRequest request = Request();
  request.CopyRights = true;
  ASSERT_TRUE(Copy(request)) << result.LastError.Format();
  EXPECT_EQ(ReadFileBytes(destination), data);
  for (const std::wstring& line : run.ErrorFiles) {
    EXPECT_TRUE(line == L"<rights " + destination + L" rights/attributes>" ||
                line == L"<streams " + destination + L" streams>")
        << std::string(line.begin(), line.end());
  }
  EXPECT_EQ(std::vector<std::wstring>(run.ErrorFiles.begin(), run.ErrorFiles.end()), run.MailReport);
  EXPECT_EQ(run.WarningsEx, !run.ErrorFiles.empty());
}

TEST(CopySecurityTest, FailurePaths) {
  const std::wstring folder = MakeTestFolder(L"copy_security");
  const std::wstring missing = folder + L"missing.dat";
  const std::wstring present = folder + L"present.dat";
  WriteFileBytes(present, "abc");
  EXPECT_FALSE(SetPrivilege(L"SeNoSuchPrivilege", true));
  EXPECT_FALSE(CopyFileSecurity(missing, present));
  EXPECT_FALSE(CopyFileSecurity(present, missing));
  EXPECT_TRUE(GetFileStreams(missing).empty());
  // Wine keeps no alternate data streams: listing them fails and there is nothing to copy.
  EXPECT_TRUE(GetFileStreams(present).empty());
  EXPECT_TRUE(CopyFileStreams(present, folder + L"other.dat", FileTimes{}, 32 * 1024));
  EXPECT_EQ(GetFileAttributesW((folder + L"other.dat").c_str()), INVALID_FILE_ATTRIBUTES);

  // A target that is gone leaves nothing to keep; a replacement that cannot
  // take the rights fails.
  UniqueFileHandle readOnly(CreateFileW(present.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(readOnly);
  TSyncError err;
  EXPECT_TRUE(KeepTargetSecurity(missing, readOnly.Get(), err));
  EXPECT_TRUE(err.Api.empty());
  EXPECT_FALSE(KeepTargetSecurity(present, readOnly.Get(), err));
  EXPECT_EQ(err.Api, L"SetKernelObjectSecurity");
  EXPECT_EQ(err.Code, static_cast<std::uint32_t>(ERROR_ACCESS_DENIED));
}

}  // namespace
}  // namespace mv::test

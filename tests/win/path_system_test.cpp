/*
 * Checks the Windows path helpers on real folders: long-name correction, environment expansion,
 * the user, machine and system folders, shell folders and the existence probes. MakeTree builds a
 * fixture folder holding a mixed-case subfolder and file, and records that folder's long form;
 * most expected values are built from it. ScopedEnvironment and ScopedMachineTemp change a process
 * environment variable or the machine's registry "Temp" value, and put the old state back when
 * they leave scope. Each must therefore stay alive until the last assertion that depends on it.
 * Table tests run every case under SCOPED_TRACE, so a failure names its input.
 */
#include "app/fs/path_system_win.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include <optional>
#include <string>
#include <vector>

#include "common/scope_guard.h"
#include "common/handles_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

// A fixture folder holding "Mixed Case Dir\Sub File.txt". `base` is the
// folder as the test helper gives it, `longBase` its stored form by the
// system's own long-name call, which needs the whole path to exist.
struct Tree {
  std::wstring base;
  std::wstring longBase;
};

// Names are appended to `base` directly, so MakeTestFolder must hand back a folder that ends in a
// backslash. GetLongPathNameW keeps that trailing separator, which is why `longBase` ends in one
// too. CreateDirectoryW's result is not checked: a missing folder shows up through the EXPECT on
// the file handle, since the file is created inside it.
Tree MakeTree(const std::wstring& name) {
  Tree tree{MakeTestFolder(name), {}};
  CreateDirectoryW((tree.base + L"Mixed Case Dir").c_str(), nullptr);
  UniqueFileHandle file(CreateFileW((tree.base + L"Mixed Case Dir\\Sub File.txt").c_str(), GENERIC_WRITE, 0, nullptr,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  EXPECT_TRUE(file.Valid());
  wchar_t buffer[MAX_PATH];
  // On success the call returns the length without the terminating null, so `assign` copies just
  // the path. A result of 0 means it failed, for example because the folder does not exist.
  const DWORD length = ::GetLongPathNameW(tree.base.c_str(), buffer, MAX_PATH);
  EXPECT_GT(length, 0u);
  tree.longBase.assign(buffer, length);
  return tree;
}

// Returns nullopt when the call reports 0, which is the case for an unset variable. The buffer of
// 32768 characters is the largest size an environment value can have.
std::optional<std::wstring> Environment(const wchar_t* name) {
  wchar_t buffer[32768];
  const DWORD length = GetEnvironmentVariableW(name, buffer, 32768);
  if (length == 0) return std::nullopt;
  return std::wstring(buffer, length);
}

// Sets an environment variable for the scope and puts the old state back.
class ScopedEnvironment {
 public:
  // The old value is read before the new one is written. `name_` keeps only the pointer, so the
  // name must outlive the object, as the string literals used here do.
  ScopedEnvironment(const wchar_t* name, const std::wstring& value) : name_(name), old_(Environment(name)) {
    SetEnvironmentVariableW(name, value.c_str());
  }
  // Passing nullptr removes the variable, so a variable that was unset before is unset again
  // afterwards.
  ~ScopedEnvironment() { SetEnvironmentVariableW(name_, old_ ? old_->c_str() : nullptr); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  // Changes the value but not the saved old state, so the destructor still restores what was there
  // before construction.
  void Set(const std::wstring& value) { SetEnvironmentVariableW(name_, value.c_str()); }

 private:
  const wchar_t* name_;
  std::optional<std::wstring> old_;
};

struct TextCase {
  std::wstring in;
  std::wstring out;
};

// The suite is not named after the function: <windows.h> renames that name.
TEST(LongPathName, ReplacesExistingComponentsByTheirStoredNames) {
  // The working directory moves to the fixture folder so that the relative case resolves against
  // it. Components that exist take their stored case, and a trailing backslash stays. From the
  // first missing component on, the rest is kept as typed, and "." and ".." are folded away. A UNC
  // path and a "\\?\" path come back unchanged. Inputs start with `base` but expected values with
  // `longBase`, so the folder prefix itself is corrected too.
  const Tree t = MakeTree(L"long-path-name");
  wchar_t oldDir[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, oldDir);
  ASSERT_TRUE(SetCurrentDirectoryW(t.base.c_str()));
  ScopeGuard restoreDir([&] { SetCurrentDirectoryW(oldDir); });

  const std::wstring dir = t.longBase + L"Mixed Case Dir";
  const std::vector<TextCase> cases = {
      {t.base + L"mixed case dir\\sub file.TXT", dir + L"\\Sub File.txt"},
      {t.base + L"MIXED CASE DIR\\", dir + L"\\"},
      {t.base + L"mixed case dir\\missing\\SUB FILE.TXT", dir + L"\\missing\\SUB FILE.TXT"},
      {t.base + L"mixed case dir\\.\\..\\mixed case DIR", dir},
      {L"mixed case dir\\sub file.txt", dir + L"\\Sub File.txt"},
      // A wildcard must not be replaced by whatever entry it happens to match.
      {t.base + L"mixed case dir\\*", dir + L"\\*"},
      {t.base + L"mixed case dir\\sub fil?.txt", dir + L"\\sub fil?.txt"},
      {L"\\\\server\\share\\x", L"\\\\server\\share\\x"},
      {L"\\\\?\\" + t.base + L"mixed case dir", L"\\\\?\\" + t.base + L"mixed case dir"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.in));
    EXPECT_EQ(LongPathFormOf(c.in), c.out);
  }
}

// The short 8.3 form of a long folder name must expand to the long name, while the missing
// trailing "foo" is kept as typed.
TEST(LongPathName, ResolvesShortNames) {
  const Tree t = MakeTree(L"long-path-short");
  const std::wstring longDir = t.longBase + L"A Rather Long Folder Name";
  ASSERT_TRUE(CreateDirectoryW(longDir.c_str(), nullptr));
  wchar_t shortDir[MAX_PATH];
  const DWORD length = GetShortPathNameW(longDir.c_str(), shortDir, MAX_PATH);
  ASSERT_GT(length, 0u);
  // A volume without short names returns the long path unchanged, so there would be nothing to
  // resolve, and the test stops here.
  ASSERT_NE(std::wstring(shortDir, length), longDir) << "the volume gives no short names";
  EXPECT_EQ(LongPathFormOf(std::wstring(shortDir, length) + L"\\foo"), longDir + L"\\foo");
}

// The 1000-character value takes the result beyond MAX_PATH. Variable names match regardless of
// case, the reference to an unset variable stays in the text, and empty input gives empty output.
TEST(ExpandEnvironment, ExpandsBeyondAPathsLength) {
  const std::wstring longValue(1000, L'v');
  ScopedEnvironment var(L"MV_TEST_EXPAND", L"abc");
  ScopedEnvironment longVar(L"MV_TEST_EXPAND_LONG", longValue);
  const std::vector<TextCase> cases = {
      {L"%MV_TEST_EXPAND%\\x", L"abc\\x"},
      {L"%mv_test_expand%", L"abc"},
      {L"%MV_TEST_NOT_SET%\\x", L"%MV_TEST_NOT_SET%\\x"},
      {L"%MV_TEST_EXPAND_LONG%\\x", longValue + L"\\x"},
      {L"", L""},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.in));
    EXPECT_EQ(ExpandEnvironment(c.in), c.out);
  }
}

// TEMP is taken over for the whole test and set anew for each case. Surrounding blanks and the tab
// are trimmed, and the folder comes back in its stored long form ending in a backslash. A missing
// folder, a file, or a 300-character name give an empty string.
TEST(GetUserTempDir, GivesTheExistingLongFormWithBackslash) {
  const Tree t = MakeTree(L"user-temp");
  std::wstring lowerDir = t.base + L"mixed case dir";
  ScopedEnvironment temp(L"TEMP", L"");
  const std::vector<TextCase> cases = {
      {L"  " + lowerDir + L"\t", t.longBase + L"Mixed Case Dir\\"},
      {lowerDir + L"\\", t.longBase + L"Mixed Case Dir\\"},
      {t.base + L"missing", L""},
      {t.base + L"Mixed Case Dir\\Sub File.txt", L""},
      {std::wstring(300, L'x'), L""},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.in));
    temp.Set(c.in);
    EXPECT_EQ(GetUserTempDir(), c.out);
  }
}

constexpr wchar_t kEnvironmentKey[] = L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";

// Replaces the machine's "Temp" value for the scope and restores it, type and all.
class ScopedMachineTemp {
 public:
  // Opening the machine key for writing can fail, for example without administrator rights; `key_`
  // then stays invalid and Writable reports it. `size` starts as the buffer's byte size (1024
  // characters, 2048 bytes). On success it holds the stored value's byte size, which the
  // destructor writes back with the original type.
  ScopedMachineTemp() {
    RegOpenKeyExW(HKEY_LOCAL_MACHINE, kEnvironmentKey, 0, KEY_READ | KEY_WRITE, key_.Receive());
    DWORD size = sizeof old_;
    hadValue_ = key_ && RegQueryValueExW(key_.Get(), L"Temp", nullptr, &oldType_,
                                         reinterpret_cast<BYTE*>(old_), &size) == ERROR_SUCCESS;
    oldSize_ = size;
  }
  ~ScopedMachineTemp() {
    if (hadValue_) {
      RegSetValueExW(key_.Get(), L"Temp", 0, oldType_, reinterpret_cast<const BYTE*>(old_), oldSize_);
    } else {
      RegDeleteValueW(key_.Get(), L"Temp");
    }
  }
  ScopedMachineTemp(const ScopedMachineTemp&) = delete;
  ScopedMachineTemp& operator=(const ScopedMachineTemp&) = delete;

  bool Writable() const { return key_.Valid(); }
  // The byte size counts the terminating null: "%A%" has 3 characters, giving (3 + 1) * 2 = 8
  // bytes. REG_EXPAND_SZ marks the value as holding references to be expanded.
  void Set(const std::wstring& value) {
    RegSetValueExW(key_.Get(), L"Temp", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  }
  void Remove() { RegDeleteValueW(key_.Get(), L"Temp"); }

 private:
  UniqueRegKey key_;
  wchar_t old_[1024] = {};
  DWORD oldType_ = 0;
  DWORD oldSize_ = 0;
  bool hadValue_ = false;
};

// The machine's current value is first compared, ignoring case, with the Windows folder plus
// "\Temp\". The value is then pointed at the fixture through an environment variable. The
// reference is expanded, and the result keeps the value's own lower-case spelling with a backslash
// added, unlike GetUserTempDir. A missing folder and a removed value both give an empty string.
TEST(GetWindowsTempDir, ReadsAndExpandsTheMachineValue) {
  wchar_t windowsDir[MAX_PATH];
  const UINT length = GetWindowsDirectoryW(windowsDir, MAX_PATH);
  const std::wstring standard = GetWindowsTempDir();
  EXPECT_EQ(CompareStringOrdinal(standard.c_str(), -1, (std::wstring(windowsDir, length) + L"\\Temp\\").c_str(), -1,
                                 TRUE),
            CSTR_EQUAL)
      << testing::PrintToString(standard);

  const Tree t = MakeTree(L"windows-temp");
  ScopedEnvironment root(L"MV_TEST_TEMP_ROOT", t.base + L"mixed case dir");
  ScopedMachineTemp value;
  ASSERT_TRUE(value.Writable());
  value.Set(L"%MV_TEST_TEMP_ROOT%");
  EXPECT_EQ(GetWindowsTempDir(), t.base + L"mixed case dir\\");
  value.Set(L"%MV_TEST_TEMP_ROOT%\\missing");
  EXPECT_EQ(GetWindowsTempDir(), L"");
  value.Remove();
  EXPECT_EQ(GetWindowsTempDir(), L"");
}

TEST(GetSystemDir, IsTheFolderOfTheSystemLibraries) {
  const std::wstring dir = GetSystemDir();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.back(), L'\\');
  EXPECT_TRUE(PathExists(dir + L"kernel32.dll"));
}

// The shell's own answer for the roaming application data folder is the reference. The virtual
// folder CSIDL_DRIVES and an unknown id both give an empty string.
TEST(GetSpecialFolder, GivesTheShellPathWithoutBackslash) {
  wchar_t appData[MAX_PATH];
  ASSERT_EQ(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData), S_OK);
  EXPECT_EQ(GetSpecialFolder(CSIDL_APPDATA), appData);
  EXPECT_NE(GetSpecialFolder(CSIDL_APPDATA).back(), L'\\');
  EXPECT_EQ(GetSpecialFolder(CSIDL_DRIVES), L"") << "a virtual folder has no path";
  EXPECT_EQ(GetSpecialFolder(0x7FFF), L"") << "no such folder";
}

// DirExists holds only for folders, and PathExists for both files and folders, with or without the
// "\\?\" prefix. Wildcard patterns are not matched against entries, so they count as missing even
// when an entry fits them.
TEST(PathProbes, TellFilesFoldersAndMissingItemsApart) {
  const Tree t = MakeTree(L"path-probes");
  const std::wstring dir = t.base + L"Mixed Case Dir";
  const std::wstring file = dir + L"\\Sub File.txt";
  struct ProbeCase {
    std::wstring path;
    bool dirExists;
    bool pathExists;
  };
  const std::vector<ProbeCase> cases = {
      {dir, true, true},
      {file, false, true},
      {L"\\\\?\\" + file, false, true},
      {L"\\\\?\\" + dir, true, true},
      {dir + L"\\missing", false, false},
      {dir + L"\\missing\\deeper", false, false},
      {dir + L"\\*", false, false},
      {dir + L"\\Sub Fil?.txt", false, false},
      {L"", false, false},
  };
  for (const ProbeCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.path));
    EXPECT_EQ(DirExists(c.path), c.dirExists);
    EXPECT_EQ(PathExists(c.path), c.pathExists);
  }
}

}  // namespace
}  // namespace mv::test

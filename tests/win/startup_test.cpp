/*
 * Covers the start-up helpers: the single-instance claim, handing a second start's command line to
 * the window the first start published in the registry, shell links and desktop shortcuts, the
 * list of language files, and preparing the application data folder. The registry tests run on
 * MemoryRegistry, so no real registry value changes. The shell-link tests need COM on the calling
 * thread, which the ShellLinks fixture starts and stops around each test.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <algorithm>
#include <memory>

#include "app/shell/app_data_win.h"
#include "app/shell/create_link_win.h"
#include "app/shell/desktop_shortcut_win.h"
#include "app/shell/language_file_list_win.h"
#include "app/shell/single_instance_win.h"
#include "app/shell/startup_values.h"
#include "common/reg_values.h"
#include "tests/support/file_bytes_win.h"
#include "tests/support/file_write_win.h"
#include "tests/support/memory_registry.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

TEST(SingleInstance, ALaterClaimWhileTheFirstHoldsIsTheSecond) {
  {
    // The role is decided when the object is made: the first holder of the name is First, and any
    // claim made while it lives is Second.
    const SingleInstance first;
    EXPECT_EQ(first.Role(), InstanceRole::First);
    const SingleInstance second;
    EXPECT_EQ(second.Role(), InstanceRole::Second);
  }
  // Both handles closed: the name is free again.
  EXPECT_EQ(SingleInstance().Role(), InstanceRole::First);
}

// A message-only window that stands in for the running program's main window.
class HandOverTarget : public ::testing::Test {
 protected:
  void SetUp() override {
    // A message-only window of the predefined STATIC class receives posted messages without
    // needing a window class of its own.
    window_ = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
  }
  void TearDown() override { DestroyWindow(window_); }

  // The hand-over message waiting for the window, if one was posted.
  std::optional<MSG> TakeHandOverMessage() {
    MSG msg{};
    // Removes only the hand-over message for this window, so each post is seen once.
    if (!PeekMessageW(&msg, window_, kHandOverMessage, kHandOverMessage, PM_REMOVE)) return std::nullopt;
    return msg;
  }

  HWND window_ = nullptr;
  MemoryRegistry registry_;
};

TEST_F(HandOverTarget, NothingIsHandedOverWithoutHandle) {
  // With no window handle in the registry, the hand-over fails and writes no command-line value.
  EXPECT_FALSE(HandOverCommandLine(registry_, L"m.exe /start A"));
  EXPECT_FALSE(registry_.ValueExists(kProgramKey, kHandleMsgValue));
  EXPECT_FALSE(TakeHandOverMessage().has_value());
}

TEST_F(HandOverTarget, TheCommandLineReachesThePublishedWindow) {
  ASSERT_TRUE(PublishMainWindow(registry_, window_));
  EXPECT_EQ(registry_.ValueKind(kProgramKey, kHandleValue), RegValueKind::Dword);
  ASSERT_TRUE(HandOverCommandLine(registry_, L"\"C:\\P\\mirrovantica.exe\" /cancel"));
  const std::optional<MSG> msg = TakeHandOverMessage();
  ASSERT_TRUE(msg.has_value());
  // The command line travels through the registry, not in the message, so both message parameters
  // are zero.
  EXPECT_EQ(msg->wParam, 0u);
  EXPECT_EQ(msg->lParam, 0);
  EXPECT_EQ(HandedOverCommandLine(registry_), L"\"C:\\P\\mirrovantica.exe\" /cancel");
  // The latest second start's line replaces the earlier one.
  ASSERT_TRUE(HandOverCommandLine(registry_, L"m.exe"));
  // HandedOverCommandLine returns the latest line written.
  EXPECT_EQ(HandedOverCommandLine(registry_), L"m.exe");
}

TEST_F(HandOverTarget, AStaleHandleFailsThePost) {
  // The handle value does not come from PublishMainWindow, so the post fails and the hand-over
  // returns false.
  RegValues(registry_, kProgramKey).SetInt(kHandleValue, 0x7FFF0001);
  EXPECT_FALSE(HandOverCommandLine(registry_, L"m.exe /visible"));
}

class ShellLinks : public ::testing::Test {
 protected:
  // CoCreateInstance needs COM started on this thread; each SetUp is paired with a CoUninitialize
  // in TearDown.
  void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))); }
  void TearDown() override { CoUninitialize(); }
};

TEST_F(ShellLinks, SavedLinkHoldsEveryPart) {
  const std::wstring folder = MakeTestFolder(L"shell_link");
  const ShellLinkContents wanted{.target = L"C:\\windows\\notepad.exe",
                                 .arguments = L"/start Fotos sichern",
                                 .linkFile = folder + L"Fotos sichern.lnk",
                                 .description = L"Fotos sichern starten",
                                 .workingFolder = L"C:\\windows\\\\",
                                 .iconFile = L"C:\\windows\\notepad.exe"};
  ASSERT_TRUE(CreateLink(wanted));
  ASSERT_TRUE(CreateLink(wanted)) << "a link of the same name is replaced";

  IShellLinkW* raw = nullptr;
  ASSERT_TRUE(SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                         reinterpret_cast<void**>(&raw))));
  // The deleter calls Release, so the link object is freed on every exit, including a failed
  // ASSERT.
  const std::unique_ptr<IShellLinkW, void (*)(IShellLinkW*)> link(raw, [](IShellLinkW* l) { l->Release(); });
  IPersistFile* file = nullptr;
  ASSERT_TRUE(SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))));
  const HRESULT loaded = file->Load(wanted.linkFile.c_str(), STGM_READ);
  file->Release();
  ASSERT_TRUE(SUCCEEDED(loaded));

  wchar_t text[MAX_PATH] = {};
  link->GetArguments(text, MAX_PATH);
  EXPECT_STREQ(text, L"/start Fotos sichern");
  link->GetDescription(text, MAX_PATH);
  EXPECT_STREQ(text, L"Fotos sichern starten");
  link->GetWorkingDirectory(text, MAX_PATH);
  EXPECT_STREQ(text, L"C:\\windows\\");
  int iconIndex = -1;
  link->GetIconLocation(text, MAX_PATH, &iconIndex);
  // No icon index is given, so it reads back as 0.
  EXPECT_EQ(iconIndex, 0);
  link->GetPath(text, MAX_PATH, nullptr, 0);
  // GetPath may return the target written differently, so only its ending is compared.
  EXPECT_EQ(std::wstring(text).ends_with(L"notepad.exe"), true) << text;
}

TEST_F(ShellLinks, ALinkThatCannotBeSavedFails) {
  const std::wstring folder = MakeTestFolder(L"shell_link_missing");
  // The fields not named keep their defaults. The folder no\such does not exist, so saving fails.
  EXPECT_FALSE(CreateLink({.target = L"C:\\windows\\notepad.exe", .linkFile = folder + L"no\\such\\x.lnk"}));
}

TEST_F(ShellLinks, DesktopShortcutsForTheSelectedJobs) {
  const std::wstring desktop = MakeTestFolder(L"desktop");
  MemoryRegistry registry;
  // The desktop folder is read from this value, so pointing it at a test folder leaves the real
  // desktop untouched. It is stored without the trailing backslash.
  registry.WriteText(L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", L"Desktop",
                     desktop.substr(0, desktop.size() - 1));
  LangStrings strings;
  strings.Set(91, L" (Auftrag)");
  // Returns the number of shortcuts made: 0 for no jobs, 2 for two. Each file is named after its
  // job, with .lnk added.
  EXPECT_EQ(CreateDesktopShortcuts(registry, {}, L"C:\\P\\mirrovantica.exe", L"C:\\P\\", strings), 0);
  EXPECT_EQ(CreateDesktopShortcuts(registry, {L"Fotos", L"Mails"}, L"C:\\P\\mirrovantica.exe", L"C:\\P\\", strings),
            2);
  EXPECT_TRUE(PathExists(desktop + L"Fotos.lnk"));
  EXPECT_TRUE(PathExists(desktop + L"Mails.lnk"));
}

TEST(LanguageFiles, OnlyIniFilesAreListed) {
  const std::wstring folder = MakeTestFolder(L"language_list");
  WriteFileBytes(folder + L"deutsch.ini", "[FormMain]\r\n");
  WriteFileBytes(folder + L"ENGLISH.INI", "[FormMain]\r\n");
  WriteFileBytes(folder + L"notes.txt", "x");
  // A folder named folder.ini and the file notes.txt must not be listed; the hidden, read-only
  // deutsch.ini must be.
  ASSERT_TRUE(CreateDirectoryW((folder + L"folder.ini").c_str(), nullptr));
  SetFileAttributesW((folder + L"deutsch.ini").c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY);
  std::vector<std::wstring> names = LanguageFileNames(folder);
  // Sorted so the check does not depend on the order the folder listing returns.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::wstring>{L"ENGLISH.INI", L"deutsch.ini"}));
  SetFileAttributesW((folder + L"deutsch.ini").c_str(), FILE_ATTRIBUTE_NORMAL);
  // A missing folder gives an empty list rather than an error.
  EXPECT_TRUE(LanguageFileNames(folder + L"missing\\").empty());
}

TEST(AppDataFolder, LogsAreCreatedAndTheUpdateFolderCleared) {
  // Both folders below the test folder do not exist yet, so PrepareAppDataDir has to create them.
  const std::wstring data = MakeTestFolder(L"app_data") + L"KORVEX Software\\Mirrovantica\\";
  ASSERT_TRUE(PrepareAppDataDir(data));
  EXPECT_TRUE(PathExists(data + L"logs"));

  ASSERT_TRUE(CreateDirectoryW((data + L"update").c_str(), nullptr));
  WriteFileBytes(data + L"update\\mirrovan.exe", "setup");
  // An update folder that holds only mirrovan.exe is removed entirely.
  ASSERT_TRUE(PrepareAppDataDir(data));
  EXPECT_FALSE(PathExists(data + L"update"));

  ASSERT_TRUE(CreateDirectoryW((data + L"update").c_str(), nullptr));
  WriteFileBytes(data + L"update\\mirrovan.exe", "setup");
  WriteFileBytes(data + L"update\\notes.txt", "keep");
  ASSERT_TRUE(PrepareAppDataDir(data));
  EXPECT_FALSE(PathExists(data + L"update\\mirrovan.exe"));
  // With another file present, only mirrovan.exe is deleted and the folder stays.
  EXPECT_TRUE(PathExists(data + L"update\\notes.txt")) << "a folder that still holds other files stays";
}

}  // namespace
}  // namespace mv::test

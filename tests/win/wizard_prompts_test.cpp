// The platform's prompts of the wizard: the shell's folder and file dialogs
// open where they are asked to and give back what the user chose; a
// cancelled dialog gives nothing. The test answers each dialog from a timer
// that runs inside the dialog's own message loop.

#include <gtest/gtest.h>

#include <windows.h>
#include <objbase.h>

#include <optional>
#include <string>

#include "app/jobs/ui/wizard_prompts_win.h"
#include "tests/support/file_write_win.h"
#include "tests/support/ui_test_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

// How the open dialog is answered: a name typed into its file-name field and
// "Open" pressed, or "Cancel" pressed.
struct DialogAnswer {
  std::wstring title;
  std::optional<std::wstring> typedName;
  bool answered = false;
};

DialogAnswer* g_answer = nullptr;

HWND FindFileNameField(HWND dialog) {
  HWND found = nullptr;
  EnumChildWindows(
      dialog,
      [](HWND child, LPARAM result) -> BOOL {
        wchar_t className[32] = {};
        GetClassNameW(child, className, 32);
        if (std::wstring(className) != L"Edit") return TRUE;
        *reinterpret_cast<HWND*>(result) = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// Tries every tick until the dialog with the expected title is shown.
void CALLBACK AnswerDialog(HWND, UINT, UINT_PTR timer, DWORD) {
  if (!g_answer) {
    KillTimer(nullptr, timer);
    return;
  }
  const HWND dialog = FindWindowW(L"#32770", g_answer->title.c_str());
  if (!dialog || !IsWindowVisible(dialog)) return;
  KillTimer(nullptr, timer);
  g_answer->answered = true;
  if (!g_answer->typedName) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
    return;
  }
  SetWindowTextW(FindFileNameField(dialog), g_answer->typedName->c_str());
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
}

class WizardPromptsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (IsSkipped()) return;
    comReady_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    folder_ = MakeTestFolder(L"wizard_prompts");
    ASSERT_TRUE(CreateDirectoryW((folder_ + L"Ziel").c_str(), nullptr));
    WriteFileBytes(folder_ + L"liste.txt", "x");
  }
  void TearDown() override {
    g_answer = nullptr;
    if (comReady_) CoUninitialize();
  }
  // Sets up the answer for the next dialog with this title.
  void Answer(const std::wstring& title, std::optional<std::wstring> typedName) {
    answer_ = {title, std::move(typedName), false};
    g_answer = &answer_;
    SetTimer(nullptr, 0, 200, &AnswerDialog);
  }

  Win32WizardPrompts prompts_;
  DialogAnswer answer_;
  std::wstring folder_;
  bool comReady_ = false;
};

TEST_F(WizardPromptsTest, TheFolderDialogStartsAtTheFolderAndGivesTheChosenOne) {
  // The name typed is looked up in the folder the dialog starts in.
  Answer(L"Ordner w\u00E4hlen", L"Ziel");
  EXPECT_EQ(prompts_.ChooseFolder(nullptr, L"Ordner w\u00E4hlen", folder_), folder_ + L"Ziel");
  EXPECT_TRUE(answer_.answered);

  Answer(L"Ordner w\u00E4hlen", std::nullopt);
  EXPECT_EQ(prompts_.ChooseFolder(nullptr, L"Ordner w\u00E4hlen", folder_), std::nullopt);
  EXPECT_TRUE(answer_.answered);
}

TEST_F(WizardPromptsTest, TheFileDialogStartsInTheFolderAndGivesTheChosenFile) {
  Answer(L"Datei ausw\u00E4hlen", L"liste.txt");
  EXPECT_EQ(prompts_.ChooseFile(nullptr, L"Datei ausw\u00E4hlen", folder_), folder_ + L"liste.txt");

  Answer(L"Datei ausw\u00E4hlen", std::nullopt);
  EXPECT_EQ(prompts_.ChooseFile(nullptr, L"Datei ausw\u00E4hlen", folder_), std::nullopt);
  EXPECT_TRUE(answer_.answered);
}

}  // namespace
}  // namespace mv::test

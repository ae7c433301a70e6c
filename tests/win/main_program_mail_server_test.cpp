// The mail server dialog of the running program, opened as the options
// page's "Mailserver" opens it: it shows the stored values, stays on top
// beside the main window without blocking it, stores the fields with "OK"
// (the password protected by DPAPI) and nothing with "Abbrechen", takes only
// digits for the port, and follows the program's language.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/fs/stored_password_win.h"
#include "app/shell/mail_settings.h"
#include "app/shell/ui/main_program_win.h"
#include "common/language_files_win.h"
#include "common/reg_values.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_shell_opener.h"
#include "tests/support/test_clock.h"
#include "tests/support/test_main_program_win.h"
#include "tests/support/ui_test_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

// Puts text on the clipboard as CF_UNICODETEXT, with the terminating null counted in the size.
// After SetClipboardData the system owns the memory, so it is not freed here.
void PutOnClipboard(HWND owner, const std::wstring& text) {
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  std::memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

// Gives the centre of the window's screen rectangle. Integer halving drops the remainder, which is
// why the tests allow one pixel of difference.
POINT CentreOf(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

class MainProgramMailServerTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (IsSkipped()) return;
    // Only this value is stored, so the mail settings start out absent.
    RegValues(registry_, kProgramKey).SetBool(L"Minimized", true);
  }

  void Start() {
    program_ = std::make_unique<MainProgram>(registry_, clock_, files_, shell_, TestProgramSetup(appData_));
    ASSERT_TRUE(program_->Create());
    ASSERT_TRUE(program_->CompleteStartup());
    PumpMessages();
  }
  FormReport& Dialog() { return program_->MailServer(); }
  // Reads the mail settings back with the same DPAPI protection the program uses, so the password
  // comes back decrypted.
  MailSettings Stored() { return LoadMailSettings(registry_, dpapi_); }

  std::wstring appData_ = MakeTestFolder(L"main_program_mail_server") + L"Mirrovantica\\";
  MemoryRegistry registry_;
  TestClock clock_;
  // Uses the real language files from the program's folder, so the last test sees the English
  // texts shipped there.
  ProfileLanguageFiles files_{ProgramDir()};
  RecordingShellOpener shell_;
  DpapiPasswordProtection dpapi_;
  std::unique_ptr<MainProgram> program_;
};

TEST_F(MainProgramMailServerTest, OpeningShowsTheStoredValuesOnTopBesideAWorkingMainWindow) {
  Start();
  FormReport& dialog = Dialog();
  // The dialog already exists, hidden, before it is first shown.
  ASSERT_NE(dialog.Handle(), nullptr) << "created at start-up";
  EXPECT_FALSE(IsWindowVisible(dialog.Handle()));

  dialog.Show();
  EXPECT_TRUE(IsWindowVisible(dialog.Handle()));
  EXPECT_NE(GetWindowLongW(dialog.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  // It is owned by the main window, which stays enabled, so the dialog does not block it.
  EXPECT_EQ(GetWindow(dialog.Handle(), GW_OWNER), program_->Window().Handle());
  EXPECT_TRUE(IsWindowEnabled(program_->Window().Handle())) << "not modal";
  const POINT dialogCentre = CentreOf(dialog.Handle());
  const POINT mainCentre = CentreOf(program_->Window().Handle());
  // The dialog is centred on the main window to within one pixel.
  EXPECT_LE(std::abs(dialogCentre.x - mainCentre.x), 1);
  EXPECT_LE(std::abs(dialogCentre.y - mainCentre.y), 1);
  // With nothing stored, the fields fall back to the internal server, port 25 and the first
  // encryption entry.
  EXPECT_EQ(dialog.Fields(), (MailServerFields{.internalServer = true, .port = L"25", .encryption = 0}))
      << "a fresh installation";
  EXPECT_EQ(dialog.comboEncryption.ItemCount(), 4);
  // The password edit masks its characters with an asterisk.
  EXPECT_EQ(SendMessageW(dialog.editPassword.Handle(), EM_GETPASSWORDCHAR, 0, 0), L'*');
  dialog.Cancel();

  // The settings are stored while the dialog is hidden, and they appear when it is shown again, so
  // Show reads the registry each time.
  ASSERT_TRUE(SaveMailSettings(registry_, dpapi_,
                               MailSettings{.internalServer = false,
                                            .server = L"smtp.example.org",
                                            .port = L"2525",
                                            .user = L"ich",
                                            .password = L"geheim",
                                            .encryption = 3}));
  dialog.Show();
  EXPECT_EQ(dialog.Fields(), (MailServerFields{.internalServer = false,
                                               .server = L"smtp.example.org",
                                               .port = L"2525",
                                               .user = L"ich",
                                               .password = L"geheim",
                                               .encryption = 3}));
  // The edit holds the decrypted password, not the protected bytes.
  EXPECT_EQ(dialog.editPassword.Text(), L"geheim");
  dialog.Cancel();
}

TEST_F(MainProgramMailServerTest, OkStoresTheFieldsAndAbbrechenStoresNothing) {
  Start();
  FormReport& dialog = Dialog();
  dialog.Show();
  dialog.checkInternalServer.SetChecked(false);
  dialog.editServer.SetText(L"mail.example.org");
  dialog.fieldPort.SetValue(L"587");
  dialog.editUser.SetText(L"m\u00FCller");
  dialog.editPassword.SetText(L"Gel\u00E4nde\u20AC");
  dialog.comboEncryption.Select(2);
  dialog.buttonOk.Click();
  EXPECT_FALSE(IsWindowVisible(dialog.Handle()));
  // The password is stored as binary data, the DPAPI output, rather than as text.
  EXPECT_EQ(registry_.ValueKind(kProgramKey, L"SMTPPassword"), RegValueKind::Binary) << "never in the clear";
  EXPECT_EQ(registry_.ReadText(kProgramKey, L"SMTPPort"), L"587");
  EXPECT_EQ(Stored(), (MailSettings{.internalServer = false,
                                    .server = L"mail.example.org",
                                    .port = L"587",
                                    .user = L"m\u00FCller",
                                    .password = L"Gel\u00E4nde\u20AC",
                                    .encryption = 2}));

  // The stored state after OK is the baseline for the cancel cases below.
  const MailSettings before = Stored();
  dialog.Show();
  dialog.editServer.SetText(L"anders.example.org");
  dialog.fieldPort.SetValue(L"");
  dialog.checkInternalServer.SetChecked(true);
  // Abbrechen after three changed fields leaves every stored value as it was.
  dialog.buttonCancel.Click();
  EXPECT_FALSE(IsWindowVisible(dialog.Handle()));
  EXPECT_EQ(Stored(), before);

  dialog.Show();
  dialog.editServer.SetText(L"anders.example.org");
  // WM_CLOSE, as the title bar's close button sends it, takes the cancel path.
  SendMessageW(dialog.Handle(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindowVisible(dialog.Handle()));
  EXPECT_EQ(Stored(), before) << "closing is cancelling";

  dialog.Show();
  dialog.fieldPort.SetValue(L"");
  dialog.buttonOk.Click();
  EXPECT_EQ(registry_.ReadText(kProgramKey, L"SMTPPort"), L"") << "an empty port is stored empty";

  // What could not be stored keeps the dialog open, with the user's fields.
  dialog.Show();
  dialog.editServer.SetText(L"abgelehnt.example.org");
  // FailWritesAfter(0) makes the next registry write fail. The dialog then stays visible with the
  // typed server, and -1 switches the failures off again.
  registry_.FailWritesAfter(0);
  dialog.buttonOk.Click();
  EXPECT_TRUE(IsWindowVisible(dialog.Handle()));
  EXPECT_EQ(dialog.editServer.Text(), L"abgelehnt.example.org");
  registry_.FailWritesAfter(-1);
  dialog.Cancel();
}

TEST_F(MainProgramMailServerTest, EnterStoresAndEscapeCancelsThroughTheProgramsOwnLoop) {
  Start();
  FormReport& dialog = Dialog();
  // Keys as they come from the queue, taken off it by the program's message processing.
  const auto press = [&](HWND target, WPARAM key) {
    // PostMessageW queues the key so it passes through the program's own loop and its dialog key
    // handling. A SendMessageW straight to the edit would bypass that loop.
    PostMessageW(target, WM_KEYDOWN, key, 0);
    PumpMessages();
  };
  dialog.Show();
  dialog.editServer.SetText(L"nicht.example.org");
  // Escape hides the dialog without writing SMTPServer.
  press(dialog.editServer.Handle(), VK_ESCAPE);
  EXPECT_FALSE(IsWindowVisible(dialog.Handle()));
  EXPECT_FALSE(registry_.ValueExists(kProgramKey, L"SMTPServer"));

  dialog.Show();
  dialog.editServer.SetText(L"mail.example.org");
  press(dialog.editServer.Handle(), VK_RETURN);
  EXPECT_FALSE(IsWindowVisible(dialog.Handle()));
  EXPECT_EQ(registry_.ReadText(kProgramKey, L"SMTPServer"), L"mail.example.org");

  // Closed, the dialog no longer takes the keys.
  dialog.editServer.SetText(L"versteckt.example.org");
  // The dialog is hidden now, so Enter typed into it must not store anything.
  press(dialog.editServer.Handle(), VK_RETURN);
  EXPECT_EQ(registry_.ReadText(kProgramKey, L"SMTPServer"), L"mail.example.org");
}

TEST_F(MainProgramMailServerTest, ThePortFieldTakesOnlyDigits) {
  Start();
  FormReport& dialog = Dialog();
  dialog.Show();
  const HWND port = dialog.fieldPort.EditHandle();
  dialog.fieldPort.SetValue(L"");
  // The characters are typed one by one. 4, 6 and 5 are kept, while the letter, the space, the
  // minus and the comma are refused. The backspace then removes the 5 and 7 is added, which gives
  // "467".
  for (const wchar_t c : std::wstring(L"4a6 -,5\b7")) SendMessageW(port, WM_CHAR, c, 0);
  EXPECT_EQ(dialog.fieldPort.Value(), L"467");

  // Pasting, through Control+V or the context menu, takes only integers.
  BYTE keys[256] = {};
  ASSERT_TRUE(GetKeyboardState(keys));
  BYTE withControl[256];
  std::memcpy(withControl, keys, sizeof(keys));
  // This copy of the keyboard state marks Control as down with the high bit, so the edit sees
  // Control held while the characters are sent.
  withControl[VK_CONTROL] = 0x80;
  struct Case {
    const wchar_t* clipboard;
    bool controlV;
    const wchar_t* after;
  };
  // Clipboard text made only of digits is pasted whole. Text with any other character is refused
  // entirely, and the emptied field stays empty.
  for (const Case c : {Case{L"8080", true, L"8080"}, Case{L"80a", true, L""}, Case{L"465", false, L"465"},
                       Case{L"x1", false, L""}, Case{L"1", true, L"1"}}) {
    dialog.fieldPort.SetValue(L"");
    PutOnClipboard(dialog.Handle(), c.clipboard);
    if (c.controlV) {
      SetKeyboardState(withControl);
      // 0x16 is the character that Control+V produces, and the field handles it as a paste.
      SendMessageW(port, WM_CHAR, 0x16, 0);
      SendMessageW(port, WM_CHAR, L'9', 0);  // a digit with Control held is not typed
      // The real keyboard state is restored at once, so later input is not seen with Control held.
      SetKeyboardState(keys);
    } else {
      // WM_PASTE is what the edit's context menu sends.
      SendMessageW(port, WM_PASTE, 0, 0);
    }
    EXPECT_EQ(dialog.fieldPort.Value(), c.after) << c.clipboard;
  }
  dialog.Cancel();
}

TEST_F(MainProgramMailServerTest, TheLanguageLoadTranslatesTheDialogExceptThePort) {
  // The stored language makes start-up load English.
  RegValues(registry_, kProgramKey).SetText(kLanguageValue, L"english");
  Start();
  FormReport& dialog = Dialog();
  EXPECT_EQ(dialog.checkInternalServer.Text(), L"Use internal mail server");
  EXPECT_EQ(dialog.checkInternalServer.Hint(), L"Specifies whether the internal mail server is to be used.");
  EXPECT_EQ(dialog.labelServer.Text(), L"SMTP server");
  // The port label keeps its German text in English too.
  EXPECT_EQ(dialog.labelPort.Text(), L"SMTP-Port");
  EXPECT_EQ(dialog.labelEncryption.Text(), L"Encryption");
  EXPECT_EQ(dialog.comboEncryption.ItemText(0), L"none");
  EXPECT_EQ(dialog.comboEncryption.ItemText(3), L"TLS1.2");
  EXPECT_EQ(dialog.buttonCancel.Text(), L"Cancel");
}

}  // namespace
}  // namespace mv::test

// Shows the mail server dialog, so that a person can look at it
// (scripts/screenshots takes the pictures).
//
// mail_server_gallery.exe <seconds> <scene> [language]: the program ends
// itself after that many seconds. Scenes: "fresh" (nothing stored yet),
// "own" (an own server with user, password and TLS 1.2). The language is
// "deutsch" unless given. Once the scene is painted it prints
// "ready <left> <top> <width> <height>" (screen pixels).

#include <windows.h>

#include "app/fs/stored_password_win.h"
#include "app/shell/mail_settings.h"
#include "app/shell/ui/form_report.h"
#include "common/language_files_win.h"
#include "common/program_folder_win.h"
#include "tests/support/memory_registry.h"
#include "tests/ui_gallery/gallery_scene.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  const mv::gallery::SceneArgs args = mv::gallery::ParseSceneArgs(commandLine);
  mv::test::MemoryRegistry registry;
  mv::DpapiPasswordProtection protection;
  mv::ProfileLanguageFiles files(mv::ProgramFolder() + L"..\\bin\\");
  if (args.scene == L"own") {
    mv::SaveMailSettings(registry, protection,
                         mv::MailSettings{.internalServer = false,
                                          .server = L"smtp.example.org",
                                          .port = L"587",
                                          .user = L"berichte@example.org",
                                          .password = L"geheim",
                                          .encryption = 3});
  } else if (args.scene != L"fresh") {
    return 2;
  }
  mv::FormReport dialog(registry, protection);
  if (!dialog.Create(nullptr)) return 1;
  dialog.Translate(files, args.language);
  dialog.Show();
  return mv::gallery::RunScene(dialog.Handle(), args.seconds);
}

// Shows the start question dialogs as the scheduler shows them, so that a
// person can look at them (scripts/screenshots takes the pictures).
//
// start_question_gallery.exe <seconds> <scene> [language]: the program ends
// itself after that many seconds. Scenes: "confirm" (before an automatic
// start, "later" chosen and the box ticked), "recover" (a missed start). The
// language is "deutsch" unless given. Once the scene is painted it prints
// "ready <left> <top> <width> <height>" (screen pixels).

#include <windows.h>

#include <string>

#include "app/automation/ui/start_question_form.h"
#include "common/language_files_win.h"
#include "common/program_folder_win.h"
#include "tests/support/memory_registry.h"
#include "tests/ui_gallery/gallery_scene.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  const mv::gallery::SceneArgs args = mv::gallery::ParseSceneArgs(commandLine);
  mv::test::MemoryRegistry registry;
  mv::ProfileLanguageFiles files(mv::ProgramFolder() + L"..\\bin\\");
  mv::LangStrings strings;
  if (!mv::InitLanguage(args.language, registry, files, strings)) return 1;

  mv::FormConfirm confirm;
  mv::FormRecover recover;
  mv::StartQuestionForm* shown = nullptr;
  std::wstring ending;
  if (args.scene == L"confirm") {
    shown = &confirm;
    ending = strings.Str(mv::Msg::HasReachedSyncTime);
  } else if (args.scene == L"recover") {
    shown = &recover;
    ending = strings.Str(mv::Msg::CouldNotBeRunAtLastTime);
  } else {
    return 2;
  }
  if (!shown->Create(nullptr)) return 1;
  shown->Translate(files, args.language);
  shown->labelJob.SetText(strings.Str(mv::Msg::JobQuote) + L"Fotos sichern" + ending);
  if (args.scene == L"confirm") {
    SendMessageW(shown->radioLater.Handle(), BM_CLICK, 0, 0);
    shown->comboLater.Select(2);
    shown->checkNoShow.SetChecked(true);
  }
  shown->CenterOnScreen();
  SetWindowPos(shown->Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  return mv::gallery::RunScene(shown->Handle(), args.seconds);
}

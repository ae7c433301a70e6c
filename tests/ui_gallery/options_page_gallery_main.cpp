// Shows the options page in the main program, one tab at a time, so that a
// person can look at it (scripts/screenshots takes the pictures). The
// options live in an in-memory registry.
//
// options_page_gallery.exe <seconds> <tab> [language]: the program ends
// itself after that many seconds; <tab> is 0 to 5; the language file is
// "deutsch" unless one is named. Once the page is painted it prints
// "ready <left> <top> <width> <height>" (screen pixels of the main window).

#include <windows.h>

#include <string>

#include "app/shell/ui/main_program_win.h"
#include "tests/support/memory_registry.h"
#include "tests/ui_gallery/gallery_program.h"
#include "tests/ui_gallery/gallery_scene.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  const mv::gallery::SceneArgs args = mv::gallery::ParseSceneArgs(commandLine);

  mv::test::MemoryRegistry registry;
  registry.WriteText(mv::kProgramKey, mv::kLanguageValue, args.language);
  registry.WriteText(mv::kProgramKey, L"ReportsDir", L"C:\\Users\\Anna\\Documents\\Mirrovantica\\Reports\\");
  registry.WriteDword(mv::kProgramKey, L"VerificationMethod", 3);
  registry.WriteDword(mv::kProgramKey, L"ReportsCount", 100);
  mv::gallery::GalleryProgram gallery(registry, L"options_page_gallery.exe");
  if (!gallery.Start()) return 1;
  mv::MainProgram& program = gallery.Program();
  program.Window().ShowPage(mv::PageId::Options);
  program.OptionsPanel().ShowTab(args.scene.empty() ? 0 : std::stoi(args.scene));
  return mv::gallery::RunScene(program.Window().Handle(), args.seconds);
}

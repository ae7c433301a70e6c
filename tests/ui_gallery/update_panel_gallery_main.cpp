// Shows the update panel in the main program after its request went to a
// server that cannot be reached, so that a person can look at the panel
// (scripts/screenshots takes the picture). The settings live in an
// in-memory registry.
//
// update_panel_gallery.exe <seconds> [scene [language]]: the program ends
// itself after that many seconds; the language file is "deutsch" unless one
// is named. Once the answer is shown and painted it prints
// "ready <left> <top> <width> <height>" (screen pixels of the main window).

#include <windows.h>

#include "app/shell/ui/main_program_win.h"
#include "app/shell/ui/program_update.h"
#include "app/shell/update_server.h"
#include "tests/support/memory_registry.h"
#include "tests/ui_gallery/gallery_program.h"
#include "tests/ui_gallery/gallery_scene.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  const mv::gallery::SceneArgs args = mv::gallery::ParseSceneArgs(commandLine);

  mv::test::MemoryRegistry registry;
  registry.WriteText(mv::kProgramKey, mv::kLanguageValue, args.language);
  // Nothing listens on port 1 of this machine.
  registry.WriteText(mv::kProgramKey, mv::kUpdateServerValue, L"localhost:1");
  mv::gallery::GalleryProgram gallery(registry, L"update_panel_gallery.exe");
  if (!gallery.Start()) return 1;
  mv::MainProgram& program = gallery.Program();
  mv::Win32Clock clock;
  mv::ShellExecuteOpener shell;
  mv::MessageBoxUpdatePrompts prompts(program.Window().Handle());
  mv::ProgramUpdate update(program, {registry, clock, shell, prompts, L"5.300", mv::gallery::GalleryDataDir()});
  if (!update.Create()) return 1;
  update.ShowUpdatePanel();
  const ULONGLONG end = GetTickCount64() + 10000;
  while (update.State() == mv::UpdateState::Requesting && GetTickCount64() < end) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    Sleep(10);
  }
  return mv::gallery::RunScene(program.Window().Handle(), args.seconds);
}

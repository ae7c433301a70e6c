// Shows the job wizard in the main program on a sample job, one page at a
// time, so that a person can look at it (scripts/screenshots takes the
// pictures). The jobs live in an in-memory registry.
//
// wizard_gallery.exe <seconds> <page> [language]: the program ends itself
// after that many seconds; <page> is 1 to 7, or "new" for page 1 of a new
// job; the language file is "deutsch" unless one is named. Once the
// page is painted it prints "ready <left> <top> <width> <height>" (screen
// pixels of the main window).

#include <windows.h>

#include <string>

#include "app/jobs/job_store.h"
#include "app/shell/ui/main_program_win.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_job_hooks.h"
#include "tests/ui_gallery/gallery_program.h"
#include "tests/ui_gallery/gallery_scene.h"

namespace mv {
namespace {

JobDefinition SampleJob() {
  JobDefinition job;
  job.name = L"Fotos sichern";
  job.group = L"Privat";
  job.dir1 = L"C:\\Users\\Anna\\Pictures\\Fotos\\";
  job.dir2 = L"\\\\nas\\sicherung\\Anna\\Bilder\\";
  job.dirDown = true;
  job.delOthers = true;
  job.recycle = true;
  job.crc32 = true;
  job.includeFilters = {L"*.jpg", L"*.raw", L"*.mp4"};
  job.excludeFilters = {L"\\$Recycle.Bin\\*", L"\\Vorschau\\*"};
  job.filterOld = true;
  job.filterValue = 30;
  job.timeEnabled = true;
  job.time = L"18:30";
  job.lastAutomatisationTab = 0;
  job.actions = {
      {ActionTime::Before, ActionKind::ConnectDrive, L"N: (\\\\nas\\sicherung)", L"anna", L"", L""},
      {ActionTime::After, ActionKind::MailReport, L"anna@example.org", L"Fotos gesichert", L"mirrovantica@example.org",
       L"ACTIVE"},
      {ActionTime::After, ActionKind::ShutDownWindows, L"", L"", L"", L""},
  };
  job.hotkey = true;
  job.hotkeyCombi = L"Strg+Alt+F";
  job.showReport = ReportDisplay::OnWarnings;
  return job;
}

}  // namespace
}  // namespace mv

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  const mv::gallery::SceneArgs args = mv::gallery::ParseSceneArgs(commandLine);

  mv::test::MemoryRegistry registry;
  mv::test::RecordingJobHooks storeHooks;
  mv::SaveJob(registry, storeHooks, mv::SampleJob(), std::nullopt, {});
  registry.WriteText(mv::kProgramKey, mv::kLanguageValue, args.language);
  mv::gallery::GalleryProgram gallery(registry, L"wizard_gallery.exe");
  if (!gallery.Start()) return 1;
  mv::MainProgram& program = gallery.Program();
  mv::ProgramWizard& wizard = program.Wizard();
  if (args.scene == L"new") {
    wizard.OpenForNew();
  } else {
    const int page = std::stoi(args.scene.empty() ? L"1" : args.scene);
    wizard.OpenForEdit(*mv::JobName::Make(L"Fotos sichern"));
    wizard.Wizard().ShowStep(page);
  }
  return mv::gallery::RunScene(program.Window().Handle(), args.seconds);
}

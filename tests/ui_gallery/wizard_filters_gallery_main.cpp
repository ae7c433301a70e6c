// Shows the job wizard's filter page with sample lists, its add menu and the
// filter dialog, so that a person can look at them (scripts/screenshots takes
// the pictures).
//
// wizard_filters_gallery.exe <seconds> <scene>: the program ends itself after
// that many seconds. Scenes: "include_menu" and "exclude_menu" (the tab with
// the add menu open under its button), "filter" (TFormFilter over the page).

#include <windows.h>

#include "app/jobs/ui/wizard_filters_page.h"
#include "tests/support/page_host_form_win.h"
#include "tests/support/scripted_wizard_prompts.h"
#include "tests/ui_gallery/gallery_scene.h"

namespace {

mv::JobDefinition SampleJob() {
  mv::JobDefinition job;
  job.dir1 = L"C:\\Users\\Anna\\Documents\\";
  job.dir2 = L"\\\\nas\\sicherung\\Anna\\";
  job.includeFilters = {L"*.docx", L"*.xlsx", L"\\Projekte\\*"};
  job.excludeFilters = {L"*.tmp", L"\\$Recycle.Bin\\*", L"\\pagefile.sys", L"\\Projekte\\Archiv\\*",
                        L"C:\\Users\\Anna\\AppData\\Local\\Temp\\*"};
  job.filterOld = true;
  job.filterValue = 30;
  return job;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  const mv::gallery::SceneArgs args = mv::gallery::ParseSceneArgs(commandLine);
  mv::ScriptedWizardPrompts prompts;
  const mv::LangStrings strings;
  mv::WizardContext context{prompts, strings, {}, {}, {}, {}};
  mv::test::PageHostForm host(mv::kWizardPageSize, mv::kWizardPageSize);
  if (!host.Create(L"Mirrovantica")) return 1;
  host.CenterOnScreen();
  mv::WizardFiltersPage page(context);
  if (!page.Create(host.Handle())) return 1;
  page.Load(SampleJob());
  page.OnEnter(SampleJob());
  page.Show();
  host.Show();

  if (args.scene == L"exclude_menu") {
    page.ShowFilterTab(1);
  } else if (args.scene == L"filter") {
    mv::FormFilter& dialog = page.FilterDialog();
    dialog.CenterOnScreen();
    SetWindowPos(dialog.Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    dialog.editFilter.SetText(L"\\Projekte\\*.bak");
  } else if (args.scene != L"include_menu") {
    return 2;
  }
  UpdateWindow(host.Handle());
  mv::gallery::StartSceneTimers(host.Handle(), args.seconds);
  if (args.scene == L"include_menu") page.buttonAddInclude.Click();
  if (args.scene == L"exclude_menu") page.buttonAddExclude.Click();
  return mv::gallery::RunSceneLoop();
}

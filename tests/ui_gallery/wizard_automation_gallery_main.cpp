// Shows page 5 of the job wizard (automation) with a sample job, one panel
// open per scene, and the dialog that waits for a USB device, so that a
// person can look at them (scripts/screenshots takes the pictures).
//
// wizard_automation_gallery.exe <seconds> <scene> [language]: the program
// ends itself after that many seconds. Scenes: "time", "changes", "system",
// "limit", "months" (the limit panel with the days of the month and a
// window end marked as wrong), "condition", "usb" (FormUsb over the system
// panel). The language is "deutsch" unless given. Once the scene is painted
// it prints "ready <left> <top> <width> <height>" (screen pixels).

#include <windows.h>

#include <string>

#include "app/jobs/ui/wizard_automation_page.h"
#include "common/language_files_win.h"
#include "common/program_folder_win.h"
#include "tests/support/memory_registry.h"
#include "tests/support/page_host_form_win.h"
#include "tests/support/scripted_wizard_prompts.h"
#include "tests/ui_gallery/gallery_scene.h"

namespace mv {
namespace {

JobDefinition SampleJob() {
  JobDefinition job;
  job.dir1 = L"C:\\Users\\Anna\\Pictures\\Fotos\\";
  job.dir2 = L"\\\\nas\\sicherung\\Anna\\Bilder\\";
  job.timeEnabled = true;
  job.intervall = 30;
  job.dwCheckDir1 = true;
  job.dwCheckPauseEnabled = true;
  job.usbEnabled = true;
  job.usbName = L"SanDisk Cruzer Blade USB Device";
  job.mappingEnabled = true;
  job.mappingName = L"E:";
  job.weekdays = {true, true, true, true, true, false, false};
  job.monthDays[0] = true;
  job.monthDays[14] = true;
  job.betweenEnabled = true;
  job.startTime = L"08:00";
  job.endTime = L"20:00";
  job.condition = true;
  job.conditionType = RunCondition::PathExists;
  job.conditionPath = L"\\\\nas\\sicherung\\online.flag";
  return job;
}

}  // namespace
}  // namespace mv

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  const mv::gallery::SceneArgs args = mv::gallery::ParseSceneArgs(commandLine);
  const std::wstring& scene = args.scene;
  const std::wstring& language = args.language;

  mv::test::MemoryRegistry registry;
  mv::ProfileLanguageFiles files(mv::ProgramFolder() + L"..\\bin\\");
  mv::LangStrings strings;
  if (!mv::InitLanguage(language, registry, files, strings)) return 1;
  mv::ScriptedWizardPrompts prompts;
  mv::WizardContext context{prompts, strings, [&](mv::Form& dialog) { dialog.Translate(files, language); }, {}, {}, {}};

  mv::test::PageHostForm host({760, 520}, {760, 520});
  if (!host.Create(L"Mirrovantica")) return 1;
  mv::WizardAutomationPage page(context);
  if (!page.Create(host.Handle())) return 1;
  page.Translate(files, language);
  mv::JobDefinition job = mv::SampleJob();
  if (scene == L"months") {
    job.dayRestriction = mv::DayRestriction::MonthDays;
    job.endTime = L"25:00";
  }
  page.Load(job);
  page.OnEnter(job);
  host.CenterOnScreen();
  page.Show();
  host.Show();
  HWND shown = host.Handle();

  using mv::AutomationPanel;
  if (scene == L"time") {
    page.OpenPanel(AutomationPanel::Time);
  } else if (scene == L"changes") {
    page.OpenPanel(AutomationPanel::Changes);
  } else if (scene == L"system" || scene == L"usb") {
    page.OpenPanel(AutomationPanel::System);
  } else if (scene == L"limit") {
    page.OpenPanel(AutomationPanel::Limit);
  } else if (scene == L"months") {
    page.CheckBeforeSave();
  } else if (scene == L"condition") {
    page.OpenPanel(AutomationPanel::Condition);
  } else {
    return 2;
  }
  if (scene == L"usb") {
    mv::FormUsb& dialog = page.UsbDialog();
    if (!dialog.Create(L"Mirrovantica", host.Handle())) return 1;
    context.translate(dialog);
    dialog.CenterOnScreen();
    SetWindowPos(dialog.Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    shown = dialog.Handle();
  }
  return mv::gallery::RunScene(shown, args.seconds);
}

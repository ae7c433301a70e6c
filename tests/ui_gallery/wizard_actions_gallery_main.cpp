// Shows page 6 of the job wizard (the action list) with sample actions, its
// "Hinzufügen ▼" menu and each panel of the action editor, so that a person
// can look at them (scripts/screenshots takes the pictures).
//
// wizard_actions_gallery.exe <seconds> <scene>: the program ends itself after
// that many seconds. Scenes: "page"; "menu_before" and "menu_after" (the menu
// with one submenu open); "file", "pause", "message", "report", "job",
// "process", "network", "disconnect", "drive" (the editor's panels, filled
// with sample values); "refused" (the network panel after a refused drive
// letter). Once the scene is painted it prints
// "ready <left> <top> <width> <height>" (screen pixels).

#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/jobs/ui/wizard_actions_page.h"
#include "tests/support/action_rows.h"
#include "tests/support/gallery_win.h"
#include "tests/support/key_press_win.h"
#include "tests/support/page_host_form_win.h"
#include "tests/support/scripted_wizard_prompts.h"
#include "tests/ui_gallery/gallery_scene.h"

namespace mv {
namespace {

HWND g_shown = nullptr;
std::function<void()> g_prepare;
// Thread timers get their ids from the system.
UINT_PTR g_prepareTimer = 0;
UINT_PTR g_readyTimer = 0;
UINT_PTR g_endTimer = 0;

void CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  if (id == g_prepareTimer && g_prepare) g_prepare();
  if (id == g_readyTimer) {
    RECT r{};
    GetWindowRect(g_shown, &r);
    // A menu stands outside the window: the picture takes the menu's area too.
    if (const HWND menu = FindWindowW(L"#32768", nullptr); menu && IsWindowVisible(menu)) {
      for (HWND m = menu; m; m = FindWindowExW(nullptr, m, L"#32768", nullptr)) {
        RECT part{};
        GetWindowRect(m, &part);
        UnionRect(&r, &r, &part);
      }
    }
    std::printf("ready %ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
    std::fflush(stdout);
  }
  if (id == g_endTimer) {
    EndMenu();
    PostQuitMessage(0);
  }
}

JobDefinition SampleJob(const LangStrings& strings) {
  JobDefinition job;
  using K = ActionKind;
  constexpr auto kBefore = ActionTime::Before;
  constexpr auto kAfter = ActionTime::After;
  job.actions = {
      test::ActionRow(kBefore, K::EndProcess, L"outlook.exe"),
      test::ActionRow(kBefore, K::ConnectDrive, L"Z: (\\\\nas\\sicherung)", L"anna"),
      test::ActionRow(kBefore, K::ShowMessage, L"Bitte die externe Festplatte anschlie\u00DFen.", L"CANCEL"),
      test::ActionRow(kAfter, K::Pause, L"30 " + strings.Str(Msg::SecondsUnit)),
      test::ActionRow(kAfter, K::RunProgramAndWait, L"C:\\Tools\\pruefen.exe", L"/bericht"),
      test::ActionRow(kAfter, K::MailReport, L"anna@example.org", L"Sicherung"),
      test::ActionRow(kAfter, K::DisconnectDrive, L"Z:"),
      test::ActionRow(kAfter, K::SafelyRemoveDrive, L"F:"),
      test::ActionRow(kAfter, K::ShutDownWindows),
  };
  job.executeActions = true;
  return job;
}

// Opens one of the open menu's submenus by the keyboard, as the user would.
void OpenSubmenu(int downs) {
  std::vector<WORD> keys(static_cast<std::size_t>(downs), VK_DOWN);
  keys.push_back(VK_RIGHT);
  test::PressKeys(keys);
}

struct EditorScene {
  const wchar_t* name;
  const wchar_t* command;
  std::function<void(FormActions&)> fill;
};

const EditorScene kEditorScenes[] = {
    {L"file", L"Wiz6MenuBeforeRunFile",
     [](FormActions& e) {
       e.editFile.SetText(L"C:\\Tools\\vorbereiten.exe");
       e.editParams.SetText(L"/still");
       e.checkWait.SetChecked(true);
     }},
    {L"pause", L"Wiz6MenuAfterPause", [](FormActions&) {}},
    {L"message", L"Wiz6MenuBeforeMessage",
     [](FormActions& e) { e.editMessage.SetText(L"Bitte die externe Festplatte anschlie\u00DFen."); }},
    {L"report", L"Wiz6MenuAfterMailReport",
     [](FormActions& e) {
       e.editRecipient.SetText(L"anna@example.org");
       e.editSubject.SetText(L"Sicherung");
       e.checkOnlyErrors.SetChecked(true);
     }},
    {L"job", L"Wiz6MenuAfterRunJob", [](FormActions& e) { e.comboJob.Select(1); }},
    {L"process", L"Wiz6MenuBeforeEndProcess", [](FormActions& e) { e.editProcess.SetText(L"outlook.exe"); }},
    {L"network", L"Wiz6MenuBeforeConnectDrive",
     [](FormActions& e) {
       e.editLetter.SetText(L"Z");
       e.editPath.SetText(L"\\\\nas\\sicherung");
       e.editUser.SetText(L"anna");
       e.editPassword.SetText(L"geheim");
     }},
    {L"disconnect", L"Wiz6MenuAfterDisconnectDrive", [](FormActions& e) { e.editLetter.SetText(L"Z"); }},
    {L"drive", L"Wiz6MenuAfterSafelyRemove", [](FormActions& e) { e.comboDrive.Select(5); }},
    {L"refused", L"Wiz6MenuBeforeConnectDrive",
     [](FormActions& e) {
       e.editLetter.SetText(L"1");
       e.editPath.SetText(L"\\\\nas\\sicherung");
       e.buttonOk.Click();
     }},
};

}  // namespace
}  // namespace mv

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  const auto [seconds, scene, language] = mv::gallery::ParseSceneArgs(commandLine);

  const mv::LangStrings strings = mv::test::GermanStrings();
  mv::ScriptedWizardPrompts prompts;
  mv::WizardContext context{
      prompts, strings, {}, [] { return std::vector<std::wstring>{L"Fotos sichern", L"Musik", L"Angebote"}; }, {}, {}};
  mv::test::PageHostForm host({760, 520}, {640, 480});
  if (!host.Create(L"Mirrovantica")) return 1;
  mv::WizardActionsPage page(context);
  if (!page.Create(host.Handle())) return 1;
  page.Load(mv::SampleJob(strings));
  page.listActions.Select(2);
  page.Show();
  host.CenterOnScreen();
  host.Show();
  UpdateWindow(host.Handle());
  mv::g_shown = host.Handle();

  if (seconds > 0) mv::g_endTimer = SetTimer(nullptr, 0, static_cast<UINT>(seconds * 1000), &mv::OnTimer);
  mv::g_prepareTimer = SetTimer(nullptr, 0, 200, &mv::OnTimer);
  mv::g_readyTimer = SetTimer(nullptr, 0, 700, &mv::OnTimer);
  if (scene == L"menu_before" || scene == L"menu_after") {
    mv::g_prepare = [downs = scene == L"menu_before" ? 1 : 2] { mv::OpenSubmenu(downs); };
    RECT button{};
    GetWindowRect(page.buttonAdd.Handle(), &button);
    page.AddActionMenu().ShowAt(page.Handle(), {button.left, button.bottom});
  } else if (scene != L"page") {
    const mv::EditorScene* chosen = nullptr;
    for (const mv::EditorScene& s : mv::kEditorScenes) {
      if (scene == s.name) chosen = &s;
    }
    if (!chosen) return 2;
    mv::FormActions& editor = page.Editor();
    mv::g_shown = editor.Handle();
    mv::g_prepare = [&editor, chosen] { chosen->fill(editor); };
    page.AddActionMenu().Find(chosen->command)->onClick();
  }
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}

// Shows the run's screens in the main window, filled as a run fills them, so
// that a person can look at them (scripts/screenshots takes the pictures).
//
// run_screens_gallery.exe <seconds> <scene>: the program ends itself after
// that many seconds. Scenes: "progress" (the progress panel mid-run),
// "preview" (the preview with entries in all three lists), "preview_menu"
// (the preview's context menu open), "request_2c" and "request_5" (the
// conflict dialog). Once the scene is painted it prints
// "ready <left> <top> <width> <height>" (screen pixels) on stdout.

#include <windows.h>

#include <cstdio>
#include <string>

#include "app/shell/ui/main_window_run_screen.h"
#include "app/shell/shell_opener_win.h"
#include "common/registry_win.h"
#include "tests/support/gallery_win.h"
#include "tests/ui_gallery/gallery_scene.h"

namespace mv {
namespace {

// Fixed ids are enough because both timers belong to the main window; OnTimer tells them apart by
// id.
constexpr UINT_PTR kReadyTimer = 1;
constexpr UINT_PTR kEndTimer = 2;

// The window whose rectangle the ready line reports: the main window, or the conflict dialog in
// the request scenes.
HWND g_shown = nullptr;

void PrintReady(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  std::printf("ready %ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
  std::fflush(stdout);
}

// Runs inside a menu's own message loop as well as in ours.
void CALLBACK OnTimer(HWND window, UINT, UINT_PTR id, DWORD) {
  // Killing the timer on its first call makes each timer fire only once.
  KillTimer(window, id);
  if (id == kReadyTimer) PrintReady(g_shown);
  // EndMenu closes the preview menu if it is open, so the menu's loop returns and the posted quit
  // reaches the loop in wWinMain.
  if (id == kEndTimer) {
    EndMenu();
    PostQuitMessage(0);
  }
}

// Fills the progress panel as a run would in the middle: item progress 62 of 100, total progress
// 1480 of 4210, and a remaining text built from a number and language string 271.
void ShowProgress(MainRunView& view, RunState& state, const LangStrings& strings) {
  view.ShowProgressPanel({.jobName = L"Fotos sichern",
                          .folder1 = L"C:\\Users\\Anna\\Pictures\\Fotos\\",
                          .folder2 = L"\\\\nas\\sicherung\\Anna\\Bilder\\Archiv\\2026\\Fotos vom Handy\\",
                          .dirDown = true,
                          .dirUp = true});
  view.SetPauseEnabled(true);
  view.SetActionText(strings.Str(26));
  view.SetItemProgress(62, 100);
  view.SetTotalProgress(1480, 4210);
  view.SetRemainingText(L"2.730 " + strings.Str(271));
  view.SetTransferRateText(L"48,2 MB/s");
  // The power action is set in the shared RunState before RefreshPowerPanels, which reads it.
  state.SelectedPowerAction = PowerAction::ShutDown;
  view.Progress().RefreshPowerPanels();
}

// Builds one folder to create, five files to copy, one file to delete and one folder to remove, so
// that every preview list has entries.
PreviewLists SampleLists() {
  PreviewLists lists;
  lists.AddFolderToCreate(L"E:\\Sicherung\\Fotos\\Urlaub 2026\\", L"C:\\Fotos\\Urlaub 2026\\", 2);
  const wchar_t* newFiles[] = {L"Urlaub 2026\\Strand.jpg", L"Urlaub 2026\\Hafen.jpg", L"Urlaub 2026\\Berge.jpg"};
  for (const wchar_t* name : newFiles) {
    // The three new files share their folder prefixes, and only the file name differs between
    // them.
    lists.AddFileToCopy(std::wstring(L"E:\\Sicherung\\Fotos\\") + name, std::wstring(L"C:\\Fotos\\") + name, 2, false,
                        L"", L"14.08.2026 18:22, 3.412 KB");
  }
  lists.AddFileToCopy(L"E:\\Sicherung\\Fotos\\Liste.xlsx", L"C:\\Fotos\\Liste.xlsx", 2, true,
                      L"02.03.2026 09:15, 18 KB", L"11.09.2026 20:03, 21 KB");
  lists.AddFileToCopy(L"C:\\Fotos\\Notizen.txt", L"E:\\Sicherung\\Fotos\\Notizen.txt", 1, true,
                      L"01.09.2026 07:40, 1 KB", L"12.09.2026 08:00, 2 KB");
  lists.AddFileToDelete(L"E:\\Sicherung\\Fotos\\Alt\\Scan 001.tif", 2, L"05.05.2019 11:11, 24.576 KB");
  lists.AddFolderToRemove(L"E:\\Sicherung\\Fotos\\Alt\\", 2);
  return lists;
}

}  // namespace
}  // namespace mv

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  // The structured binding copies the three parsed fields.
  const auto [seconds, scene, language] = mv::gallery::ParseSceneArgs(commandLine);

  mv::Win32Registry registry;
  mv::RunState runState;
  // CurrentJob is set before the window is built; the preview scenes read their job name from it.
  runState.CurrentJob = L"Fotos sichern";
  mv::TProgramOptions options;
  const mv::LangStrings strings = mv::test::GermanStrings();
  mv::ShellExecuteOpener shell;
  mv::MainWindow window({registry, runState, options, strings, shell, L""}, {});
  if (!window.Create()) return 1;
  // Builds the run screen on the created main window; its view is what each scene fills.
  mv::MainWindowRunScreen screen(window, runState, strings);
  if (!screen.Create()) return 1;
  window.SetVersionText(L"Version 1.0.0");
  window.ShowMainWindow();
  mv::MainRunView& view = screen.View();
  mv::g_shown = window.Handle();
  mv::PreviewLists lists = mv::SampleLists();

  if (scene == L"progress") {
    mv::ShowProgress(view, runState, strings);
  } else if (scene == L"preview" || scene == L"preview_menu") {
    mv::ProgressPanelSetup setup;
    setup.jobName = runState.CurrentJob;
    view.ShowProgressPanel(setup);
    view.ShowPreview(lists);
    // Selects the row at index 2, the third row, of the New list.
    view.Preview().ListOf(mv::PreviewList::New).SetRowSelected(2, true);
  } else if (scene == L"request_2c" || scene == L"request_5") {
    mv::ShowProgress(view, runState, strings);
    // request_2c passes NotRecorded and a second number. request_5 passes ChangedSinceDeletion and
    // -1.0 in place of that number.
    const bool both = scene == L"request_2c";
    mv::RequestForm& request = view.Request();
    request.Fill({both ? mv::ConflictKind::NotRecorded : mv::ConflictKind::ChangedSinceDeletion,
                  L"C:\\Users\\Anna\\Documents\\Projekte\\Kunden\\Stadtwerke Nord\\Angebot 2026.docx",
                  L"\\\\nas\\sicherung\\Anna\\Documents\\Projekte\\Kunden\\Stadtwerke Nord\\Angebot 2026.docx",
                  46276.5, both ? 46277.75 : -1.0});
    // Centers the dialog, makes it topmost and shows it without moving or resizing it. g_shown
    // then points the ready line at the dialog.
    request.CenterOnScreen();
    SetWindowPos(request.Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    mv::g_shown = request.Handle();
  } else {
    // An unknown scene ends with 2 before any timer starts.
    return 2;
  }
  // Paints the window before the timers start, so the ready report after 500 ms sees a drawn
  // window.
  UpdateWindow(window.Handle());
  // The end timer exists only for a positive number of seconds; for example, 3 seconds gives 3000
  // ms.
  if (seconds > 0) SetTimer(window.Handle(), mv::kEndTimer, static_cast<UINT>(seconds * 1000), &mv::OnTimer);
  SetTimer(window.Handle(), mv::kReadyTimer, 500, &mv::OnTimer);
  if (scene == L"preview_menu") {
    RECT list{};
    GetWindowRect(view.Preview().ListOf(mv::PreviewList::New).Handle(), &list);
    // The menu opens after both timers exist, because its own loop runs them until EndMenu closes
    // it. The point is 240 pixels right of and 70 pixels below the list's top-left corner.
    view.Preview().ShowContextMenu({list.left + 240, list.top + 70});
  }
  // With no end timer, the loop keeps running until a quit message arrives from somewhere else.
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}

// Shows the job list page in the main window, filled with sample jobs, and
// its dialogs, so that a person can look at them (scripts/screenshots takes
// the pictures). The jobs live in an in-memory registry.
//
// job_list_gallery.exe <seconds> <scene>: the program ends itself after that
// many seconds. Scenes: "list" (two groups, one collapsed, the mouse over an
// entry), "info" (the job information panel), "menu" (the context menu
// open), "groups" (TFormGroups), "inactive" (TFormInactive).

#include <windows.h>

#include <string>

#include "app/jobs/job_values.h"
#include "app/jobs/ui/job_list_page.h"
#include "app/shell/shell_opener_win.h"
#include "app/shell/ui/main_window_win.h"
#include "common/clock_win.h"
#include "common/reg_values.h"
#include "tests/support/gallery_win.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_job_hooks.h"
#include "tests/ui_gallery/gallery_scene.h"

namespace mv {
namespace {

// One sample job: it is written to the in-memory store, and its status is the text SampleHost
// reports for it.
struct SampleJob {
  const wchar_t* name;
  const wchar_t* group;
  const wchar_t* dir1;
  const wchar_t* dir2;
  bool down, up;
  int result;  // -1: none
  const wchar_t* status;
};

// Five jobs in two groups. The names must differ, because FillStore keys each job by its name and
// MinutesText takes the first match.
constexpr SampleJob kJobs[] = {
    {L"Fotos sichern", L"Privat", L"C:\\Users\\Anna\\Pictures\\Fotos", L"\\\\nas\\sicherung\\Anna\\Bilder", true, false,
     0, L"18:00 Uhr"},
    {L"Musik", L"Privat", L"C:\\Users\\Anna\\Music", L"E:\\Musik", true, false, -1, L"Manuell"},
    {L"Angebote", L"Arbeit",
     L"C:\\Users\\Anna\\Documents\\Projekte\\Kunden\\Stadtwerke Nord\\Angebote und Ausschreibungen 2026",
     L"\\\\server\\projekte\\Kunden\\Stadtwerke Nord\\Angebote und Ausschreibungen 2026\\Abgabe", true, true, 1,
     L"45 Min."},
    {L"Buchhaltung", L"Arbeit", L"D:\\Buchhaltung", L"\\\\server\\finanzen\\Buchhaltung", true, true, 2, L"Montag"},
    {L"Laptop abgleichen", L"Arbeit", L"C:\\Daten", L"F:\\Daten", false, true, 0, L"Inaktiv"},
};

// Status texts as the scheduler would give them.
class SampleHost final : public JobListHost {
 public:
  // Looks the job up in kJobs by its text instead of asking a scheduler.
  std::wstring MinutesText(const JobName& job) override {
    for (const SampleJob& sample : kJobs) {
      if (job.Text() == sample.name) return sample.status;
    }
    // A job that is not in kJobs gets an empty status.
    return L"";
  }
  // The other hooks do nothing, so commands a scene triggers start no run and open no editor.
  void BeginBatch(int) override {}
  void RunJob(const JobName&, PreviewType) override {}
  void SetJobTimerEnabled(bool) override {}
  void OpenEditorForNew() override {}
  void OpenEditorForEdit(const JobName&) override {}
  void OpenEditorForCopy(const JobName&) override {}
  void CreateDesktopLink(const JobName&) override {}
  void OpenReport(const std::wstring&) override {}
};

void FillStore(Registry& reg) {
  for (const SampleJob& sample : kJobs) {
    // The result of JobName::Make is dereferenced, so each sample name must be one it accepts.
    const RegValues job(reg, JobKeyPath(*JobName::Make(sample.name)));
    job.SetText(jv::Name, sample.name);
    job.SetText(jv::Group, sample.group);
    job.SetText(jv::Dir1, sample.dir1);
    job.SetText(jv::Dir2, sample.dir2);
    job.SetBool(jv::DirDown, sample.down);
    job.SetBool(jv::DirUp, sample.up);
    job.SetText(jv::Definition, L"02.12.2026 09:41:12");
    // A result of -1 writes no result, execution time or report path, so such a job is stored
    // without a run.
    if (sample.result >= 0) {
      job.SetInt(jv::Result, sample.result);
      job.SetText(jv::Execution, L"12.12.2026 18:00:04");
      job.SetText(jv::LastReport, L"C:\\Users\\Anna\\AppData\\Roaming\\KORVEX Software\\Mirrovantica\\r.srf");
    }
  }
  // Stores a value for the group "Privat" under the program key's "Groups" subkey, in the same
  // registry that the page reads.
  RegValues(reg, RegPath(kProgramKey, L"Groups")).SetBool(L"Privat", true);
}

// Moves the mouse over the entry, as the user would.
void HoverOver(JobListPage& page, const std::wstring& caption) {
  // Adds the height of each group header or entry row above the wanted entry, so y ends at that
  // entry's top. For example, with a first row top of 20, a group height of 30 and a row height of
  // 18, the second entry under the first group starts at 68, and the cursor goes to 77.
  const std::vector<JobListRow> rows = page.Model().Rows();
  int y = page.listJobs.FirstRowTopPx();
  for (const JobListRow& row : rows) {
    const bool group = row.kind == RowKind::Group;
    // Only entry rows are compared; group rows just add their height. If no entry matches, y ends
    // below the last row.
    if (!group && page.Model().Entries()[row.index].caption == caption) break;
    y += group ? page.listJobs.GroupHeightPx() : page.listJobs.RowHeightPx();
  }
  // The column at 60 pixels and half a row down are in the list's client coordinates, so
  // ClientToScreen converts them for SetCursorPos.
  POINT at{60, y + page.listJobs.RowHeightPx() / 2};
  ClientToScreen(page.listJobs.Handle(), &at);
  SetCursorPos(at.x, at.y);
}

// A summary as a run leaves it, in a folder of its own.
std::wstring SampleDataFolder() {
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  // If the folder already exists, CreateDirectoryW fails and the existing folder is used.
  const std::wstring folder = std::wstring(temp) + L"mv_job_list_gallery\\";
  CreateDirectoryW(folder.c_str(), nullptr);
  // Narrow bytes, written exactly as given, with CRLF line ends.
  const char summary[] =
      "Auftrag: Angebote\r\nZeitpunkt: 12.12.2026 18:00:04\r\nErgebnis: Synchronisation abgeschlossen\r\n\r\n"
      "Statistik:\r\n  Kopiervorg\xE4nge: 14\r\n  Dauer: 00:00:09\r\n\r\n"
      "Warnung: \"Angebot Rathaus.docx\" konnte nicht kopiert werden (Datei ist in Benutzung)\r\n";
  // CREATE_ALWAYS replaces a summary left by an earlier start.
  const HANDLE file = CreateFileW((folder + L"Angebote.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  // Subtracting one leaves out the array's terminating zero.
  WriteFile(file, summary, sizeof(summary) - 1, &written, nullptr);
  CloseHandle(file);
  return folder;
}

// Shows the dialog in front of the owner; returns its window.
HWND ShowDialog(ModalForm& dialog, HWND owner) {
  // Creates the dialog with the main window as owner, centers it, then makes it topmost and shows
  // it without moving or resizing it, so it stays in front for the picture.
  dialog.Create(L"Mirrovantica", owner);
  dialog.CenterOnScreen();
  SetWindowPos(dialog.Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  return dialog.Handle();
}

}  // namespace
}  // namespace mv

// Returns 1 when the window or page cannot be created and 2 for an unknown scene. Otherwise it
// returns the loop's exit code once the end timer quits.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  const mv::gallery::SceneArgs args = mv::gallery::ParseSceneArgs(commandLine);
  const std::wstring& scene = args.scene;

  mv::test::MemoryRegistry registry;
  mv::FillStore(registry);
  mv::RunState runState;
  mv::TProgramOptions options;
  const mv::LangStrings strings = mv::test::GermanStrings();
  mv::ShellExecuteOpener shell;
  mv::Win32Clock clock;
  mv::test::RecordingJobHooks storeHooks;
  mv::SampleHost host;
  mv::MainWindow window({registry, runState, options, strings, shell, L""}, {});
  if (!window.Create()) return 1;
  // The page is created inside the window's job list host. It is then attached and given its
  // layout before it is shown and reloaded.
  mv::JobListPage page({registry, storeHooks, strings, clock, host, mv::SampleDataFolder(), {}});
  if (!page.Create(window.PageHost(mv::PageId::JobList))) return 1;
  window.AttachPageContent(mv::PageId::JobList, &page);
  window.SetJobListLayout(&page);
  page.Show();
  // Reload reads the jobs that FillStore wrote into the registry.
  page.Reload();
  window.SetVersionText(L"Version 1.0.0");
  window.ShowMainWindow();
  // The main window by default; the dialog scenes replace it, so the ready line measures the
  // dialog.
  HWND shown = window.Handle();

  mv::FormGroups groups;
  mv::FormInactive inactive;
  if (scene == L"list") {
    // The result of Find is dereferenced, so the name must be one of kJobs. Refresh redraws the
    // list with the new selection.
    page.Model().SelectOnly(*page.Model().Find(L"Buchhaltung"));
    page.listJobs.Refresh();
    mv::HoverOver(page, L"Angebote");
  } else if (scene == L"info") {
    page.Model().SelectOnly(*page.Model().Find(L"Angebote"));
    page.Commands().ShowInformation();
  } else if (scene == L"groups") {
    shown = mv::ShowDialog(groups, window.Handle());
    groups.Fill({L"Arbeit", L"Privat"});
    groups.comboGroups.SetText(L"Kunden");
  } else if (scene == L"inactive") {
    shown = mv::ShowDialog(inactive, window.Handle());
    inactive.Reset(clock.Now());
  } else if (scene != L"menu") {
    return 2;
  }
  // Paints before the timers start, so the first ready report after 500 ms sees a drawn window.
  UpdateWindow(window.Handle());
  mv::gallery::StartSceneTimers(shown, args.seconds);
  // The menu opens only after StartSceneTimers, because its own loop blocks until it closes and
  // must run the timers. The end timer's EndMenu closes it.
  if (scene == L"menu") {
    page.Model().SelectOnly(*page.Model().Find(L"Angebote"));
    page.listJobs.Refresh();
    RECT list{};
    GetWindowRect(page.listJobs.Handle(), &list);
    page.PrepareContextMenu();
    // The point is 200 pixels right of and 90 pixels below the list's top-left corner, in screen
    // pixels.
    page.ContextMenu().ShowAt(page.Handle(), {list.left + 200, list.top + 90});
  }
  // In the menu scene, the quit posted inside the menu's loop is picked up here and ends the
  // program.
  return mv::gallery::RunSceneLoop();
}

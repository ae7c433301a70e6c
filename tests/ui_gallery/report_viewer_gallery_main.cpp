// Shows the report viewer's window with a realistic report, one page at a
// time, so that a person can look at it (scripts/screenshots takes the
// pictures).
//
// report_viewer_gallery.exe <seconds> <scene>: scenes "report", "files"
// (with a file selected), "warnings", "info", and "missing" (the report file
// is not there). Once the scene is painted it prints
// "ready <left> <top> <width> <height>" (screen pixels) on stdout.

#include <windows.h>

#include <string>

#include "app/report/ui/report_window.h"
#include "common/number_format_win.h"
#include "tests/support/gallery_win.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_path_opener.h"
#include "tests/support/recording_warnings_printer.h"
#include "tests/support/scripted_viewer_prompts.h"
#include "tests/ui_gallery/gallery_scene.h"

namespace mv {
namespace {

// A whole report as ReadReportText takes it: one value per CRLF line, then file entries, then a
// "---" line followed by one warning.
constexpr wchar_t kSampleReport[] =
    L"[v6.1]\r\n"
    L"14.12.2026 18:42:07\r\n"
    L"C:\\Users\\Anna\\Pictures\\Fotos\\Familie und Freunde\\\r\n"
    L"\\\\nas\\sicherung\\Anna\\Bilder\\Archiv\\2026\\Fotos vom Handy\\\r\n"
    L"12480\r\n12475\r\n7\r\n0\r\n6\r\n0\r\n0\r\n2\r\n"
    L"125500\r\n"
    L"14.12.2026 18:40:01\r\n"
    L"False\r\nTrue\r\n"
    L"Fotos sichern\r\n"
    L"1.248,36 MB\r\n"
    L"\\\\nas\\sicherung\\Anna\\Bilder\\Archiv\\2026\\Fotos vom Handy\\Urlaub\\Strand.jpg\r\n"
    L"14.08.2026 18:22\r\n-\r\n"
    L"\\\\nas\\sicherung\\Anna\\Bilder\\Archiv\\2026\\Fotos vom Handy\\Urlaub\\Hafen.jpg\r\n"
    L"14.08.2026 18:25\r\n-\r\n"
    L"\\\\nas\\sicherung\\Anna\\Bilder\\Archiv\\2026\\Fotos vom Handy\\Liste.xlsx\r\n"
    L"11.09.2026 20:03\r\n02.03.2026 09:15\r\n"
    L"DEL:\\\\nas\\sicherung\\Anna\\Bilder\\Archiv\\2026\\Fotos vom Handy\\Alt\\Scan 001.tif\r\n"
    L"05.05.2019 11:11\r\n"
    L"\\\\nas\\sicherung\\Anna\\Bilder\\Archiv\\2026\\Fotos vom Handy\\Notizen.txt\r\n"
    L"12.09.2026 08:00\r\n01.09.2026 07:40\r\n"
    L"DEL:\\\\nas\\sicherung\\Anna\\Bilder\\Archiv\\2026\\Fotos vom Handy\\Alt\\Scan 002.tif\r\n"
    L"05.05.2019 11:12\r\n"
    L"\\\\nas\\sicherung\\Anna\\Bilder\\Archiv\\2026\\Fotos vom Handy\\Urlaub\\Berge.jpg\r\n"
    L"14.08.2026 18:31\r\n-\r\n"
    L"---\r\n"
    L"Die Datei \"C:\\Users\\Anna\\Pictures\\Fotos\\Familie und Freunde\\Video.mp4\" konnte nicht nach "
    L"\"\\\\nas\\sicherung\\Anna\\Bilder\\Archiv\\2026\\Fotos vom Handy\\Video.mp4\" kopiert werden: "
    L"CreateFileW: Der Prozess kann nicht auf die Datei zugreifen. [Code 32]\r\n";

// "report", "missing" and any unknown scene all fall to Totals, so this program rejects no scene.
ReportPage PageOf(const std::wstring& scene) {
  if (scene == L"files") return ReportPage::Files;
  if (scene == L"warnings") return ReportPage::Warnings;
  if (scene == L"info") return ReportPage::Info;
  return ReportPage::Totals;
}

// Returns 1 when the window cannot be created; otherwise it returns the loop's exit code.
int ShowScene(const gallery::SceneArgs& args) {
  const LangStrings strings = test::GermanStrings();
  test::MemoryRegistry registry;
  UserNumberFormat numbers;
  test::ScriptedViewerPrompts prompts;
  test::RecordingPathOpener opener;
  test::RecordingWarningsPrinter printer;
  ReportWindow window({registry, strings, numbers, prompts, opener, printer});
  if (!window.Create()) return 1;
  window.RestorePlacement();
  if (args.scene == L"missing") {
    // A path that does not exist, so the window shows how it handles a missing report file.
    window.ShowReportFile(L"C:\\nicht vorhanden\\Fotos sichern 2026-12-14 18-40.srf");
  } else {
    // The text is parsed from the constant on each start, so no file is needed.
    window.ShowReport(ReadReportText(kSampleReport));
  }
  // The page is chosen before ShowOnScreen, so the first paint already shows it.
  window.SelectPage(PageOf(args.scene));
  window.ShowOnScreen();
  if (args.scene == L"files") {
    // Selects the row at index 4, the fifth one. Focus then moves to the list, so the selection is
    // drawn as that of the focused control.
    window.files.list.SetRowSelected(4, true);
    SetFocus(window.files.list.Handle());
  }
  // RunScene paints the window, starts the timers and runs the loop.
  return gallery::RunScene(window.Handle(), args.seconds);
}

}  // namespace
}  // namespace mv

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  // The whole command line gives the seconds and the scene; a language, if given, is parsed but
  // not read here.
  return mv::ShowScene(mv::gallery::ParseSceneArgs(commandLine));
}

// The report viewer's window in-process: a report of each layout shown with
// its texts, the missing-file and read-error states, the file list's order,
// colours and linked selection, the context menu's commands, the exclude,
// print and save buttons through their seams, and the window's placement.

#include <gtest/gtest.h>

#include <windows.h>

#include "app/jobs/job_filters.h"
#include "app/jobs/job_name.h"
#include "app/report/ui/report_window.h"
#include "common/handles_win.h"
#include "tests/support/file_bytes_win.h"
#include "tests/support/file_write_win.h"
#include "tests/support/gallery_win.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_path_opener.h"
#include "tests/support/report_lines.h"
#include "tests/support/recording_warnings_printer.h"
#include "tests/support/scripted_viewer_prompts.h"
#include "tests/support/ui_test_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

using Lines = std::vector<std::wstring>;

// The parts one after the other, as the lines of one report file.
Lines ReportLines(std::initializer_list<Lines> parts) {
  // Joins the parts in the order given; an empty list gives an empty report.
  Lines lines;
  for (const Lines& part : parts) lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

// End time, folders and the counters in file order: folder 2 compares 1234
// files and folder 1 7; 5 and 2 to update, 4 and 1 of them updated; 3
// deleted in folder 1 and 1000 in folder 2.
const Lines kHeader{L"12.12.2026 15:36:05", L"C:\\Daten\\", L"E:\\Sicherung\\", L"1234", L"7", L"5", L"2", L"4",
                    L"1",                   L"3",          L"1000"};
// Run facts of the tagged layouts: 125500 is read as milliseconds, 125.5 s shown as 2 minutes and
// 5 seconds; then the start time, two flags that with these values check the down box and leave
// the up box clear, and the job name.
const Lines kRunFacts{L"125500", L"12.12.2026 15:34:10", L"False", L"True", L"Daily"};
// Each copy entry has a path, a new stamp and an old stamp or '-'; a DEL: entry has a path and one
// stamp. After the separator come two warnings, only the first naming a failed file.
const Lines kBody{L"E:\\Sicherung\\zeta.txt",
                  L"01.12.2026 10:00",
                  L"-",
                  L"DEL:E:\\Sicherung\\Alt.txt",
                  L"02.11.2026 09:15",
                  L"E:\\Sicherung\\beta.txt",
                  L"03.12.2026 11:00",
                  L"01.10.2026 08:00",
                  L"---",
                  L"Kopieren fehlgeschlagen: \"C:\\Daten\\neu.txt\" nach \"E:\\Sicherung\\neu.txt\"",
                  L"Ordner \"C:\\Daten\\Leer\\\" konnte nicht gelesen werden"};

// Hands the fixture's registry, strings, number format, prompts, opener and printer to the window,
// and the tests read back what those recorded.
class ReportWindowTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Nothing is created when the base fixture has already skipped the test.
    if (IsSkipped()) return;
    folder_ = MakeTestFolder(L"ReportWindow");
    ASSERT_TRUE(window_.Create());
    window_.onClosed = [this] { ++closed_; };
  }

  std::wstring WriteReport(const Lines& lines, const std::wstring& name = L"report.txt") {
    const std::wstring path = folder_ + name;
    // Utf8ReportBytes writes the lines the way the report step does, so the window reads a file
    // shaped like a real report.
    WriteFileBytes(path, Utf8ReportBytes(lines));
    return path;
  }
  void ShowReport(const Lines& lines) {
    window_.ShowReportFile(WriteReport(lines));
    // Lets queued window messages run before the test reads the controls.
    PumpMessages();
  }
  // The text colour the window gives a label when it draws it.
  COLORREF TextColourOf(const Control& label) {
    // Asks the window for a label's colours on a memory DC, as the system does before drawing a
    // static control, and reads the text colour the handler set.
    WindowDc screen(nullptr);
    MemoryDc dc(screen.Dc());
    SendMessageW(window_.Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.Dc()),
                 reinterpret_cast<LPARAM>(label.Handle()));
    return GetTextColor(dc.Dc());
  }
  std::vector<std::wstring> ListTexts() {
    std::vector<std::wstring> texts;
    for (int row = 0; row < window_.files.list.ItemCount(); ++row) texts.push_back(window_.files.list.ItemText(row, 0));
    return texts;
  }

  std::wstring folder_;
  MemoryRegistry reg_;
  LangStrings strings_ = GermanStrings();
  FixedSeparatorNumberFormat numbers_{L".", L","};
  ScriptedViewerPrompts prompts_;
  RecordingPathOpener opener_;
  RecordingWarningsPrinter printer_;
  // Declared after every member it references, since members are built in declaration order.
  ReportWindow window_{{reg_, strings_, numbers_, prompts_, opener_, printer_}};
  int closed_ = 0;
};

struct LayoutCase {
  const char* name;
  Lines lines;
  std::wstring duration, start, jobName, title, dataVolume;
  bool down, up;
};

TEST_F(ReportWindowTest, ShowsTheTextsOfEachReportLayout) {
  // A [v5.2] tag with data volume, [v5.1] without it, and no tag, read as the oldest layout whose
  // run facts are absent so those fields keep '-'.
  const LayoutCase cases[] = {
      {"v52", ReportLines({{L"[v5.2]"}, kHeader, kRunFacts, {L"12,50 MB"}, kBody}),
       L"2 Minuten, 5 Sekunden", L"12.12.2026 15:34:10", L"Daily", L"Mirrovantica Report - Daily", L"12,50 MB", true,
       false},
      {"v51_without_data_volume", ReportLines({{L"[v5.1]"}, kHeader, kRunFacts, kBody}),
       L"2 Minuten, 5 Sekunden", L"12.12.2026 15:34:10", L"Daily", L"Mirrovantica Report - Daily", L"-", true, false},
      {"without_tag_as_v20", ReportLines({kHeader, kBody}), L"-", L"-", L"-", L"Mirrovantica Report", L"-", false, false},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh window for each case, so one layout's texts cannot carry over into the next.
    ReportWindow window({reg_, strings_, numbers_, prompts_, opener_, printer_});
    ASSERT_TRUE(window.Create());
    window.ShowReportFile(WriteReport(c.lines));
    EXPECT_FALSE(window.ShowsFailure());
    EXPECT_EQ(window.totals.endTime.Text(), L"12.12.2026 15:36:05");
    EXPECT_EQ(window.totals.folder1.path.Text(), L"C:\\Daten\\");
    EXPECT_EQ(window.totals.folder2.path.Text(), L"E:\\Sicherung\\");
    EXPECT_EQ(window.totals.folder1.compared.value.Text(), L"7");
    // Counts use the fixture's '.' group separator, so 1234 becomes 1.234; the counts come folder
    // 2 first in the file, which is why folder 1 shows 7.
    EXPECT_EQ(window.totals.folder2.compared.value.Text(), L"1.234");
    EXPECT_EQ(window.totals.folder1.toUpdate.value.Text(), L"2");
    EXPECT_EQ(window.totals.folder2.toUpdate.value.Text(), L"5");
    // Shows the count and its share of toUpdate with two decimals: 1 of 2 gives 50,00% and 4 of 5
    // gives 80,00%.
    EXPECT_EQ(window.totals.folder1.succeeded.value.Text(), L"1 (50,00%)");
    EXPECT_EQ(window.totals.folder2.succeeded.value.Text(), L"4 (80,00%)");
    EXPECT_EQ(window.totals.folder1.deleted.value.Text(), L"3");
    EXPECT_EQ(window.totals.folder2.deleted.value.Text(), L"1.000");
    // Both warnings are counted, once in the tab caption and once in the count label.
    EXPECT_EQ(window.tabs.TabText(2), L"Warnungen (2)");
    EXPECT_EQ(window.warnings.count.Text(), L"2");
    EXPECT_EQ(window.info.end.Text(), L"12.12.2026 15:36:05");
    EXPECT_EQ(window.info.folder1.Text(), L"C:\\Daten\\");
    EXPECT_EQ(window.info.duration.Text(), c.duration);
    EXPECT_EQ(window.info.start.Text(), c.start);
    EXPECT_EQ(window.info.jobName.Text(), c.jobName);
    EXPECT_EQ(window.info.dataVolume.Text(), c.dataVolume);
    EXPECT_EQ(window.info.down.IsChecked(), c.down);
    EXPECT_EQ(window.info.downArrow.IsLit(), c.down);
    EXPECT_EQ(window.info.up.IsChecked(), c.up);
    // The title gains the job name only when the layout names a job.
    EXPECT_EQ(window.Text(), c.title);
    EXPECT_EQ(window.title.Text(), c.title);
  }
}

TEST_F(ReportWindowTest, ALongFolderIsShortenedInTheMiddleOnTheTotalsPageOnly) {
  // Twelve levels of about 30 characters each make a path far too wide for the totals label.
  std::wstring longFolder = L"C:\\";
  for (int level = 0; level < 12; ++level) longFolder += L"Ein recht langer Ordnername " + std::to_wstring(level) + L"\\";
  longFolder += L"Ziel\\";
  Lines header = kHeader;
  header[1] = longFolder;
  ShowReport(ReportLines({header, kBody}));
  const std::wstring shown = window_.totals.folder1.path.Text();
  // The totals label keeps the drive and the last folder and puts ... in place of the middle.
  EXPECT_TRUE(shown.starts_with(L"C:\\...\\")) << shown;
  EXPECT_TRUE(shown.ends_with(L"\\Ziel\\")) << shown;
  EXPECT_LT(shown.size(), longFolder.size());
  // The info page shows the full path.
  EXPECT_EQ(window_.info.folder1.Text(), longFolder);
  // A wider window shows more of the path.
  SetWindowPos(window_.Handle(), nullptr, 0, 0, 1200, 700, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_GT(window_.totals.folder1.path.Text().size(), shown.size());
}

TEST_F(ReportWindowTest, CaptionsComeFromTheMessageTexts) {
  const std::vector<std::wstring> tabs{window_.tabs.TabText(0), window_.tabs.TabText(1), window_.tabs.TabText(2),
                                       window_.tabs.TabText(3)};
  EXPECT_EQ(tabs, (std::vector<std::wstring>{L"Report", L"Protokoll", L"Warnungen", L"Info"}));
  EXPECT_EQ(window_.Text(), L"Mirrovantica Report");
  EXPECT_EQ(window_.totals.folder1.caption.Text(), L"Verzeichnis 1");
  EXPECT_EQ(window_.totals.folder2.succeeded.caption.Text(), L"Erfolgreich aktualisiert:");
  EXPECT_EQ(window_.files.heading.Text(), L"Folgende Dateien wurden aktualisiert:");
  EXPECT_EQ(window_.files.deletedLegend.Text(), L"gel\u00F6scht");
  EXPECT_EQ(window_.files.menu.Find(L"ItemOpenFile")->caption, L"&Datei \u00F6ffnen");
  EXPECT_EQ(window_.files.menu.Find(L"ItemShowFolder")->caption, L"&Ordner anzeigen");
  EXPECT_EQ(window_.warnings.exclude.Text(), L"Fehlgeschlagene Dateien filtern");
  EXPECT_EQ(window_.warnings.exclude.Hint(), strings_.Str(Msg::CreateExcludeFiltersHint));
  EXPECT_EQ(window_.warnings.print.Hint(), L"Warnungen drucken");
  EXPECT_EQ(window_.save.Hint(), L"Report speichern");
  EXPECT_EQ(window_.info.durationCaption.Text(), L"Dauer:");
  EXPECT_EQ(window_.info.dataVolumeCaption.Text(), strings_.Str(Msg::DataCopied));
}

TEST_F(ReportWindowTest, ExactlyOnePageIsShown) {
  window_.Show();
  // Each page's enum value is its tab index, so selecting a page must select the matching tab.
  for (ReportPage page : {ReportPage::Files, ReportPage::Warnings, ReportPage::Info, ReportPage::Totals}) {
    window_.SelectPage(page);
    EXPECT_EQ(window_.tabs.SelectedTab(), static_cast<int>(page));
    // One control per page in enum order (totals, files, warnings, info); each must be visible
    // only while its own page is selected.
    const bool shown[] = {IsWindowVisible(window_.totals.folder1.compared.value.Handle()) != FALSE,
                          IsWindowVisible(window_.files.list.Handle()) != FALSE,
                          IsWindowVisible(window_.warnings.text.Handle()) != FALSE,
                          IsWindowVisible(window_.info.duration.Handle()) != FALSE};
    for (int each = 0; each < 4; ++each) EXPECT_EQ(shown[each], each == static_cast<int>(page)) << each;
  }
}

TEST_F(ReportWindowTest, ChoosingATabShowsItsPage) {
  window_.Show();
  window_.tabs.SelectTab(static_cast<int>(ReportPage::Warnings));
  // Builds the TCN_SELCHANGE notification the tab control sends when a tab is clicked, so the
  // window's WM_NOTIFY handler is what switches the page.
  NMHDR change{window_.tabs.Handle(), static_cast<UINT_PTR>(window_.tabs.Id()), static_cast<UINT>(TCN_SELCHANGE)};
  SendMessageW(window_.Handle(), WM_NOTIFY, change.idFrom, reinterpret_cast<LPARAM>(&change));
  EXPECT_EQ(window_.CurrentPage(), ReportPage::Warnings);
  EXPECT_TRUE(IsWindowVisible(window_.warnings.text.Handle()));
  EXPECT_FALSE(IsWindowVisible(window_.totals.folder1.compared.value.Handle()));
}

TEST_F(ReportWindowTest, AMissingFileShowsNotFoundInRedAndKeepsTheInitialValues) {
  window_.ShowReportFile(folder_ + L"nicht da.srf");
  EXPECT_TRUE(window_.ShowsFailure());
  EXPECT_EQ(window_.totals.folder1.path.Text(), L"Reportdatei nicht gefunden");
  EXPECT_EQ(window_.totals.folder2.path.Text(), L"Reportdatei nicht gefunden");
  EXPECT_EQ(TextColourOf(window_.totals.folder1.path), RGB(0xFF, 0, 0));
  EXPECT_EQ(TextColourOf(window_.totals.folder2.path), RGB(0xFF, 0, 0));
  // The counters keep their initial 0, and the texts their '-'.
  EXPECT_EQ(window_.totals.folder1.compared.value.Text(), L"0");
  EXPECT_EQ(window_.totals.endTime.Text(), L"-");
  EXPECT_EQ(window_.info.duration.Text(), L"-");
  // No failed files were read, so there is nothing to exclude.
  EXPECT_FALSE(window_.warnings.exclude.IsEnabled());
}

TEST_F(ReportWindowTest, AReadErrorShowsTheErrorInRedAndKeepsWhatWasRead) {
  // The header breaks off at a malformed count: the end time and the counts
  // before it stay.
  ShowReport({L"[v5.2]", L"12.12.2026 15:36:05", L"C:\\Daten\\", L"E:\\Sicherung\\", L"12", L"sieben"});
  EXPECT_TRUE(window_.ShowsFailure());
  EXPECT_EQ(window_.totals.folder1.path.Text(), L"Fehler beim Lesen des Reports");
  EXPECT_EQ(window_.totals.folder2.path.Text(), L"Fehler beim Lesen des Reports");
  EXPECT_EQ(TextColourOf(window_.totals.folder1.path), RGB(0xFF, 0, 0));
  EXPECT_EQ(window_.totals.endTime.Text(), L"12.12.2026 15:36:05");
  EXPECT_EQ(window_.totals.folder2.compared.value.Text(), L"12");
  EXPECT_EQ(window_.info.folder1.Text(), L"C:\\Daten\\");
}

TEST_F(ReportWindowTest, AFileThatCannotBeOpenedIsAReadError) {
  const std::wstring path = WriteReport(ReportLines({kHeader, kBody}));
  // Opening with no sharing makes the window's own open fail, which is shown as a read error, not
  // as a missing file.
  const UniqueFileHandle lock(
      CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(lock);
  window_.ShowReportFile(path);
  EXPECT_TRUE(window_.ShowsFailure());
  EXPECT_EQ(window_.totals.folder1.path.Text(), L"Fehler beim Lesen des Reports");
}

TEST_F(ReportWindowTest, AGoodReportShowsItsFoldersInTheNormalColour) {
  ShowReport(ReportLines({kHeader, kBody}));
  EXPECT_FALSE(window_.ShowsFailure());
  EXPECT_NE(TextColourOf(window_.totals.folder1.path), RGB(0xFF, 0, 0));
}

TEST_F(ReportWindowTest, TheFileListIsSortedWithDetailRowsInTheColoursOfTheirKinds) {
  ShowReport(ReportLines({kHeader, kBody}));
  // Files are sorted by path whatever their order in the body, and the DEL: prefix is dropped;
  // each stamp becomes an indented detail row, a deletion's stamp is shown as the old stamp, and a
  // '-' old stamp gets no row.
  EXPECT_EQ(ListTexts(), (std::vector<std::wstring>{
                             L"E:\\Sicherung\\Alt.txt",
                             L"      Alter Zeitstempel: 02.11.2026 09:15",
                             L"E:\\Sicherung\\beta.txt",
                             L"      Neuer Zeitstempel: 03.12.2026 11:00",
                             L"      Alter Zeitstempel: 01.10.2026 08:00",
                             L"E:\\Sicherung\\zeta.txt",
                             L"      Neuer Zeitstempel: 01.12.2026 10:00",
                         }));
  // Rows 0, 2 and 5 are the file rows: the deleted file, the updated file with an old stamp, and
  // the new file, each kind in its own text colour, while every row shares one background.
  const std::pair<int, COLORREF> files[] = {{0, 0x0000FF}, {2, 0xE38700}, {5, 0x008000}};
  for (const auto& [row, colour] : files) {
    const std::optional<RowColors> colours = window_.files.list.colorsOf(row);
    ASSERT_TRUE(colours) << row;
    EXPECT_EQ(colours->text, colour) << row;
  }
  for (int row = 0; row < window_.files.list.ItemCount(); ++row) {
    EXPECT_EQ(window_.files.list.colorsOf(row)->background, 0xFFF7EAu) << row;
  }
}

TEST_F(ReportWindowTest, AFileAndItsDetailRowsAreSelectedAsOne) {
  ShowReport(ReportLines({kHeader, kBody}));
  VirtualListView& list = window_.files.list;
  // The second detail row of beta.txt selects beta.txt and its first detail row.
  list.SetRowSelected(4, true);
  EXPECT_EQ(list.SelectedItems(), (std::vector<int>{2, 3, 4}));
  // Another file joins the selection with its detail row.
  list.SetRowSelected(5, true);
  EXPECT_EQ(list.SelectedItems(), (std::vector<int>{2, 3, 4, 5, 6}));
  // The files view reports item indexes rather than rows: rows 2 to 6 are items 1 and 2.
  EXPECT_EQ(window_.files.SelectedItems(), (std::vector<std::size_t>{1, 2}));
  // Deselecting a detail row deselects its file and the file's other detail row.
  list.SetRowSelected(3, false);
  EXPECT_EQ(list.SelectedItems(), (std::vector<int>{5, 6}));
}

TEST_F(ReportWindowTest, TheContextMenuOpensExistingFilesAndFolders) {
  const std::wstring present = folder_ + L"da.txt";
  WriteFileBytes(present, "x");
  ShowReport(ReportLines({kHeader, {present, L"01.12.2026 10:00", L"-", L"DEL:" + folder_ + L"weg.txt", L"02.11.2026 09:15",
                              folder_ + L"fehlt\\x.txt", L"01.12.2026 10:00", L"-", L"---"}}));
  ASSERT_EQ(window_.files.Items().size(), 3u);
  // Rows: da.txt (0, 1), fehlt\x.txt (2, 3), weg.txt (4, 5).
  for (int row : {0, 2, 4}) window_.files.list.SetRowSelected(row, true);
  window_.files.OpenSelectedFiles();
  // Only the file that exists is opened; the missing and the deleted file are skipped.
  EXPECT_EQ(opener_.opened, (std::vector<std::wstring>{present}));
  opener_.opened.clear();
  window_.files.ShowSelectedFolders();
  // A folder is opened only if it exists: fehlt is missing, so da.txt and weg.txt each give
  // folder_, and the duplicate is kept.
  EXPECT_EQ(opener_.opened, (std::vector<std::wstring>{folder_, folder_}));
}

TEST_F(ReportWindowTest, TheContextMenuUsesOnlyTheSelectedFiles) {
  const std::wstring first = folder_ + L"a.txt";
  const std::wstring second = folder_ + L"b.txt";
  WriteFileBytes(first, "a");
  WriteFileBytes(second, "b");
  ShowReport(ReportLines({kHeader, {first, L"01.12.2026 10:00", L"-", second, L"01.12.2026 10:00", L"-", L"---"}}));
  // With nothing selected, nothing is opened.
  window_.files.OpenSelectedFiles();
  EXPECT_TRUE(opener_.opened.empty());
  // a.txt fills rows 0 and 1, so row 3 is b.txt's detail row and selects b.txt.
  window_.files.list.SetRowSelected(3, true);
  window_.files.OpenSelectedFiles();
  EXPECT_EQ(opener_.opened, (std::vector<std::wstring>{second}));
}

TEST_F(ReportWindowTest, TheExcludeButtonAddsTheFailedFilesOnce) {
  const JobName job = *JobName::Make(L"Daily");
  // The job's registry key is created first, because the exclude list is stored below it.
  ASSERT_TRUE(reg_.CreateKey(JobKeyPath(job)));
  ShowReport(ReportLines({{L"[v5.2]"}, kHeader, kRunFacts, {L"12,50 MB"}, kBody}));
  ASSERT_TRUE(window_.warnings.exclude.IsEnabled());
  window_.warnings.exclude.Click();
  // Both paths of the warning lie in a job folder and name the same file below it.
  EXPECT_EQ(reg_.ValueNames(FilterKeyPath(job, FilterList::Exclude)), (std::vector<std::wstring>{L"\\neu.txt"}));
  // The filter is the value's name, and the value's text is empty.
  EXPECT_EQ(reg_.ReadText(FilterKeyPath(job, FilterList::Exclude), L"\\neu.txt"), L"");
  // The button turns off once the files have been added.
  EXPECT_FALSE(window_.warnings.exclude.IsEnabled());
  EXPECT_EQ(prompts_.messages, (std::vector<std::wstring>{strings_.Str(Msg::FailedFilesExcluded)}));
  // A second call adds nothing and shows no second message.
  window_.ExcludeFailedFiles();
  EXPECT_EQ(prompts_.messages.size(), 1u);
}

TEST_F(ReportWindowTest, AReportWithoutAJobNameExcludesNothing) {
  // The oldest layout names no job: there is no filter to add to.
  ASSERT_TRUE(reg_.CreateKey(JobKeyPath(*JobName::Make(L"Daily"))));
  ShowReport(ReportLines({kHeader, kBody}));
  window_.warnings.exclude.Click();
  // Not even the filter key is created.
  EXPECT_FALSE(reg_.KeyExists(FilterKeyPath(*JobName::Make(L"Daily"), FilterList::Exclude)));
  EXPECT_FALSE(window_.warnings.exclude.IsEnabled());
  EXPECT_TRUE(prompts_.messages.empty());
}

TEST_F(ReportWindowTest, TheExcludeButtonIsDisabledWithoutFailedFiles) {
  // The only warning names a folder, not a failed copy, so one warning is counted but nothing can
  // be excluded.
  ShowReport(ReportLines({kHeader, {L"---", L"Ordner \"C:\\Daten\\Leer\\\" konnte nicht gelesen werden"}}));
  EXPECT_EQ(window_.warnings.count.Text(), L"1");
  EXPECT_FALSE(window_.warnings.exclude.IsEnabled());
}

TEST_F(ReportWindowTest, PrintHandsTheWarningsToThePrinter) {
  ShowReport(ReportLines({kHeader, kBody}));
  window_.warnings.print.Click();
  ASSERT_EQ(printer_.jobs.size(), 1u);
  EXPECT_EQ(printer_.jobs[0].title, L"Mirrovantica - Warnungen");
  // The printer gets only the warning lines after the separator, and the warnings page shows the
  // same lines joined by CRLF.
  EXPECT_EQ(printer_.jobs[0].lines, (Lines{kBody.end() - 2, kBody.end()}));
  EXPECT_EQ(window_.warnings.text.Text(), kBody[kBody.size() - 2] + L"\r\n" + kBody.back());
}

TEST_F(ReportWindowTest, SaveCopiesTheReportAndTellsTheOutcome) {
  ShowReport(ReportLines({kHeader, kBody}));
  const std::wstring target = folder_ + L"kopie.srf";
  WriteFileBytes(target, "alt");
  // The first answer overwrites an existing file and the second names a missing folder; the third
  // click finds no answer left, which counts as cancelled.
  prompts_.saveAnswers = {target, folder_ + L"fehlt\\kopie.srf"};
  window_.save.Click();
  // The copy holds the report file's own bytes in place of the old content.
  EXPECT_EQ(ReadFileBytes(target), Utf8ReportBytes(ReportLines({kHeader, kBody})));
  window_.save.Click();
  // Cancelled: nothing is copied and nothing is said.
  window_.save.Click();
  EXPECT_EQ(prompts_.saveTitles, (std::vector<std::wstring>(3, L"Report speichern")));
  // One message for the saved copy and one for the failed one; the cancelled click adds none.
  EXPECT_EQ(prompts_.messages, (std::vector<std::wstring>{L"Der Report wurde gespeichert.",
                                                           L"Der Report konnte nicht gespeichert werden."}));
}

TEST_F(ReportWindowTest, WithoutTheProgramKeyTheWindowKeepsItsMinimumSize) {
  // With nothing stored in reg_, the window falls back to 800 by 600 scaled for its DPI.
  window_.RestorePlacement();
  RECT r{};
  GetWindowRect(window_.Handle(), &r);
  const int dpi = window_.Dpi();
  EXPECT_EQ(r.right - r.left, ScaleForDpi(800, dpi));
  EXPECT_EQ(r.bottom - r.top, ScaleForDpi(600, dpi));
}

TEST_F(ReportWindowTest, StoredPlacementIsRestoredAndWrittenAtClose) {
  // Width, height, left and top, in the order they are read back below.
  SaveViewerPlacement(reg_, 900, 650, 40, 30);
  window_.RestorePlacement();
  window_.ShowOnScreen();
  RECT r{};
  GetWindowRect(window_.Handle(), &r);
  EXPECT_EQ((std::vector<long>{r.left, r.top, r.right - r.left, r.bottom - r.top}),
            (std::vector<long>{40, 30, 900, 650}));
  // Closing the window writes its current position and size back to reg_.
  SetWindowPos(window_.Handle(), nullptr, 50, 60, 1000, 700, SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageW(window_.Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(closed_, 1);
  const ViewerPlacement stored = LoadViewerPlacement(reg_);
  EXPECT_EQ((std::vector<std::optional<int>>{stored.width, stored.height, stored.left, stored.top}),
            (std::vector<std::optional<int>>{1000, 700, 50, 60}));
}

TEST_F(ReportWindowTest, ASmallOrOffScreenPlacementIsCorrected) {
  // Too small and far off every screen: the size is raised to the minimum and the window is moved
  // into the work area of the nearest monitor.
  SaveViewerPlacement(reg_, 300, 200, 5000, -4000);
  window_.RestorePlacement();
  window_.ShowOnScreen();
  RECT r{};
  GetWindowRect(window_.Handle(), &r);
  EXPECT_EQ(r.right - r.left, ScaleForDpi(800, window_.Dpi()));
  EXPECT_EQ(r.bottom - r.top, ScaleForDpi(600, window_.Dpi()));
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(window_.Handle(), MONITOR_DEFAULTTONEAREST), &monitor);
  EXPECT_GE(r.left, monitor.rcWork.left);
  EXPECT_GE(r.top, monitor.rcWork.top);
  EXPECT_LE(r.right, monitor.rcWork.right);
  EXPECT_LE(r.bottom, monitor.rcWork.bottom);
}

TEST_F(ReportWindowTest, OtherProgramsFindTheWindowByItsClassAndTitle) {
  ShowReport(ReportLines({{L"[v5.1]"}, kHeader, kRunFacts, kBody}));
  // Once a job is named, the window's class name and its title with the job name are enough for
  // FindWindowW to find it.
  EXPECT_EQ(FindWindowW(L"MirrovanticaReport", L"Mirrovantica Report - Daily"), window_.Handle());
}

}  // namespace
}  // namespace mv::test

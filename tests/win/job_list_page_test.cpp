// The job list page in a window: groups drawn and collapsed by a click,
// selection with the mouse, the hover line, the context menu's states, the
// information panel and the dialogs.

#include <gtest/gtest.h>

#include <windows.h>

#include "app/jobs/job_groups.h"
#include "app/jobs/job_values.h"
#include "app/jobs/ui/job_list_page.h"
#include "common/reg_values.h"
#include "common/ui/theme.h"
#include "tests/support/file_write_win.h"
#include "tests/support/memory_registry.h"
#include "tests/support/page_host_form_win.h"
#include "tests/support/recording_job_hooks.h"
#include "tests/support/scripted_job_list.h"
#include "tests/support/test_clock.h"
#include "tests/support/ui_test_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

// Before each test, adds three jobs to the in-memory registry: "Angebote" and "Buchhaltung" in
// group "Arbeit", and "Fotos" in "Privat". It then creates and shows the host and the page, and
// reloads the page so the model's rows exist. When the base class marks the test as skipped, SetUp
// returns before any window is created.
class JobListPageTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (IsSkipped()) return;
    AddJob(L"Angebote", L"Arbeit");
    AddJob(L"Buchhaltung", L"Arbeit");
    AddJob(L"Fotos", L"Privat");
    ASSERT_TRUE(host_.Create(L"Host"));
    ASSERT_TRUE(page_.Create(host_.Handle()));
    page_.Show();
    host_.Show();
    // Reload runs after both windows are shown. PumpMessages then lets the list handle its pending
    // size and paint messages before a test reads pixels or sends mouse messages.
    page_.Reload();
    PumpMessages();
  }

  // Returns a view of the job's registry key. JobName::Make is dereferenced without a check, so
  // the name must be a valid job name.
  RegValues Job(const std::wstring& name) { return RegValues(reg_, JobKeyPath(*JobName::Make(name))); }
  void AddJob(const std::wstring& name, const std::wstring& group) {
    Job(name).SetText(jv::Name, name);
    Job(name).SetText(jv::Group, group);
    Job(name).SetText(jv::Dir1, L"C:\\Quelle\\" + name);
    Job(name).SetText(jv::Dir2, L"D:\\Ziel");
    Job(name).SetBool(jv::DirDown, true);
    Job(name).SetBool(jv::DirUp, false);
  }
  // The client y in the middle of row `index` of the rows shown.
  int RowMiddle(std::size_t index) {
    const std::vector<JobListRow> rows = page_.Model().Rows();
    int y = page_.listJobs.FirstRowTopPx();
    for (std::size_t i = 0; i < index; ++i) {
      // Group headers and job rows have different heights, so a row's top is the first row's top
      // plus the heights of all rows above it. For example, index 2 gives FirstRowTopPx +
      // GroupHeightPx + RowHeightPx (the Arbeit header, then Angebote).
      y += rows[i].kind == RowKind::Group ? page_.listJobs.GroupHeightPx() : page_.listJobs.RowHeightPx();
    }
    // Half of the row's own height puts y in its middle, away from both borders.
    const int height = rows[index].kind == RowKind::Group ? page_.listJobs.GroupHeightPx() : page_.listJobs.RowHeightPx();
    return y + height / 2;
  }
  void Click(std::size_t row, WPARAM keys = 0) {
    // The messages go straight to the list at x 60. The button-down message carries MK_LBUTTON
    // plus the modifier keys; the button-up message carries only the modifiers, since the button
    // has been released.
    SendMessageW(page_.listJobs.Handle(), WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(60, RowMiddle(row)));
    SendMessageW(page_.listJobs.Handle(), WM_LBUTTONUP, keys, MAKELPARAM(60, RowMiddle(row)));
  }

  MemoryRegistry reg_;
  RecordingJobHooks storeHooks_;
  LangStrings strings_;
  // The clock is fixed, so nothing the page derives from the time changes between runs.
  TestClock clock_{{.date = At(2026, 12, 13, 10, 0)}};
  JobListModel hostModel_;
  // The host records what the page asks of the program, using its own model hostModel_.
  RecordingJobListHost programHost_{hostModel_};
  PageHostForm host_{{1024, 728}, {400, 300}};
  // The sixth value is the folder the page reads a job's text file from. The information-panel
  // test builds a second page with a folder that holds such a file.
  JobListPage page_{{reg_, storeHooks_, strings_, clock_, programHost_, L"C:\\nowhere\\", {}}};
};

TEST_F(JobListPageTest, GroupsAreDrawnAndCollapseAndExpandByAClick) {
  // Arbeit, its two jobs, Privat, its job.
  ASSERT_EQ(page_.Model().Rows().size(), 5u);
  // UpdateWindow makes the paint happen now, so the pixels read below come from the drawn list.
  UpdateWindow(page_.listJobs.Handle());
  // The group header's triangle and text are drawn in the accent colour.
  const HDC dc = GetDC(page_.listJobs.Handle());
  int accentPixels = 0;
  // Scans x 0 to 199 across 13 lines centred on header row 0 and counts pixels exactly equal to
  // theme::kAccent. More than 10 such pixels are required, which a few stray pixels would not
  // meet.
  for (int x = 0; x < 200; ++x) {
    for (int y = RowMiddle(0) - 6; y <= RowMiddle(0) + 6; ++y) accentPixels += GetPixel(dc, x, y) == theme::kAccent;
  }
  ReleaseDC(page_.listJobs.Handle(), dc);
  EXPECT_GT(accentPixels, 10);

  // A job inside the group is selected first, so the test sees that collapsing the group clears
  // that selection.
  page_.Model().SelectOnly(*page_.Model().Find(L"Angebote"));
  Click(0);
  EXPECT_TRUE(page_.Model().Groups()[0].collapsed);
  // After collapsing, three rows are left: the Arbeit header, the Privat header and Fotos.
  EXPECT_EQ(page_.Model().Rows().size(), 3u);
  EXPECT_TRUE(page_.Model().Selected().empty());
  // The page's GroupStates follows the model's collapsed flag.
  EXPECT_EQ(page_.GroupStates()[0].collapsed, true);
  Click(0);
  EXPECT_EQ(page_.Model().Rows().size(), 5u);
}

TEST_F(JobListPageTest, ClicksSelectWithControlAndShiftAsInAList) {
  // Row 0 is the Arbeit header, so row 1 is Angebote.
  Click(1);
  EXPECT_EQ(page_.Model().SelectedCaptions(), std::vector<std::wstring>{L"Angebote"});
  // Shift on row 4 (Fotos) selects every job from the anchor at Angebote to Fotos. It passes over
  // the Privat header in row 3, which is no job.
  Click(4, MK_SHIFT);
  EXPECT_EQ(page_.Model().SelectedCaptions(), (std::vector<std::wstring>{L"Angebote", L"Buchhaltung", L"Fotos"}));
  // Control on row 2 toggles Buchhaltung out and leaves the rest selected.
  Click(2, MK_CONTROL);
  EXPECT_EQ(page_.Model().SelectedCaptions(), (std::vector<std::wstring>{L"Angebote", L"Fotos"}));
  // A plain click replaces the whole selection with the clicked job.
  Click(2);
  EXPECT_EQ(page_.Model().SelectedCaptions(), std::vector<std::wstring>{L"Buchhaltung"});
}

TEST_F(JobListPageTest, TheHoverLineFollowsTheMouseAndScrollsWhenTooWide) {
  const HWND list = page_.listJobs.Handle();
  SendMessageW(list, WM_MOUSEMOVE, 0, MAKELPARAM(60, RowMiddle(1)));
  ASSERT_TRUE(page_.labelHover.Line().has_value());
  // The line is the name, three blanks, the source, an arrow character, then the target.
  EXPECT_EQ(PlainText(*page_.labelHover.Line()), L"Angebote   C:\\Quelle\\Angebote \U0001F80A D:\\Ziel");
  // The line fits in the label, so it does not scroll.
  EXPECT_FALSE(page_.labelHover.IsScrolling());
  // A group header is no entry.
  SendMessageW(list, WM_MOUSEMOVE, 0, MAKELPARAM(60, RowMiddle(0)));
  EXPECT_FALSE(page_.labelHover.Line().has_value());

  // There is no Reload here. The long line below therefore shows that the hover line reads the
  // job's folders again when the mouse reaches the row.
  Job(L"Fotos").SetText(jv::Dir1, L"C:\\" + std::wstring(300, L'x'));
  SendMessageW(list, WM_MOUSEMOVE, 0, MAKELPARAM(60, RowMiddle(4)));
  EXPECT_TRUE(page_.labelHover.IsScrolling());
  // Waits at most 400 ms, pumping messages, until the text has moved 3 px. The offset grows only
  // while messages are handled.
  const DWORD until = GetTickCount() + 400;
  while (GetTickCount() < until && page_.labelHover.ScrollOffsetPx() < 3) {
    PumpMessages();
    Sleep(10);
  }
  EXPECT_GE(page_.labelHover.ScrollOffsetPx(), 3);
  // Leaving the list clears the line and stops the scrolling.
  SendMessageW(list, WM_MOUSELEAVE, 0, 0);
  EXPECT_FALSE(page_.labelHover.Line().has_value());
  EXPECT_FALSE(page_.labelHover.IsScrolling());
}

TEST_F(JobListPageTest, TheContextMenuIsDisabledWithoutSelectionAndChecksTheFirstJob) {
  // With nothing selected, every listed command item must be disabled.
  page_.PrepareContextMenu();
  PopupMenu& menu = page_.ContextMenu();
  for (const wchar_t* name : {L"MenuJobsRun", L"MenuJobsEdit", L"MenuJobsDelete", L"MenuJobsInactive",
                              L"MenuJobsLastReport"}) {
    // The item name is copied byte by byte into a narrow string for the failure message, which
    // reads correctly only for ASCII names.
    EXPECT_FALSE(menu.Find(name)->enabled) << std::string(name, name + wcslen(name));
  }
  // The interval start of Fotos is turned on, so the mark on the interval item can be checked. Row
  // 4 is Fotos.
  Job(L"Fotos").SetBool(jv::IntEnabled, true);
  Click(4);
  page_.PrepareContextMenu();
  EXPECT_TRUE(menu.Find(L"MenuJobsEdit")->enabled);
  EXPECT_FALSE(menu.Find(L"MenuJobsLastReport")->enabled);
  // The start-mode marks follow the selected job: interval on, time and manual off.
  EXPECT_TRUE(menu.Find(L"MenuJobsInterval")->checked);
  EXPECT_FALSE(menu.Find(L"MenuJobsTime")->checked);
  EXPECT_FALSE(menu.Find(L"MenuJobsManual")->checked);

  // The interval item takes its mark away: the job's interval start goes off.
  menu.Find(L"MenuJobsInterval")->onClick();
  EXPECT_EQ(Job(L"Fotos").Bool(jv::IntEnabled), false);
}

TEST_F(JobListPageTest, TheInformationPanelShowsTheJobAndItsSummary) {
  // The file holds the byte 0xE4 and must come back as ä. So the summary is read as 8-bit code
  // page text, not as UTF-8.
  const std::wstring folder = MakeTestFolder(L"job_info");
  WriteFileBytes(folder + L"\\Fotos.txt", "Synchronisation abgeschlossen\r\nKopiervorg\xE4nge: 3\r\n");
  // A second page is built because the fixture's page reads from another folder.
  JobListPage page({reg_, storeHooks_, strings_, clock_, programHost_, folder + L"\\", {}});
  ASSERT_TRUE(page.Create(host_.Handle()));
  page.Show();
  page.Reload();
  page.Model().SelectOnly(*page.Model().Find(L"Fotos"));
  page.Commands().ShowInformation();
  EXPECT_TRUE(page.panelJobInfo.IsShown());
  EXPECT_EQ(page.panelJobInfo.SummaryText(), L"Synchronisation abgeschlossen\r\nKopiervorg\u00E4nge: 3\r\n");
  // Value 2 of the panel is the source folder of Fotos.
  EXPECT_EQ(page.panelJobInfo.ShownValue(2), L"C:\\Quelle\\Fotos");

  // A long folder is shortened to the space beside its label.
  Job(L"Fotos").SetText(jv::Dir2, L"\\\\server\\" + std::wstring(200, L'y') + L"\\Ende");
  page.Commands().ShowInformation();
  const std::wstring shown = page.panelJobInfo.ShownValue(3);
  // A target of more than 200 characters must be shown shorter, with "..." inserted.
  EXPECT_LT(shown.size(), 200u);
  EXPECT_NE(shown.find(L"..."), std::wstring::npos);

  // Closing hides the panel and clears its summary.
  page.panelJobInfo.Close();
  EXPECT_FALSE(page.panelJobInfo.IsShown());
  EXPECT_EQ(page.panelJobInfo.SummaryText(), L"");
}

// The timer callback gets no user data, so the dialog is reached through this global. The test
// sets it before starting the timer.
FormGroups* g_groups = nullptr;

// Runs once, since the timer is killed first. It types a text with a slash, lets the combo box
// remove the forbidden character, then presses OK, which ends the dialog's modal loop.
void CALLBACK EnterGroupAndConfirm(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  g_groups->comboGroups.SetText(L"Ku/nden");
  g_groups->comboGroups.RejectForbiddenChars();
  g_groups->buttonOk.Click();
}

TEST_F(JobListPageTest, TheGroupDialogRemovesForbiddenCharactersAndAnswersWithTheText) {
  FormGroups dialog;
  g_groups = &dialog;
  // With no window and id 0, SetTimer creates a new timer and passes its id to the callback. The
  // callback fires inside the message loop that Ask runs.
  SetTimer(nullptr, 0, 50, &EnterGroupAndConfirm);
  const std::optional<std::wstring> answer = dialog.Ask(host_.Handle(), {L"Arbeit", L"Privat"});
  // The slash has been removed from "Ku/nden".
  EXPECT_EQ(answer, L"Kunden");
  // The combo list holds the two given groups; the typed text was not added to it.
  EXPECT_EQ(dialog.comboGroups.ItemCount(), 2);
  // The host is enabled again once the dialog has closed.
  EXPECT_TRUE(IsWindowEnabled(host_.Handle()));
}

TEST_F(JobListPageTest, TheInactiveDialogOpensOnThisSessionAndReportsTheChoice) {
  FormInactive dialog;
  ASSERT_TRUE(dialog.Create(L"Mirrovantica", host_.Handle()));
  // The reset time has seconds, yet the date field shows only whole minutes (10:07).
  dialog.Reset(At(2026, 12, 13, 10, 7, 33));
  EXPECT_EQ(dialog.Choice().choice, DeactivateChoice::ThisSession);
  EXPECT_EQ(dialog.dateUntil.Value(), At(2026, 12, 13, 10, 7));
  dialog.radioSession.SetChecked(false);
  dialog.radioUntil.SetChecked(true);
  dialog.dateUntil.SetValue(At(2026, 12, 24, 18, 30));
  // With the until option checked, Choice returns Until together with the date set in the field.
  const InactiveAnswer answer = dialog.Choice();
  EXPECT_EQ(answer.choice, DeactivateChoice::Until);
  EXPECT_EQ(answer.until, At(2026, 12, 24, 18, 30));
}

}  // namespace
}  // namespace mv::test

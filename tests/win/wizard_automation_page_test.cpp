// Page 5 of the job wizard in a window: every value loaded and gathered
// again, the folding panels, the save check of the clock-time fields, the
// panel opened at load, the condition's browse button, and FormUsb waiting
// for a device.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/jobs/job_store.h"
#include "app/jobs/job_values.h"
#include "app/jobs/ui/wizard_automation_page.h"
#include "common/messages.h"
#include "common/reg_values.h"
#include "tests/support/memory_language_files.h"
#include "tests/support/memory_registry.h"
#include "tests/support/page_host_form_win.h"
#include "tests/support/recording_job_hooks.h"
#include "tests/support/scripted_wizard_prompts.h"
#include "tests/support/ui_test_win.h"

namespace mv::test {
namespace {

// Drives WizardAutomationPage inside a host window and checks its behaviour through its public
// controls. SetUp registers three language strings, creates and shows the host and the page, and
// loads a default job before any test runs. Stored() reads the page back through Store, and
// HeaderTop() measures where each panel header sits. The FormUsb tests tick the USB box and let
// thread timers act while the dialog's modal loop runs, because that click only returns once the
// dialog has closed.
constexpr wchar_t kUnknown[] = L"Unbekannt";
constexpr wchar_t kNoDevice[] = L"Kein Ger\u00E4t ausgew\u00E4hlt";
constexpr wchar_t kWatched[] = L"\u00DCberwachter Ordner: ";

// Every value of the page away from its default.
JobDefinition AllSet() {
  JobDefinition job;
  job.timeEnabled = true;
  job.time = L"07:45";
  job.intEnabled = true;
  job.intervall = 45;
  job.idleEnabled = true;
  job.dwCheckDir1 = true;
  job.dwCheckDir2 = true;
  job.dwCheckPauseEnabled = true;
  job.dwCheckPauseIntervall = 600;
  job.startEnabled = true;
  job.shutdownEnabled = true;
  job.usbEnabled = true;
  job.usbName = L"SanDisk Cruzer Blade USB Device";
  job.mappingEnabled = true;
  job.mappingName = L"Z:";
  // Seven entries, one per weekday, with alternate days ticked so a shifted index would show up in
  // the comparison.
  job.weekdays = {true, false, true, false, true, false, false};
  // Month-day indices run 0 to 31, and index 31 is the "last day of the month" item (see the
  // month-days test), so this sets the first, the fifteenth and the last-day entries.
  job.dayRestriction = DayRestriction::MonthDays;
  job.monthDays[0] = true;
  job.monthDays[14] = true;
  job.monthDays[31] = true;
  job.betweenEnabled = true;
  job.startTime = L"08:00";
  job.endTime = L"17:30";
  job.condition = true;
  job.conditionType = RunCondition::NotInUse;
  job.conditionPath = L"C:\\Daten\\sperre.txt";
  job.conditionFails = false;
  // Panel index 3 is the limit panel, which holds the between-times fields and the day tabs.
  job.lastAutomatisationTab = 3;
  return job;
}

// Fixture that owns the prompts, strings, wizard context, host form and page; their declaration
// order is also their construction order, so context_ is built after the prompts_ and strings_ it
// refers to, and page_ after context_.
class WizardAutomationPageTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // A skipped UI test creates no windows, so setup stops here.
    if (IsSkipped()) return;
    // The strings are registered before the first Load, so the labels already show these texts
    // when the tests compare them.
    strings_.Set(static_cast<int>(Msg::Unknown), kUnknown);
    strings_.Set(static_cast<int>(Msg::NoDeviceSelected), kNoDevice);
    strings_.Set(static_cast<int>(Msg::WatchedFolderLabel), kWatched);
    ASSERT_TRUE(host_.Create(L"Host"));
    ASSERT_TRUE(page_.Create(host_.Handle()));
    page_.Show();
    host_.Show();
    // The focus tests move keyboard focus between the page's edit fields and check GetFocus, so
    // the host is brought to the foreground first.
    SetForegroundWindow(host_.Handle());
    page_.Load(JobDefinition{});
    // Handles any messages posted while creating and loading, so each test starts from a settled
    // page.
    PumpMessages();
  }

  JobDefinition Stored() const {
    JobDefinition job;
    // Store writes into a fresh default job, so the result can be compared whole against an
    // expected JobDefinition.
    page_.Store(job);
    return job;
  }
  bool Shown(const Control& control) const { return IsWindowVisible(control.Handle()) != FALSE; }
  int HeaderTop(int index) const {
    RECT r{};
    GetWindowRect(page_.panelHeaders[static_cast<size_t>(index)].Handle(), &r);
    // Passing the RECT as two POINTs converts both corners from screen coordinates to the page's
    // client coordinates, so header positions from different layouts can be compared.
    MapWindowPoints(nullptr, page_.Handle(), reinterpret_cast<POINT*>(&r), 2);
    return r.top;
  }
  // Types into a field as the keyboard does.
  static void Type(HWND field, const std::wstring& keys) {
    // WM_CHAR goes through the field's own key handling, unlike SetValue, so the edit takes the
    // path a real keystroke would.
    for (wchar_t key : keys) SendMessageW(field, WM_CHAR, key, 0);
  }

  LangStrings strings_;
  ScriptedWizardPrompts prompts_;
  WizardContext context_{prompts_, strings_, {}, {}, {}, {}};
  PageHostForm host_{{760, 520}, {400, 300}};
  WizardAutomationPage page_{context_};
};

TEST_F(WizardAutomationPageTest, LoadAndStoreKeepEveryValue) {
  const JobDefinition all = AllSet();
  page_.Load(all);
  EXPECT_EQ(Stored(), all);
  EXPECT_EQ(page_.labelUsb.Text(), all.usbName);

  page_.Load(JobDefinition{});
  JobDefinition defaults;
  // Store writes the index of the open panel, and a default load opens the time panel at index 0.
  defaults.lastAutomatisationTab = 0;  // the time panel is open
  EXPECT_EQ(Stored(), defaults);
  EXPECT_EQ(page_.editTime.Value(), L"18:00");
  EXPECT_EQ(page_.editEndTime.Value(), L"23:59");
  // With no mapping loaded, the drive list falls back to its first entry, A:.
  EXPECT_EQ(page_.comboMapping.ItemText(page_.comboMapping.SelectedIndex()), L"A:");
  EXPECT_EQ(page_.labelUsb.Text(), kNoDevice);
  EXPECT_TRUE(page_.radioWeekdays.IsChecked());
}

TEST_F(WizardAutomationPageTest, NamesStayOutOfTheJobWhileTheirBoxesAreUnticked) {
  JobDefinition job = AllSet();
  job.usbEnabled = false;
  job.mappingEnabled = false;
  page_.Load(job);
  // When their boxes are unticked, the loaded names are not shown; the placeholder and the first
  // drive appear instead.
  EXPECT_EQ(page_.labelUsb.Text(), kNoDevice);
  EXPECT_EQ(page_.comboMapping.ItemText(page_.comboMapping.SelectedIndex()), L"A:");
  const JobDefinition stored = Stored();
  EXPECT_EQ(stored.usbName, L"");
  EXPECT_EQ(stored.mappingName, L"");
}

TEST_F(WizardAutomationPageTest, AMonthDaysTextOf31LoadsWithoutTheLastDayAndSavesAs32) {
  MemoryRegistry reg;
  RecordingJobHooks hooks;
  const JobName name = *JobName::Make(L"Monatsende");
  JobDefinition job;
  job.name = name.Text();
  ASSERT_EQ(SaveJob(reg, hooks, job, std::nullopt, {}), JobSaveResult::Saved);
  // Overwrites the saved month-day text with 31 ones, one character short of the 32 list items.
  RegValues(reg, JobKeyPath(name)).SetText(jv::MonthDays, std::wstring(31, L'1'));

  const JobLoad loaded = LoadJob(reg, name, ReportDisplay::Always);
  ASSERT_TRUE(loaded.job.has_value());
  page_.Load(*loaded.job);
  // Each of the 31 characters maps to the day with the same index, and the missing 32nd leaves the
  // last-day item unticked.
  for (int day = 0; day < 31; ++day) EXPECT_TRUE(page_.listMonthDays.IsChecked(day)) << day;
  EXPECT_FALSE(page_.listMonthDays.IsChecked(31));
  EXPECT_EQ(page_.listMonthDays.ItemText(31, 0), L"Letzter Monatstag");

  JobDefinition edited = *loaded.job;
  page_.Store(edited);
  ASSERT_EQ(SaveJob(reg, hooks, edited, name, {}), JobSaveResult::Saved);
  // Worked example: 31 ticked days plus the unticked last-day item give 31 ones followed by "0",
  // 32 characters in all.
  EXPECT_EQ(RegValues(reg, JobKeyPath(name)).TextOr(jv::MonthDays), std::wstring(31, L'1') + L"0");
}

TEST_F(WizardAutomationPageTest, TheDaysOfTheMonthAreTranslatedWithThePage) {
  MemoryLanguageFiles files;
  // Only items 0 and 31 and the column caption are translated, so item 1 must keep its built-in
  // text.
  files.files[L"english"] = {{L"FormMain|Wiz5ListMonthDays_Items[0]", L"1st day of the month"},
                             {L"FormMain|Wiz5ListMonthDays_Items[31]", L"Last day of the month"},
                             {L"FormMain|Wiz5ListMonthDays_ColumnCaption[0]", L"Days of the month"}};
  page_.Translate(files, L"english");
  EXPECT_EQ(page_.listMonthDays.ItemText(0, 0), L"1st day of the month");
  EXPECT_EQ(page_.listMonthDays.ItemText(1, 0), L"2. Tag im Monat");
  EXPECT_EQ(page_.listMonthDays.ItemText(31, 0), L"Last day of the month");
  EXPECT_EQ(page_.listMonthDays.ColumnCaption(0), L"Days of the month");
}

TEST_F(WizardAutomationPageTest, AHeaderOpensItsPanelAndFoldsTheOthers) {
  EXPECT_EQ(page_.OpenedPanel(), AutomationPanel::Time);
  EXPECT_TRUE(Shown(page_.checkTime));
  EXPECT_FALSE(Shown(page_.checkStart));
  // Records header 2's position while the time panel is open, so its move after the System panel
  // opens can be checked.
  const int timeOpenHeader2 = HeaderTop(2);

  page_.panelHeaders[2].Click();
  EXPECT_EQ(page_.OpenedPanel(), AutomationPanel::System);
  // The stored panel index follows the clicked header, 2 here.
  EXPECT_EQ(Stored().lastAutomatisationTab, 2);
  EXPECT_TRUE(page_.panelHeaders[2].IsDown());
  EXPECT_FALSE(page_.panelHeaders[0].IsDown());
  EXPECT_TRUE(Shown(page_.checkStart));
  EXPECT_TRUE(Shown(page_.comboMapping));
  for (const Control* folded : std::vector<const Control*>{&page_.checkTime, &page_.editInterval, &page_.checkDir1,
                                                             &page_.checkBetween, &page_.checkWeekdays[0],
                                                             &page_.editConditionPath}) {
    EXPECT_FALSE(Shown(*folded)) << folded->Name();
  }
  // The headers above the open panel move up, the ones below it stay under it.
  EXPECT_LT(HeaderTop(2), timeOpenHeader2);
  EXPECT_LT(HeaderTop(1), HeaderTop(2));
  RECT openArea{};
  GetWindowRect(page_.checkMapping.Handle(), &openArea);
  MapWindowPoints(nullptr, page_.Handle(), reinterpret_cast<POINT*>(&openArea), 2);
  // The open panel's controls lie between its own header and the next one.
  EXPECT_GT(openArea.top, HeaderTop(2));
  EXPECT_GT(HeaderTop(3), openArea.bottom);

  page_.panelHeaders[4].Click();
  EXPECT_EQ(Stored().lastAutomatisationTab, 4);
  EXPECT_TRUE(Shown(page_.checkConditionFails));
  EXPECT_FALSE(Shown(page_.checkStart));
}

TEST_F(WizardAutomationPageTest, TheDayTabsShowOneSheetAndTheRadioButtonsChoose) {
  // Header 3 opens the limit panel, which starts on the weekday sheet.
  page_.panelHeaders[3].Click();
  EXPECT_TRUE(Shown(page_.checkWeekdays[6]));
  EXPECT_FALSE(Shown(page_.listMonthDays));
  page_.radioMonthDays.SetChecked(true);
  // SetChecked alone sends no notification, so the click handler is called by hand to run the
  // page's reaction.
  page_.radioMonthDays.OnCommand(BN_CLICKED);
  EXPECT_FALSE(page_.radioWeekdays.IsChecked());
  EXPECT_EQ(page_.tabDays.SelectedTab(), 1);
  EXPECT_TRUE(Shown(page_.listMonthDays));
  EXPECT_FALSE(Shown(page_.checkWeekdays[0]));
  EXPECT_EQ(Stored().dayRestriction, DayRestriction::MonthDays);
  // 31 day items plus the last-day item.
  EXPECT_EQ(page_.listMonthDays.ItemCount(), 32);
}

TEST_F(WizardAutomationPageTest, TheSaveCheckMarksTheFirstWrongFieldOrAnEmptyWindow) {
  struct Case {
    const wchar_t* time;
    const wchar_t* start;
    const wchar_t* end;
    bool betweenEnabled;
    bool accepted;
    std::vector<const TimeField*> marked;
    AutomationPanel opened;
  };
  // Each row loads the three time texts and lists the fields that must end up marked and the panel
  // the check must leave open. Row two has two wrong fields but marks only the clock time, so
  // checking stops at the first wrong field. Row five has valid but equal start and end times, an
  // empty window, and marks both fields even with the window switched off.
  const Case cases[] = {
      {L"25:00", L"00:00", L"23:59", false, false, {&page_.editTime}, AutomationPanel::Time},
      {L"12:__", L"61:00", L"23:59", true, false, {&page_.editTime}, AutomationPanel::Time},
      {L"18:00", L"07:6_", L"23:59", true, false, {&page_.editStartTime}, AutomationPanel::Limit},
      {L"18:00", L"07:00", L"23:60", true, false, {&page_.editEndTime}, AutomationPanel::Limit},
      {L"18:00", L"00:00", L"00:00", false, false, {&page_.editStartTime, &page_.editEndTime}, AutomationPanel::Limit},
      {L"18:00", L"09:00", L"17:00", true, true, {}, AutomationPanel::Condition},
  };
  for (const Case& c : cases) {
    JobDefinition job;
    job.time = c.time;
    job.startTime = c.start;
    job.endTime = c.end;
    job.betweenEnabled = c.betweenEnabled;
    // Every row starts with the condition panel open, so a rejected row shows that the check
    // switched the panel, and the accepted row shows that it left the panel alone.
    job.lastAutomatisationTab = static_cast<int>(AutomationPanel::Condition);
    page_.Load(job);
    EXPECT_EQ(page_.CheckBeforeSave(), c.accepted) << c.time << L" " << c.start << L" " << c.end;
    // Unmarked fields are checked too, so a mark left over from the previous row would fail here:
    // each Load has to clear the marks.
    for (const TimeField* field : {&page_.editTime, &page_.editStartTime, &page_.editEndTime}) {
      const bool expected = std::find(c.marked.begin(), c.marked.end(), field) != c.marked.end();
      EXPECT_EQ(field->IsMarked(), expected) << c.time << L" " << c.start << L" " << c.end;
      // A marked field is also drawn in a colour other than the system window-text colour.
      EXPECT_EQ(field->TextColor() == GetSysColor(COLOR_WINDOWTEXT), !expected);
    }
    EXPECT_EQ(page_.OpenedPanel(), c.opened) << c.time << L" " << c.start << L" " << c.end;
  }
}

TEST_F(WizardAutomationPageTest, TypingInAMarkedFieldTurnsItBlackAgain) {
  JobDefinition job;
  job.time = L"99:99";
  page_.Load(job);
  ASSERT_FALSE(page_.CheckBeforeSave());
  // Puts the caret before the first character, so the typed digit replaces the leading 9, as the
  // expected "19:99" shows.
  SendMessageW(page_.editTime.EditHandle(), EM_SETSEL, 0, 0);
  Type(page_.editTime.EditHandle(), L"1");
  EXPECT_FALSE(page_.editTime.IsMarked());
  EXPECT_EQ(page_.editTime.TextColor(), GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_EQ(page_.editTime.Value(), L"19:99");
}

TEST_F(WizardAutomationPageTest, LeavingAWrongWindowFieldPutsTheFocusBackAndBeeps) {
  JobDefinition job;
  job.startTime = L"0_:00";
  job.lastAutomatisationTab = 3;
  page_.Load(job);
  // The incomplete start field gets focus first, so moving focus away from it runs the leave
  // check.
  SetFocus(page_.editStartTime.EditHandle());
  SetFocus(page_.checkBetween.Handle());
  // Lets the page finish handling the focus change before the beep count and focus are checked.
  PumpMessages();
  EXPECT_EQ(prompts_.beeps, 1);
  EXPECT_EQ(GetFocus(), page_.editStartTime.EditHandle());

  // Leaving the end field by opening another panel opens the limit panel again.
  page_.editStartTime.SetValue(L"08:00");
  page_.editEndTime.SetValue(L"25:00");
  SetFocus(page_.editEndTime.EditHandle());
  // The panel is switched to Time while the wrong end field still has focus; leaving that field
  // then has to reopen the limit panel so the field can take focus back.
  page_.OpenPanel(AutomationPanel::Time);
  SetFocus(page_.checkTime.Handle());
  PumpMessages();
  EXPECT_EQ(prompts_.beeps, 2);
  EXPECT_EQ(page_.OpenedPanel(), AutomationPanel::Limit);
  EXPECT_EQ(GetFocus(), page_.editEndTime.EditHandle());

  // A valid field is left without a word.
  page_.editEndTime.SetValue(L"20:00");
  SetFocus(page_.checkBetween.Handle());
  PumpMessages();
  EXPECT_EQ(prompts_.beeps, 2);
  EXPECT_EQ(GetFocus(), page_.checkBetween.Handle());
}

// Both window fields are wrong. Moving from start to end gives one beep and returns focus to
// start; the end field, losing focus in turn, must not answer with a beep of its own or keep
// focus.
TEST_F(WizardAutomationPageTest, TwoWrongWindowFieldsDoNotTakeTheFocusFromEachOther) {
  JobDefinition job;
  job.startTime = L"99:00";
  job.endTime = L"__:__";
  job.lastAutomatisationTab = 3;
  page_.Load(job);
  SetFocus(page_.editStartTime.EditHandle());
  SetFocus(page_.editEndTime.EditHandle());
  PumpMessages();
  // A second pump handles any messages that the first round of focus changes posted.
  PumpMessages();
  EXPECT_EQ(prompts_.beeps, 1);
  EXPECT_EQ(GetFocus(), page_.editStartTime.EditHandle());
}

TEST_F(WizardAutomationPageTest, ThePanelOpenedAtLoadFollowsTheSystemEventsAndTheStoredPanel) {
  JobDefinition job;
  job.mappingEnabled = true;
  job.mappingName = L"E:";
  page_.Load(job);
  // With the default panel index, an enabled system event (the drive mapping) makes the System
  // panel open at load.
  EXPECT_EQ(page_.OpenedPanel(), AutomationPanel::System);
  EXPECT_TRUE(Shown(page_.checkMapping));
  job.lastAutomatisationTab = 1;
  // An explicit stored index of 1 wins over the enabled mapping and opens the Changes panel.
  page_.Load(job);
  EXPECT_EQ(page_.OpenedPanel(), AutomationPanel::Changes);
  EXPECT_TRUE(Shown(page_.checkDir1));
  page_.Load(JobDefinition{});
  EXPECT_EQ(page_.OpenedPanel(), AutomationPanel::Time);
}

TEST_F(WizardAutomationPageTest, EnteringThePageNamesTheWatchedFolders) {
  JobDefinition current;
  current.dir1 = L"C:\\Fotos\\";
  current.dir2 = L"\\\\nas\\sicherung\\";
  page_.OnEnter(current);
  // The label text is the registered prefix, then the folder in double quotes, then a full stop.
  EXPECT_EQ(page_.labelDir1.Text(), std::wstring(kWatched) + L"\"C:\\Fotos\\\".");
  EXPECT_EQ(page_.labelDir2.Text(), std::wstring(kWatched) + L"\"\\\\nas\\sicherung\\\".");
}

TEST_F(WizardAutomationPageTest, TheTextsBesideTheTimeAndIntervalBoxesToggleThem) {
  page_.labelTime.Click();
  EXPECT_TRUE(page_.checkTime.IsChecked());
  page_.labelTime.Click();
  EXPECT_FALSE(page_.checkTime.IsChecked());
  page_.labelInterval.Click();
  EXPECT_TRUE(page_.checkInterval.IsChecked());
  // The time box stays unticked after the interval label is clicked.
  EXPECT_FALSE(page_.checkTime.IsChecked());
}

TEST_F(WizardAutomationPageTest, TheConditionBrowseButtonAsksForAFileOrAFolderByType) {
  const std::wstring fileTitle = L"Datei ausw\u00E4hlen";
  const std::wstring folderTitle = L"W\u00E4hlen Sie hier den Ordner aus, der gepr\u00FCft werden soll.";
  struct Case {
    int type;
    bool file;
  };
  // Condition types 0, 1, 4 and 5 ask for a file and types 2 and 3 for a folder.
  for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{3, false}, Case{4, true}, Case{5, true}}) {
    page_.comboCondition.Select(c.type);
    page_.editConditionPath.SetText(L"C:\\Daten\\Projekt\\sperre.lck");
    prompts_.fileAnswers = {L"D:\\gew\u00E4hlt.txt"};
    prompts_.folderAnswers = {L"E:\\Ordner"};
    prompts_.fileCalls.clear();
    prompts_.folderCalls.clear();
    page_.buttonConditionPath.Click();
    if (c.file) {
      ASSERT_EQ(prompts_.fileCalls.size(), 1u) << c.type;
      EXPECT_EQ(prompts_.fileCalls[0].title, fileTitle);
      // The file dialog starts in the folder part of the current path, trailing backslash kept;
      // the folder dialog gets the whole text unchanged.
      EXPECT_EQ(prompts_.fileCalls[0].start, L"C:\\Daten\\Projekt\\");
      EXPECT_EQ(page_.editConditionPath.Text(), L"D:\\gew\u00E4hlt.txt");
    } else {
      ASSERT_EQ(prompts_.folderCalls.size(), 1u) << c.type;
      EXPECT_EQ(prompts_.folderCalls[0].title, folderTitle);
      EXPECT_EQ(prompts_.folderCalls[0].start, L"C:\\Daten\\Projekt\\sperre.lck");
      EXPECT_EQ(page_.editConditionPath.Text(), L"E:\\Ordner");
    }
  }
  // A cancelled dialog leaves the path alone.
  page_.editConditionPath.SetText(L"C:\\");
  // No answers are scripted again before this click, so the dialog returns nothing.
  page_.buttonConditionPath.Click();
  EXPECT_EQ(page_.editConditionPath.Text(), L"C:\\");
}

// FormUsb waits in its own message loop; a thread timer stands in for the
// device arrival that the program would pass on.
WizardAutomationPage* g_page = nullptr;
// A timer callback cannot capture state, so the page, the device name and the result reach it
// through these globals.
std::wstring g_arrivingName;
bool g_arrivalTaken = false;

void CALLBACK ArriveDevice(HWND, UINT, UINT_PTR id, DWORD) {
  // Killing the timer on its first tick makes the callback run once.
  KillTimer(nullptr, id);
  // Runs inside FormUsb's modal loop, which dispatches the thread's timer messages while the
  // dialog waits.
  g_arrivalTaken = g_page->UsbDialog().DeviceArrived(g_arrivingName);
}

void CALLBACK PressOk(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  // Presses the dialog's OK button while it is waiting, as a user giving up would.
  g_page->UsbDialog().buttonOk.Click();
}

// Fixture for ticking the USB box, which opens FormUsb and waits for a device.
class FormUsbTest : public WizardAutomationPageTest {
 protected:
  // The page pointer and timer are set before the click because OnCommand blocks until the dialog
  // closes; only the timer callback can act in the meantime. The System panel is opened first so
  // the USB box is on the open panel.
  void TickUsbBox(TIMERPROC whileWaiting) {
    g_page = &page_;
    page_.OpenPanel(AutomationPanel::System);
    // A thread timer (no window) with id 0 gets a new id from the system, and that id reaches the
    // callback.
    SetTimer(nullptr, 0, 100, whileWaiting);
    page_.checkUsb.SetChecked(true);
    page_.checkUsb.OnCommand(BN_CLICKED);  // returns when the dialog has closed
  }
};

TEST_F(FormUsbTest, ADeviceWithANameClosesTheDialogAndNamesTheDevice) {
  g_arrivingName = L"SanDisk Cruzer Blade USB Device";
  TickUsbBox(ArriveDevice);
  EXPECT_TRUE(g_arrivalTaken);
  EXPECT_FALSE(page_.UsbDialog().IsModalRunning());
  EXPECT_FALSE(IsWindowVisible(page_.UsbDialog().Handle()));
  EXPECT_TRUE(page_.checkUsb.IsChecked());
  // The arriving device's name replaces the placeholder and is stored with the job.
  EXPECT_EQ(page_.labelUsb.Text(), g_arrivingName);
  const JobDefinition job = Stored();
  EXPECT_TRUE(job.usbEnabled);
  EXPECT_EQ(job.usbName, g_arrivingName);
}

TEST_F(FormUsbTest, ADeviceWithoutANameClosesTheDialogAndUnticksTheBox) {
  g_arrivingName = L"";
  TickUsbBox(ArriveDevice);
  EXPECT_TRUE(g_arrivalTaken);
  EXPECT_FALSE(IsWindowVisible(page_.UsbDialog().Handle()));
  EXPECT_FALSE(page_.checkUsb.IsChecked());
  // An empty name closes the dialog but unticks the box and shows the Unknown text.
  EXPECT_EQ(page_.labelUsb.Text(), kUnknown);
}

TEST_F(FormUsbTest, OkGivesUpAndAnArrivalAfterwardsChangesNothing) {
  page_.labelUsb.SetText(L"vorher");
  TickUsbBox(PressOk);
  EXPECT_FALSE(page_.checkUsb.IsChecked());
  // Giving up replaces whatever the label showed with the no-device text.
  EXPECT_EQ(page_.labelUsb.Text(), kNoDevice);
  // Once the dialog is closed, a late arrival is refused and leaves the label unchanged.
  EXPECT_FALSE(page_.UsbDialog().DeviceArrived(L"Zu sp\u00E4t"));
  EXPECT_EQ(page_.labelUsb.Text(), kNoDevice);
}

TEST_F(FormUsbTest, UntickingTheBoxForgetsTheDevice) {
  JobDefinition job;
  job.usbEnabled = true;
  job.usbName = L"Stick";
  page_.Load(job);
  page_.checkUsb.SetChecked(false);
  // Unticking the box runs the handler, which shows the no-device text and opens no dialog.
  page_.checkUsb.OnCommand(BN_CLICKED);
  EXPECT_EQ(page_.labelUsb.Text(), kNoDevice);
  EXPECT_FALSE(Stored().usbEnabled);
}

}  // namespace
}  // namespace mv::test

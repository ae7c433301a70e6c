/*
 * Builds page 5, automation: five panels for time, folder changes, system events, day and time
 * limits, and a condition, each under a header button, with one panel open at a time. Controls are
 * laid out relative to their own panel, and panelControls_ lists each panel's controls so that
 * only the open panel's are shown; PlaceHeaders pushes the headers below the open panel down. Load
 * fills every field from a job and opens the panel PanelOpenedAtLoad chooses; Store reads them
 * back, with the open panel. Invalid window times are caught when their field is left, and the
 * focus is returned through a posted message.
 */
#include "app/jobs/ui/wizard_automation_page.h"

#include <string>

#include "common/messages.h"

namespace mv {

namespace {

// Headers are 28 high and 32 apart, which leaves a 4-pixel gap between them.
constexpr int kHeaderHeight = 28;
constexpr int kHeaderStep = 32;
// The height an open panel takes below its header.
constexpr int kPanelHeight = kWizardPageSize.height - kAutomationPanelCount * kHeaderStep;
// Posted to the page to put the focus back on a time field after it was left
// invalid (wParam: 0 window start, 1 window end); moving the focus while the
// field is losing it would fight the move that is under way.
constexpr UINT kRefocusTimeField = WM_APP + 51;

// A panel's enum value is its header's place, from 0 at the top, and its index into panelHeaders
// and panelControls_.
constexpr int Index(AutomationPanel panel) { return static_cast<int>(panel); }

// A design rectangle inside a panel, relative to the panel's top below its header.
constexpr PixelRect In(AutomationPanel panel, int x, int y, int width, int height) {
  // Content starts where it sits when its own panel is open: that header stays at index *
  // kHeaderStep, since only later headers move. For the limit panel (index 3) the header is at 96
  // and a control at y = 6 lands at 4 * 32 + 6 = 134.
  return {x, (Index(panel) + 1) * kHeaderStep + y, width, height};
}

// Only headers after the open one move down by kPanelHeight; with the system panel (index 2) open,
// header 3 lies at 3 * 32 + kPanelHeight, while headers 0 to 2 keep index * 32.
constexpr PixelRect HeaderRect(int index, AutomationPanel opened) {
  const int below = index > Index(opened) ? kPanelHeight : 0;
  return {0, index * kHeaderStep + below, kWizardPageSize.width, kHeaderHeight};
}

constexpr AutomationPanel kTime = AutomationPanel::Time;
constexpr AutomationPanel kChanges = AutomationPanel::Changes;
constexpr AutomationPanel kSystem = AutomationPanel::System;
constexpr AutomationPanel kLimit = AutomationPanel::Limit;
constexpr AutomationPanel kCondition = AutomationPanel::Condition;

// Tab indices follow the AddTab order in OnCreated.
constexpr int kWeekdaysTab = 0;
constexpr int kMonthDaysTab = 1;

constexpr wchar_t kChooseFileTitle[] = L"Datei ausw\u00E4hlen";
constexpr wchar_t kChooseFolderTitle[] = L"W\u00E4hlen Sie hier den Ordner aus, der gepr\u00FCft werden soll.";

// For the labels beside the time and interval boxes, which toggle those boxes when clicked.
ClickLabelLook PlainTextLook() { return {.fill = theme::kBackground, .text = theme::kText}; }

// A header's design rectangle is where it stands while the time panel is
// open, as on a new page; the page moves the headers when another opens.
FlatButton Header(Form& form, int index, const wchar_t* name, const wchar_t* caption) {
  return FlatButton(form,
                    {.name = name, .design = HeaderRect(index, AutomationPanel::Time), .text = caption,
                     .anchors = Anchors::TopLeftRight},
                    FlatButtonKind::Menu);
}

// Seven days in two columns: days 0 to 3 down the first, 4 to 6 down the second, 200 apart across
// and 26 down. Day 5 (Samstag) lands in column 1, row 1, at x = 240 and y offset 96.
CheckBox Weekday(Form& form, int day, const wchar_t* name, const wchar_t* caption) {
  const int column = day < 4 ? 0 : 1;
  const int row = day < 4 ? day : day - 4;
  return CheckBox(form, {.name = name, .design = In(kLimit, 40 + column * 200, 70 + row * 26, 180, 22), .text = caption});
}

// The folder of a path: everything up to its last backslash.
std::wstring FolderOf(const std::wstring& path) {
  // Keeps the trailing backslash; C:\x\y.txt gives C:\x\, and a path without a backslash gives an
  // empty folder.
  const std::size_t slash = path.find_last_of(L'\\');
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

// The combo index is taken directly as a RunCondition, as in Load and Store; every type but the
// two folder ones browses for a file.
bool WantsFile(int conditionType) {
  const auto type = static_cast<RunCondition>(conditionType);
  return type != RunCondition::IsFolder && type != RunCondition::IsNoFolder;
}

}  // namespace

// Each control gets its design place inside its panel; panelControls_ groups them per panel in
// enum order, and the body then adds the seven weekday boxes to the limit group.
WizardAutomationPage::WizardAutomationPage(WizardContext& context)
    : panelHeaders{Header(*this, 0, L"Wiz5ButtonPanelTime", L"Zeitgesteuerte Synchronisation"),
                   Header(*this, 1, L"Wiz5ButtonPanelChanges", L"Synchronisation bei Ordner\u00E4nderungen"),
                   Header(*this, 2, L"Wiz5ButtonPanelSystem", L"Synchronisation bei Systemereignissen"),
                   Header(*this, 3, L"Wiz5ButtonPanelLimit", L"Einschr\u00E4nkungen nach Tagen und Uhrzeit"),
                   Header(*this, 4, L"Wiz5ButtonPanelCondition", L"Bedingung")},
      checkTime(*this, {.name = L"Wiz5CheckTime", .design = In(kTime, 20, 12, 160, 22), .text = L"Synchronisation um"}),
      editTime(*this, {.name = L"Wiz5EditTime", .design = In(kTime, 185, 11, 60, 24), .text = L"18:00",
                       .textSource = TextSource::Program}),
      labelTime(*this, {.name = L"Wiz5LabelTime", .design = In(kTime, 255, 14, 240, 20), .text = L"Uhr durchf\u00FChren"},
                PlainTextLook()),
      checkInterval(*this, {.name = L"Wiz5CheckInterval", .design = In(kTime, 20, 52, 160, 22),
                            .text = L"Synchronisation alle"}),
      editInterval(*this, {.name = L"Wiz5EditInterval", .design = In(kTime, 185, 51, 70, 24),
                           .textSource = TextSource::Program},
                   1, 600),
      labelInterval(*this, {.name = L"Wiz5LabelInterval", .design = In(kTime, 265, 54, 240, 20),
                            .text = L"Minuten durchf\u00FChren"},
                    PlainTextLook()),
      checkIdle(*this, {.name = L"Wiz5CheckIdle", .design = In(kTime, 20, 92, 480, 22),
                        .text = L"Nur nach Leerlauf durchf\u00FChren"}),
      checkDir1(*this, {.name = L"Wiz5CheckDir1", .design = In(kChanges, 20, 12, 560, 22),
                        .text = L"Synchronisation bei \u00C4nderungen in Ordner 1"}),
      labelDir1(*this, {.name = L"Wiz5LabelDir1", .design = In(kChanges, 40, 36, 700, 20),
                        .textSource = TextSource::Program}),
      checkDir2(*this, {.name = L"Wiz5CheckDir2", .design = In(kChanges, 20, 68, 560, 22),
                        .text = L"Synchronisation bei \u00C4nderungen in Ordner 2"}),
      labelDir2(*this, {.name = L"Wiz5LabelDir2", .design = In(kChanges, 40, 92, 700, 20),
                        .textSource = TextSource::Program}),
      checkPause(*this, {.name = L"Wiz5CheckPause", .design = In(kChanges, 20, 132, 230, 22),
                         .text = L"Auftrag nach Synchronisation f\u00FCr"}),
      editPause(*this, {.name = L"Wiz5EditPause", .design = In(kChanges, 255, 131, 70, 24),
                        .textSource = TextSource::Program},
                1, 600),
      labelPause(*this, {.name = L"Wiz5LabelPause", .design = In(kChanges, 335, 134, 240, 20),
                         .text = L"Minuten pausieren"}),
      checkStart(*this, {.name = L"Wiz5CheckStart", .design = In(kSystem, 20, 12, 300, 22), .text = L"Windows-Start"}),
      checkShutdown(*this, {.name = L"Wiz5CheckShutdown", .design = In(kSystem, 20, 42, 300, 22),
                            .text = L"Windows-Abmeldung"}),
      checkUsb(*this, {.name = L"Wiz5CheckUsb", .design = In(kSystem, 20, 72, 170, 22),
                       .text = L"USB-Ger\u00E4terkennung:"}),
      labelUsb(*this, {.name = L"Wiz5LabelUsb", .design = In(kSystem, 195, 75, 545, 20),
                       .textSource = TextSource::Program}),
      checkMapping(*this, {.name = L"Wiz5CheckMapping", .design = In(kSystem, 20, 102, 170, 22),
                           .text = L"Laufwerk-Mapping:"}),
      comboMapping(*this, {.name = L"Wiz5ComboMapping", .design = In(kSystem, 195, 100, 80, 300),
                           .textSource = TextSource::Program}),
      radioWeekdays(*this, {.name = L"Wiz5RadioWeekdays", .design = In(kLimit, 20, 6, 160, 22), .text = L"Wochentage"},
                    RadioGroup::Starts),
      radioMonthDays(*this, {.name = L"Wiz5RadioMonthDays", .design = In(kLimit, 190, 6, 160, 22),
                             .text = L"Monatstage"},
                     RadioGroup::Continues),
      tabDays(*this, {.name = L"Wiz5TabDays", .design = In(kLimit, 20, 34, 720, 28)}),
      checkWeekdays{Weekday(*this, 0, L"Wiz5CheckMonday", L"Montag"),
                    Weekday(*this, 1, L"Wiz5CheckTuesday", L"Dienstag"),
                    Weekday(*this, 2, L"Wiz5CheckWednesday", L"Mittwoch"),
                    Weekday(*this, 3, L"Wiz5CheckThursday", L"Donnerstag"),
                    Weekday(*this, 4, L"Wiz5CheckFriday", L"Freitag"),
                    Weekday(*this, 5, L"Wiz5CheckSaturday", L"Samstag"),
                    Weekday(*this, 6, L"Wiz5CheckSunday", L"Sonntag")},
      listMonthDays(*this, {.name = L"Wiz5ListMonthDays", .design = In(kLimit, 40, 68, 320, 176)}),
      checkBetween(*this, {.name = L"Wiz5CheckBetween", .design = In(kLimit, 20, 256, 500, 22),
                           .text = L"Synchronisation nur in folgendem Zeitraum durchf\u00FChren:"}),
      labelBetween(*this, {.name = L"Wiz5LabelBetween", .design = In(kLimit, 40, 289, 70, 20), .text = L"Zwischen"}),
      editStartTime(*this, {.name = L"Wiz5EditStartTime", .design = In(kLimit, 115, 286, 60, 24), .text = L"00:00",
                            .textSource = TextSource::Program}),
      labelAnd(*this, {.name = L"Wiz5LabelAnd", .design = In(kLimit, 185, 289, 40, 20), .text = L"und"}),
      editEndTime(*this, {.name = L"Wiz5EditEndTime", .design = In(kLimit, 230, 286, 60, 24), .text = L"23:59",
                          .textSource = TextSource::Program}),
      labelClock(*this, {.name = L"Wiz5LabelClock", .design = In(kLimit, 300, 289, 60, 20), .text = L"Uhr"}),
      checkCondition(*this, {.name = L"Wiz5CheckCondition", .design = In(kCondition, 20, 12, 400, 22),
                             .text = L"Bedingte Durchf\u00FChrung"}),
      labelConditionType(*this, {.name = L"Wiz5LabelConditionType", .design = In(kCondition, 20, 50, 110, 20),
                                 .text = L"Bedingung:"}),
      comboCondition(*this, {.name = L"Wiz5ComboCondition", .design = In(kCondition, 135, 47, 260, 240)}),
      labelConditionPath(*this, {.name = L"Wiz5LabelConditionPath", .design = In(kCondition, 20, 86, 110, 20),
                                 .text = L"Datei/Ordner:"}),
      editConditionPath(*this, {.name = L"Wiz5EditConditionPath", .design = In(kCondition, 135, 83, 520, 24),
                                .textSource = TextSource::Program}),
      buttonConditionPath(*this, {.name = L"Wiz5ButtonConditionPath", .design = In(kCondition, 665, 82, 75, 26),
                                  .text = L"..."},
                          FlatButtonKind::Flat),
      checkConditionFails(*this, {.name = L"Wiz5CheckConditionFails", .design = In(kCondition, 20, 122, 720, 22),
                                  .text = L"Wenn Bedingung nicht erf\u00FCllt ist, Warnung erzeugen und Synchronisation "
                                          L"abbrechen"}),
      context_(context),
      formUsb_(checkUsb, labelUsb, context.strings),
      panelControls_{{
          {&checkTime, &editTime, &labelTime, &checkInterval, &editInterval, &labelInterval, &checkIdle},
          {&checkDir1, &labelDir1, &checkDir2, &labelDir2, &checkPause, &editPause, &labelPause},
          {&checkStart, &checkShutdown, &checkUsb, &labelUsb, &checkMapping, &comboMapping},
          {&radioWeekdays, &radioMonthDays, &tabDays, &listMonthDays, &checkBetween, &labelBetween, &editStartTime,
           &labelAnd, &editEndTime, &labelClock},
          {&checkCondition, &labelConditionType, &comboCondition, &labelConditionPath, &editConditionPath,
           &buttonConditionPath, &checkConditionFails},
      }} {
  for (CheckBox& day : checkWeekdays) panelControls_[Index(kLimit)].push_back(&day);
}

WizardAutomationPage::~WizardAutomationPage() { DestroyForm(); }

// Header i opens AutomationPanel(i), so header order must follow the enum. The last step loads a
// default job, so every field and the open panel have a state before a real job is loaded.
void WizardAutomationPage::OnCreated() {
  for (int i = 0; i < kAutomationPanelCount; ++i) {
    panelHeaders[static_cast<size_t>(i)].onClick = [this, i] { OpenPanel(static_cast<AutomationPanel>(i)); };
  }
  labelTime.onClick = [this] { checkTime.SetChecked(!checkTime.IsChecked()); };
  labelInterval.onClick = [this] { checkInterval.SetChecked(!checkInterval.IsChecked()); };
  editStartTime.onLeave = [this] { OnStartTimeLeft(); };
  editEndTime.onLeave = [this] { OnEndTimeLeft(); };
  checkUsb.onToggle = [this](bool checked) { OnUsbToggled(checked); };
  // Letters go in A to Z order, so a drive's combo index is its letter minus 'A', as Load expects.
  for (wchar_t letter = L'A'; letter <= L'Z'; ++letter) comboMapping.AddItem(std::wstring{letter, L':'});
  radioWeekdays.onToggle = [this](bool) { ChooseDayRestriction(DayRestriction::Weekdays); };
  radioMonthDays.onToggle = [this](bool) { ChooseDayRestriction(DayRestriction::MonthDays); };
  tabDays.AddTab(L"Wochentage");
  tabDays.AddTab(L"Monatstage");
  // Changing tab only shows the other sheet; the radio choice, which Store saves, stays as it is.
  tabDays.onTabChanged = [this](int tab) { ShowDaySheet(tab); };
  listMonthDays.Fill();
  // Items go in the order the combo index is cast to RunCondition in Load, Store and WantsFile.
  for (const wchar_t* type : {L"Datei existiert", L"Datei existiert nicht", L"Ordner existiert",
                              L"Ordner existiert nicht", L"Datei aktiv", L"Datei nicht aktiv"}) {
    comboCondition.AddItem(type);
  }
  buttonConditionPath.onClick = [this] { BrowseConditionPath(); };
  Load(JobDefinition{});
}

void WizardAutomationPage::Load(const JobDefinition& job) {
  checkTime.SetChecked(job.timeEnabled);
  editTime.SetValue(job.time);
  // Loading clears any mark left by a refused save.
  editTime.SetMarked(false);
  checkInterval.SetChecked(job.intEnabled);
  editInterval.SetValue(job.intervall);
  checkIdle.SetChecked(job.idleEnabled);

  checkDir1.SetChecked(job.dwCheckDir1);
  checkDir2.SetChecked(job.dwCheckDir2);
  checkPause.SetChecked(job.dwCheckPauseEnabled);
  editPause.SetValue(job.dwCheckPauseIntervall);

  checkStart.SetChecked(job.startEnabled);
  checkShutdown.SetChecked(job.shutdownEnabled);
  checkUsb.SetChecked(job.usbEnabled);
  labelUsb.SetText(job.usbEnabled ? job.usbName : context_.strings.Str(Msg::NoDeviceSelected));
  checkMapping.SetChecked(job.mappingEnabled);
  // Only an enabled mapping of the form letter plus colon selects its letter; anything else
  // selects A:, index 0. E: selects index 4.
  int drive = 0;
  if (job.mappingName.size() == 2 && job.mappingName[1] == L':' && job.mappingName[0] >= L'A' &&
      job.mappingName[0] <= L'Z' && job.mappingEnabled) {
    drive = job.mappingName[0] - L'A';
  }
  comboMapping.Select(drive);

  // Index 0 is Monday, matching the order of checkWeekdays.
  for (size_t day = 0; day < checkWeekdays.size(); ++day) checkWeekdays[day].SetChecked(job.weekdays[day]);
  listMonthDays.SetDays(job.monthDays);
  // Any restriction other than MonthDays is shown as Weekdays.
  ChooseDayRestriction(job.dayRestriction == DayRestriction::MonthDays ? DayRestriction::MonthDays
                                                                       : DayRestriction::Weekdays);
  checkBetween.SetChecked(job.betweenEnabled);
  editStartTime.SetValue(job.startTime);
  editStartTime.SetMarked(false);
  editEndTime.SetValue(job.endTime);
  editEndTime.SetMarked(false);

  checkCondition.SetChecked(job.condition);
  const int type = static_cast<int>(job.conditionType);
  // An out-of-range condition type falls back to the first entry.
  comboCondition.Select(type >= 0 && type < comboCondition.ItemCount() ? type : 0);
  editConditionPath.SetText(job.conditionPath);
  checkConditionFails.SetChecked(job.conditionFails);

  OpenPanel(PanelOpenedAtLoad(job));
}

void WizardAutomationPage::Store(JobDefinition& job) const {
  job.timeEnabled = checkTime.IsChecked();
  job.time = editTime.Value();
  job.intEnabled = checkInterval.IsChecked();
  job.intervall = editInterval.Value();
  job.idleEnabled = checkIdle.IsChecked();

  job.dwCheckDir1 = checkDir1.IsChecked();
  job.dwCheckDir2 = checkDir2.IsChecked();
  job.dwCheckPauseEnabled = checkPause.IsChecked();
  job.dwCheckPauseIntervall = editPause.Value();

  job.startEnabled = checkStart.IsChecked();
  job.shutdownEnabled = checkShutdown.IsChecked();
  job.usbEnabled = checkUsb.IsChecked();
  // The label holds the device name while USB is enabled, as Load and OnUsbToggled put it there;
  // otherwise the name is stored empty.
  job.usbName = job.usbEnabled ? labelUsb.Text() : std::wstring();
  job.mappingEnabled = checkMapping.IsChecked();
  // The stored name is the combo's text, such as E:, and empty when mapping is off.
  job.mappingName = job.mappingEnabled ? comboMapping.ItemText(comboMapping.SelectedIndex()) : std::wstring();

  for (size_t day = 0; day < checkWeekdays.size(); ++day) job.weekdays[day] = checkWeekdays[day].IsChecked();
  job.monthDays = listMonthDays.Days();
  // The restriction comes from the radio buttons, not from the tab that happens to be shown.
  job.dayRestriction = radioMonthDays.IsChecked() ? DayRestriction::MonthDays : DayRestriction::Weekdays;
  job.betweenEnabled = checkBetween.IsChecked();
  job.startTime = editStartTime.Value();
  job.endTime = editEndTime.Value();

  job.condition = checkCondition.IsChecked();
  job.conditionType = static_cast<RunCondition>(comboCondition.SelectedIndex());
  job.conditionPath = editConditionPath.Text();
  job.conditionFails = checkConditionFails.IsChecked();

  // Saves the open panel's index with the job.
  job.lastAutomatisationTab = Index(opened_);
}

// The folder labels are rebuilt on each visit from the gathered job, so they show folders changed
// on other pages since the last visit.
void WizardAutomationPage::OnEnter(const JobDefinition& current) {
  const std::wstring& watched = context_.strings.Str(Msg::WatchedFolderLabel);
  labelDir1.SetText(watched + L"\"" + current.dir1 + L"\".");
  labelDir2.SetText(watched + L"\"" + current.dir2 + L"\".");
}

// Marks every refused field and opens its panel in turn, so when both panels have refusals, the
// panel of the last field in the returned order stays open. True only with no refusal.
bool WizardAutomationPage::CheckBeforeSave() {
  const std::vector<ClockTimeField> refused =
      RefusedClockTimeFields(editTime.Value(), editStartTime.Value(), editEndTime.Value());
  for (ClockTimeField field : refused) {
    TimeField& edit = field == ClockTimeField::TimeOfDay     ? editTime
                      : field == ClockTimeField::WindowStart ? editStartTime
                                                             : editEndTime;
    edit.SetMarked(true);
    OpenPanel(field == ClockTimeField::TimeOfDay ? kTime : kLimit);
  }
  return refused.empty();
}

// opened_ is set first, because PlaceHeaders and UpdateVisibility both read it; only the open
// panel's header is shown pressed.
void WizardAutomationPage::OpenPanel(AutomationPanel panel) {
  opened_ = panel;
  for (int i = 0; i < kAutomationPanelCount; ++i) panelHeaders[static_cast<size_t>(i)].SetDown(i == Index(panel));
  PlaceHeaders();
  UpdateVisibility();
}

// Scales each header's rectangle for the open panel from the design client size to the actual one,
// anchored left and right so widths follow the page.
void WizardAutomationPage::PlaceHeaders() {
  RECT client{};
  GetClientRect(Handle(), &client);
  for (int i = 0; i < kAutomationPanelCount; ++i) {
    const PixelSize actual{static_cast<int>(client.right), static_cast<int>(client.bottom)};
    const PixelRect r = PlaceAnchored(HeaderRect(i, opened_), DesignClientSize(), actual, Dpi(), Anchors::TopLeftRight);
    SetWindowPos(panelHeaders[static_cast<size_t>(i)].Handle(), nullptr, r.left, r.top, r.width, r.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// Shows only the open panel's controls. In the limit panel, the weekday boxes and the month list
// are then narrowed to the selected tab's sheet; with another panel open, the loop has already
// hidden them.
void WizardAutomationPage::UpdateVisibility() {
  const int sheet = tabDays.SelectedTab();
  for (int i = 0; i < kAutomationPanelCount; ++i) {
    for (Control* control : panelControls_[static_cast<size_t>(i)]) control->SetVisible(i == Index(opened_));
  }
  if (opened_ != kLimit) return;
  for (CheckBox& day : checkWeekdays) day.SetVisible(sheet == kWeekdaysTab);
  listMonthDays.SetVisible(sheet == kMonthDaysTab);
}

// The radio buttons choose which days apply; the tabs show the weekdays or
// the days of the month, and choosing a radio button shows its days.
void WizardAutomationPage::ChooseDayRestriction(DayRestriction restriction) {
  // Both radios are set explicitly, then the matching sheet is shown.
  const bool monthDays = restriction == DayRestriction::MonthDays;
  radioWeekdays.SetChecked(!monthDays);
  radioMonthDays.SetChecked(monthDays);
  ShowDaySheet(monthDays ? kMonthDaysTab : kWeekdaysTab);
}

void WizardAutomationPage::ShowDaySheet(int tab) {
  tabDays.SelectTab(tab);
  UpdateVisibility();
}

// Unchecking puts the no-device text back; checking translates the USB form before it waits for a
// device.
void WizardAutomationPage::OnUsbToggled(bool checked) {
  if (!checked) {
    labelUsb.SetText(context_.strings.Str(Msg::NoDeviceSelected));
    return;
  }
  if (context_.translate) context_.translate(formUsb_);
  formUsb_.WaitForDevice(Owner());
}

// The file dialog starts in the folder of the current path, the folder dialog at the path itself;
// a cancelled dialog keeps the text.
void WizardAutomationPage::BrowseConditionPath() {
  const std::wstring path = editConditionPath.Text();
  const std::optional<std::wstring> chosen =
      WantsFile(comboCondition.SelectedIndex())
          ? context_.prompts.ChooseFile(Owner(), kChooseFileTitle, FolderOf(path))
          : context_.prompts.ChooseFolder(Owner(), kChooseFolderTitle, path);
  if (chosen) editConditionPath.SetText(*chosen);
}

// Does nothing while the posted refocus is moving the focus, which would otherwise set off another
// round. Unlike OnEndTimeLeft, neither this nor its message opens the limit panel.
void WizardAutomationPage::OnStartTimeLeft() {
  if (refocusing_ || IsValidClockTimeField(editStartTime.Value())) return;
  PostMessageW(Handle(), kRefocusTimeField, 0, 0);
  context_.prompts.Beep();
}

// Opens the limit panel before posting, so the field is visible when the message arrives.
void WizardAutomationPage::OnEndTimeLeft() {
  if (refocusing_ || IsValidClockTimeField(editEndTime.Value())) return;
  OpenPanel(kLimit);
  PostMessageW(Handle(), kRefocusTimeField, 1, 0);
  context_.prompts.Beep();
}

// The root window owns the dialogs this page opens.
HWND WizardAutomationPage::Owner() const { return GetAncestor(Handle(), GA_ROOT); }

LRESULT WizardAutomationPage::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // Header design rectangles are their places with the time panel open, so after the base layout
    // PlaceHeaders moves them to the places for the panel that is actually open.
    case WM_SIZE: {
      const LRESULT result = WizardPage::OnMessage(message, wParam, lParam);
      PlaceHeaders();
      return result;
    }
    case kRefocusTimeField: {
      // wParam 0 refocuses the window start, anything else the window end.
      TimeField& field = wParam == 0 ? editStartTime : editEndTime;
      if (wParam != 0) OpenPanel(kLimit);
      // The field that gives the focus up is not left by the user: were it
      // invalid too, the two would take the focus from each other forever.
      refocusing_ = true;
      // Focus goes to the inner edit window, and only while the field is visible; a field hidden
      // in the meantime is left alone.
      if (IsWindowVisible(field.Handle())) SetFocus(field.EditHandle());
      refocusing_ = false;
      return 0;
    }
  }
  return WizardPage::OnMessage(message, wParam, lParam);
}

}  // namespace mv

/*
 * Shows the program options as controls spread over six tabs and writes them back to the options
 * object and the registry on "Übernehmen". All controls are members placed on one design canvas,
 * and controls of different tabs share positions, so ShowTab's visibility switch is what separates
 * the tabs. OnOpened fills the controls from the options. Apply reads them through Controls, runs
 * the steps StepsOfApply derives, copies them into the options and saves. Cancel and ReloadOptions
 * read the stored options back. Dialogs and program starts go through prompts_ and starter_, which
 * tests can replace.
 */
#include "app/shell/ui/options_page.h"

#include "app/fs/path_system_win.h"
#include "app/report/report_files_win.h"
#include "app/shell/report_opener.h"
#include "common/file_exists_win.h"
#include "common/path_text.h"
#include "common/reg_values.h"

namespace mv {

namespace {

// The index of the tab put in front on creation and whenever the page is opened.
constexpr int kFirstTab = 0;
// How many buffer sizes the drop-down list shows before it scrolls.
constexpr int kVisibleBufferSizes = 12;

// Builds the spec of a control anchored as ControlSpec's default, so it keeps its design position
// when the page is resized.
ControlSpec Spec(const wchar_t* name, PixelRect design, const wchar_t* text = L"") {
  return {.name = name, .design = design, .text = text};
}

// For the buttons below the tabs, which are anchored to a bottom corner so they follow the page's
// bottom edge.
ControlSpec BottomSpec(const wchar_t* name, PixelRect design, const wchar_t* text, Anchors anchors) {
  return {.name = name, .design = design, .text = text, .anchors = anchors};
}

// Adds the items in the given order, so an item's position in the list is its selection index.
void FillList(ComboBox& list, std::initializer_list<const wchar_t*> items) {
  for (const wchar_t* item : items) list.AddItem(item);
}

}  // namespace

OptionsPage::OptionsPage(OptionsPageServices services)
    : ChildForm(L"FormMain", {1008, 704}),
      tabsOptions(*this, {.name = L"OptTabs", .design = {20, 16, 968, 28}, .anchors = Anchors::TopLeftRight}),
      checkAutostart(*this, Spec(L"OptCheckAutostart", {40, 70, 500, 24}, L"Autostart")),
      checkMinimized(*this, Spec(L"OptCheckMinimized", {40, 100, 500, 24}, L"Minimiert starten")),
      labelPriority(*this, Spec(L"OptLabelPriority", {40, 138, 260, 20}, L"Anwendungspriorit\u00E4t")),
      comboPriority(*this, Spec(L"OptComboPriority", {310, 134, 200, 24})),
      checkAnimatedIcon(*this, Spec(L"OptCheckAnimatedIcon", {40, 172, 500, 24}, L"Animiertes Symbol")),
      checkLogfile(*this, Spec(L"OptCheckLogfile", {40, 202, 400, 24}, L"Logfile erstellen")),
      buttonShowLog(*this, Spec(L"OptButtonShowLog", {450, 199, 160, 30}, L"Logfile anzeigen"),
                    FlatButtonKind::Flat),
      checkHideHeader(*this, Spec(L"OptCheckHideHeader", {40, 236, 500, 24}, L"Header-Grafik ausblenden")),
      checkPreventErrors(*this, Spec(L"OptCheckPreventErrors", {40, 70, 500, 24}, L"Fehler unterdr\u00FCcken")),
      labelBufferSize(*this, Spec(L"OptLabelBufferSize", {40, 108, 260, 20}, L"Puffergr\u00F6\u00DFe")),
      comboBufferSize(*this, Spec(L"OptComboBufferSize", {310, 104, 160, 24})),
      labelTimeDifference(*this, Spec(L"OptLabelTimeDifference", {40, 142, 260, 20},
                                      L"Zeitdifferenz (in Millisekunden)")),
      editTimeDifference(*this, Spec(L"OptEditTimeDifference", {310, 138, 160, 24})),
      checkSummerWinter(*this, Spec(L"OptCheckSummerWinter", {40, 174, 600, 24},
                                    L"Zeitunterschied Sommer-/Winterzeit ignorieren")),
      checkFollowLinks(*this, Spec(L"OptCheckFollowLinks", {40, 204, 500, 24}, L"Symbolischen Links folgen")),
      checkVerification(*this, Spec(L"OptCheckVerification", {40, 70, 500, 24}, L"Inhaltspr\u00FCfung")),
      labelVerificationMethod(*this, Spec(L"OptLabelVerificationMethod", {40, 108, 260, 20}, L"Pr\u00FCfmethodik")),
      comboVerificationMethod(*this, Spec(L"OptComboVerificationMethod", {310, 104, 160, 24})),
      checkDetailedReport(*this, Spec(L"OptCheckDetailedReport", {40, 70, 500, 24}, L"Ausf\u00FChrlicher Mailreport")),
      checkSaveReports(*this, Spec(L"OptCheckSaveReports", {40, 100, 500, 24}, L"Reports speichern")),
      labelReportsDir(*this, Spec(L"OptLabelReportsDir", {40, 138, 130, 20}, L"Speicherort:")),
      editReportsDir(*this, Spec(L"OptEditReportsDir", {180, 134, 560, 24})),
      buttonReportsDir(*this, Spec(L"OptButtonReportsDir", {748, 132, 40, 28}, L"..."), FlatButtonKind::Flat),
      labelReportsCount(*this, Spec(L"OptLabelReportsCount", {40, 174, 130, 20}, L"Maximale Anzahl:")),
      comboReportsCount(*this, Spec(L"OptComboReportsCount", {180, 170, 200, 24})),
      buttonMailServer(*this, Spec(L"OptButtonMailServer", {40, 222, 170, 30}, L"Mailserver"), FlatButtonKind::Flat),
      buttonLoadReport(*this, Spec(L"OptButtonLoadReport", {220, 222, 170, 30}, L"Report laden"),
                       FlatButtonKind::Flat),
      checkNotifyUpdates(*this, Spec(L"OptCheckNotifyUpdates", {40, 70, 500, 24}, L"Versionspr\u00FCfung")),
      checkSaveUpdates(*this, Spec(L"OptCheckSaveUpdates", {40, 100, 500, 24}, L"Installationsdateien speichern")),
      editUpdatesDir(*this, Spec(L"OptEditUpdatesDir", {40, 134, 700, 24})),
      buttonUpdatesDir(*this, Spec(L"OptButtonUpdatesDir", {748, 132, 40, 28}, L"..."), FlatButtonKind::Flat),
      buttonUpdateWizard(*this, Spec(L"OptButtonUpdateWizard", {40, 180, 190, 30}, L"Update-Assistent"),
                         FlatButtonKind::Flat),
      checkVss(*this, Spec(L"OptCheckVss", {40, 70, 500, 24}, L"Schattenkopien erstellen")),
      buttonBackup(*this, BottomSpec(L"OptButtonBackup", {20, 652, 160, 32}, L"Sichern", Anchors::BottomLeft),
                   FlatButtonKind::Flat),
      buttonRestore(*this,
                    BottomSpec(L"OptButtonRestore", {190, 652, 160, 32}, L"Wiederherstellen", Anchors::BottomLeft),
                    FlatButtonKind::Flat),
      buttonApply(*this, BottomSpec(L"OptButtonApply", {658, 652, 160, 32}, L"\u00DCbernehmen", Anchors::BottomRight),
                  FlatButtonKind::Flat),
      buttonCancel(*this, BottomSpec(L"OptButtonCancel", {828, 652, 160, 32}, L"Abbrechen", Anchors::BottomRight),
                   FlatButtonKind::Flat),
      services_(std::move(services)) {}

// Destroys the form in this destructor body, while the control members declared in this class
// still exist; they are destroyed only after the body ends.
OptionsPage::~OptionsPage() { DestroyForm(); }

void OptionsPage::OnCreated() {
  // The tab order must match the order of the panels in TabPanels: ShowTab uses the same index for
  // the tab and for its panel.
  for (const wchar_t* tab : {L"Anwendung", L"Synchronisation", L"Verifizierung", L"Report", L"Updates",
                             L"Schattenkopien (VSS)"}) {
    tabsOptions.AddTab(tab);
  }
  tabsOptions.onTabChanged = [this](int index) { ShowTab(index); };
  // The selection index of each combo box is what Controls reports and ShowControls selects, so
  // these lists must stay in the order that ControlsShowing and CopyControlsToOptions expect.
  FillList(comboPriority, {L"H\u00F6chstm\u00F6glich", L"Hoch", L"Normal", L"Niedrig"});
  for (const std::int32_t size : kBufferSizeList) comboBufferSize.AddItem(std::to_wstring(size) + L" KB");
  SendMessageW(comboBufferSize.Handle(), CB_SETMINVISIBLE, kVisibleBufferSizes, 0);
  FillList(comboVerificationMethod, {L"CRC32", L"SHA1", L"SHA256", L"SHA512"});
  // "unbegrenzt" takes index 0, and each positive entry of kReportsCountList follows it. Entries
  // that are not positive are skipped and take no index.
  comboReportsCount.AddItem(L"unbegrenzt");
  for (const std::int32_t count : kReportsCountList) {
    if (count > 0) comboReportsCount.AddItem(std::to_wstring(count) + L" Reports");
  }
  // Limits the time difference field to 10 characters.
  SendMessageW(editTimeDifference.EditHandle(), EM_LIMITTEXT, 10, 0);
  buttonShowLog.SetHint(L"Logfile anzeigen");
  buttonShowLog.onClick = [this] { ShowLogFile(); };
  buttonReportsDir.onClick = [this] { BrowseFolder(editReportsDir); };
  buttonUpdatesDir.onClick = [this] { BrowseFolder(editUpdatesDir); };
  buttonLoadReport.onClick = [this] { LoadReport(); };
  buttonMailServer.onClick = [this] {
    if (services_.showMailServer) services_.showMailServer();
  };
  buttonApply.onClick = [this] { Apply(); };
  buttonCancel.onClick = [this] { Cancel(); };
  // Re-applies the stored hooks now that the buttons exist. Hooks given before creation are
  // enabled here, and buttons without a hook are disabled.
  SetHooks(hooks_);
  ShowTab(kFirstTab);
}

void OptionsPage::SetHooks(OptionsPageHooks hooks) {
  hooks_ = std::move(hooks);
  // A button is enabled only when its hook is non-empty. The hook is copied into onClick, so a
  // later SetHooks replaces both the handler and the enabled state.
  const auto wire = [](FlatButton& button, const std::function<void()>& hook) {
    button.onClick = hook;
    button.SetEnabled(static_cast<bool>(hook));
  };
  wire(buttonBackup, hooks_.backup);
  wire(buttonRestore, hooks_.restore);
  wire(buttonUpdateWizard, hooks_.showUpdatePanel);
}

void OptionsPage::OnPageResized(int widthPx, int heightPx) { Place({0, 0, widthPx, heightPx}); }

// One list of controls per tab, in tab order. tabsOptions and the buttons below the tabs are in no
// list, so ShowTab never hides them.
std::vector<std::vector<Control*>> OptionsPage::TabPanels() {
  return {
      {&checkAutostart, &checkMinimized, &labelPriority, &comboPriority, &checkAnimatedIcon, &checkLogfile,
       &buttonShowLog, &checkHideHeader},
      {&checkPreventErrors, &labelBufferSize, &comboBufferSize, &labelTimeDifference, &editTimeDifference,
       &checkSummerWinter, &checkFollowLinks},
      {&checkVerification, &labelVerificationMethod, &comboVerificationMethod},
      {&checkDetailedReport, &checkSaveReports, &labelReportsDir, &editReportsDir, &buttonReportsDir,
       &labelReportsCount, &comboReportsCount, &buttonMailServer, &buttonLoadReport},
      {&checkNotifyUpdates, &checkSaveUpdates, &editUpdatesDir, &buttonUpdatesDir, &buttonUpdateWizard},
      {&checkVss},
  };
}

// Each listed control is visible only when its tab equals index. An index outside 0..5 hides all
// listed controls. For index 3, only the Report controls are shown.
void OptionsPage::ShowTab(int index) {
  tabsOptions.SelectTab(index);
  const std::vector<std::vector<Control*>> panels = TabPanels();
  for (std::size_t tab = 0; tab < panels.size(); ++tab) {
    for (Control* control : panels[tab]) control->SetVisible(static_cast<int>(tab) == index);
  }
}

void OptionsPage::OnOpened() {
  // Passes the present control values to ControlsShowing along with the options, then shows the
  // result and returns to the first tab, whichever tab was open when the page was left.
  ShowControls(ControlsShowing(services_.options, Controls()));
  ShowTab(kFirstTab);
}

OptionsPageControls OptionsPage::Controls() const {
  return {.autostart = checkAutostart.IsChecked(),
          .startMinimized = checkMinimized.IsChecked(),
          .priorityIndex = comboPriority.SelectedIndex(),
          .animatedIcon = checkAnimatedIcon.IsChecked(),
          .logfile = checkLogfile.IsChecked(),
          .hideHeader = checkHideHeader.IsChecked(),
          .preventErrors = checkPreventErrors.IsChecked(),
          .bufferSizeIndex = comboBufferSize.SelectedIndex(),
          .timeDifference = editTimeDifference.Value(),
          .ignoreSummerWinter = checkSummerWinter.IsChecked(),
          .followLinks = checkFollowLinks.IsChecked(),
          .verification = checkVerification.IsChecked(),
          .verificationMethodIndex = comboVerificationMethod.SelectedIndex(),
          .detailedReport = checkDetailedReport.IsChecked(),
          .saveReports = checkSaveReports.IsChecked(),
          .reportsDir = editReportsDir.Text(),
          .reportsCountIndex = comboReportsCount.SelectedIndex(),
          .notifyUpdates = checkNotifyUpdates.IsChecked(),
          .saveUpdates = checkSaveUpdates.IsChecked(),
          .updatesDir = editUpdatesDir.Text(),
          .vssEnabled = checkVss.IsChecked()};
}

void OptionsPage::ShowControls(const OptionsPageControls& c) {
  checkAutostart.SetChecked(c.autostart);
  checkMinimized.SetChecked(c.startMinimized);
  comboPriority.Select(c.priorityIndex);
  checkAnimatedIcon.SetChecked(c.animatedIcon);
  checkLogfile.SetChecked(c.logfile);
  checkHideHeader.SetChecked(c.hideHeader);
  checkPreventErrors.SetChecked(c.preventErrors);
  comboBufferSize.Select(c.bufferSizeIndex);
  editTimeDifference.SetValue(c.timeDifference);
  checkSummerWinter.SetChecked(c.ignoreSummerWinter);
  checkFollowLinks.SetChecked(c.followLinks);
  checkVerification.SetChecked(c.verification);
  comboVerificationMethod.Select(c.verificationMethodIndex);
  checkDetailedReport.SetChecked(c.detailedReport);
  checkSaveReports.SetChecked(c.saveReports);
  editReportsDir.SetText(c.reportsDir);
  comboReportsCount.Select(c.reportsCountIndex);
  checkNotifyUpdates.SetChecked(c.notifyUpdates);
  checkSaveUpdates.SetChecked(c.saveUpdates);
  editUpdatesDir.SetText(c.updatesDir);
  checkVss.SetChecked(c.vssEnabled);
}

// StepsOfApply compares the controls with the options before CopyControlsToOptions overwrites
// them, while the options still hold the previous values.
void OptionsPage::Apply() {
  const OptionsPageControls controls = Controls();
  const OptionsApplySteps steps = StepsOfApply(controls, services_.options);
  // The autostart registrar and the priority change run before the copy, so they have already
  // happened when the copy below reports an error.
  if (steps.registrarArgument) StartRegistrar(*steps.registrarArgument);
  if (steps.newPriority && services_.setPriority) services_.setPriority(*steps.newPriority);
  // An incomplete copy is reported with the time difference text the user typed. The method then
  // returns without saving, without applying the header option and without leaving the page.
  if (CopyControlsToOptions(controls, services_.options) != OptionsCopy::Complete) {
    prompts_->ShowError(Owner(), L"'" + controls.timeDifference + L"' ist kein g\u00FCltiger Integerwert.");
    return;
  }
  if (services_.applyHideHeader) services_.applyHideHeader(services_.options.HideHeader);
  // The header option is applied first, then the options are saved to the registry, and only then
  // does the page go home.
  SaveProgOptions(services_.registry, services_.options);
  if (services_.showHome) services_.showHome();
}

void OptionsPage::Cancel() {
  // Reloading the stored options discards everything not saved, both in the controls and in the
  // shared options object.
  ReloadOptions();
  if (services_.showHome) services_.showHome();
}

void OptionsPage::ReloadOptions() {
  // services_.options is a reference, so this assignment replaces the program's options object
  // itself, not a copy.
  services_.options = LoadProgOptions(services_.registry, services_.clock, services_.appDataDir);
  ShowControls(ControlsShowing(services_.options, Controls()));
  if (services_.applyHideHeader) services_.applyHideHeader(services_.options.HideHeader);
}

void OptionsPage::StartRegistrar(const std::wstring& argument) {
  // The registrar reads "Autostart" as soon as it starts: the new value must
  // be stored before.
  RegValues(services_.registry, kProgramKey).SetBool(L"Autostart", argument == L"/create");
  // The registrar runs hidden, and the page does not wait for it to end.
  starter_->Start(services_.programFolder + kAutostartRegistrarFile, argument, ProgramWindow::Hidden,
                  ProgramWait::NoWait, {});
}

void OptionsPage::BrowseFolder(Edit& field) {
  const std::wstring current = field.Text();
  // A folder that does not exist starts the dialog with an empty start. Cancelling leaves the
  // field unchanged.
  const std::wstring start = DirExists(current) ? current : std::wstring();
  if (const std::optional<std::wstring> chosen = prompts_->ChooseFolder(Owner(), start)) {
    // A chosen folder is stored with a trailing backslash, as the reports and updates folders are
    // kept.
    field.SetText(WithTrailingBackslash(*chosen));
  }
}

void OptionsPage::ShowLogFile() {
  const std::wstring log = services_.appDataDir + kLogFileName;
  // Does nothing when the log file does not exist.
  if (FileExists(log)) services_.shell.Open(L"notepad", log);
}

void OptionsPage::LoadReport() {
  // Starts in the saved ReportsDir option, not in the edit field, which may hold unsaved text.
  const std::wstring folder = services_.options.ReportsDir;
  const std::wstring start = DirExists(folder) ? folder : std::wstring();
  if (const std::optional<std::wstring> report = prompts_->ChooseReportFile(Owner(), start)) {
    OpenReportFile(services_.shell, services_.programFolder, *report);
  }
}

// Dialogs are owned by the top-level window that contains the page, not by the child form itself.
HWND OptionsPage::Owner() const { return GetAncestor(Handle(), GA_ROOT); }

}  // namespace mv

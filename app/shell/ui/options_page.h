#pragma once
// The options page of the main window: the program options on six tabs
// ("Anwendung", "Synchronisation", "Verifizierung", "Report", "Updates",
// "Schattenkopien (VSS)"), "Übernehmen" and "Abbrechen", and the buttons that
// reach further: the folder browse buttons, "Logfile anzeigen", "Report
// laden", "Mailserver", and "Sichern", "Wiederherstellen" and
// "Update-Assistent", which stay disabled until the program gives them a hook.
// The page is a child form in the main window's section ("FormMain").

#include <functional>
#include <string>
#include <vector>

#include "app/run/program_starter_win.h"
#include "app/shell/options_page_values.h"
#include "app/shell/shell_opener.h"
#include "app/shell/ui/options_prompts_win.h"
#include "common/clock.h"
#include "common/registry.h"
#include "common/ui/child_form.h"
#include "common/ui/controls.h"
#include "common/ui/digit_field.h"
#include "common/ui/flat_button.h"
#include "common/ui/page_panel.h"
#include "common/ui/tab_control.h"

namespace mv {

// Buttons whose work lies elsewhere; an empty hook leaves its button disabled.
struct OptionsPageHooks {
  std::function<void()> backup;           // "Sichern"
  std::function<void()> restore;          // "Wiederherstellen"
  std::function<void()> showUpdatePanel;  // "Update-Assistent"
};

struct OptionsPageServices {
  Registry& registry;
  Clock& clock;
  TProgramOptions& options;  // the program's options, which apply and cancel change
  ShellOpener& shell;
  std::wstring programFolder;  // with a trailing backslash: the registrar, report.exe
  std::wstring appDataDir;     // with a trailing backslash: the log file
  // Sets the priority class of the program's own process.
  std::function<void(ProcessPriority priority)> setPriority;
  // Hides (true) or shows the job list's header.
  std::function<void(bool hideHeader)> applyHideHeader;
  // The mail server dialog.
  std::function<void()> showMailServer;
  // Back to the job list page with "Home" pressed, the job timer running and
  // the normal tray images.
  std::function<void()> showHome;
};

class OptionsPage : public ChildForm, public PageContent {
 public:
  explicit OptionsPage(OptionsPageServices services);
  ~OptionsPage() override;

  // Replaces the platform's dialogs and program starts (tests); not owned.
  void UsePrompts(OptionsPrompts& prompts) { prompts_ = &prompts; }
  void UseStarter(ProgramStarter& starter) { starter_ = &starter; }
  OptionsPrompts& Prompts() { return *prompts_; }
  // Enables each hooked button.
  void SetHooks(OptionsPageHooks hooks);

  // The page was opened: the controls show the options, the first tab is in front.
  void OnOpened();
  // The tab whose panel is in front.
  void ShowTab(int index);
  // "Übernehmen" and "Abbrechen".
  void Apply();
  void Cancel();
  // Reads the stored options into the program's, shows them and applies the
  // header option (cancel, and after a configuration restore).
  void ReloadOptions();
  // What the controls show, and setting them.
  OptionsPageControls Controls() const;
  void ShowControls(const OptionsPageControls& controls);

  // PageContent
  void OnPageResized(int widthPx, int heightPx) override;

  TabControl tabsOptions;
  // Anwendung
  CheckBox checkAutostart;
  CheckBox checkMinimized;
  Label labelPriority;
  ComboBox comboPriority;
  CheckBox checkAnimatedIcon;
  CheckBox checkLogfile;
  FlatButton buttonShowLog;
  CheckBox checkHideHeader;
  // Synchronisation
  CheckBox checkPreventErrors;
  Label labelBufferSize;
  ComboBox comboBufferSize;
  Label labelTimeDifference;
  DigitField editTimeDifference;
  CheckBox checkSummerWinter;
  CheckBox checkFollowLinks;
  // Verifizierung
  CheckBox checkVerification;
  Label labelVerificationMethod;
  ComboBox comboVerificationMethod;
  // Report
  CheckBox checkDetailedReport;
  CheckBox checkSaveReports;
  Label labelReportsDir;
  Edit editReportsDir;
  FlatButton buttonReportsDir;
  Label labelReportsCount;
  ComboBox comboReportsCount;
  FlatButton buttonMailServer;
  FlatButton buttonLoadReport;
  // Updates
  CheckBox checkNotifyUpdates;
  CheckBox checkSaveUpdates;
  Edit editUpdatesDir;
  FlatButton buttonUpdatesDir;
  FlatButton buttonUpdateWizard;
  // Schattenkopien (VSS)
  CheckBox checkVss;
  // Below the tabs
  FlatButton buttonBackup;
  FlatButton buttonRestore;
  FlatButton buttonApply;
  FlatButton buttonCancel;

 protected:
  void OnCreated() override;

 private:
  std::vector<std::vector<Control*>> TabPanels();
  void BrowseFolder(Edit& field);
  void ShowLogFile();
  void LoadReport();
  void StartRegistrar(const std::wstring& argument);
  HWND Owner() const;

  OptionsPageServices services_;
  OptionsPageHooks hooks_;
  Win32OptionsPrompts platformPrompts_;
  ShellProgramStarter shellStarter_;
  OptionsPrompts* prompts_ = &platformPrompts_;
  ProgramStarter* starter_ = &shellStarter_;
};

}  // namespace mv

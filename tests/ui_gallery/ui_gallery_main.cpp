// Shows every control of the window layer in one borderless window, so that a
// person can look at them (scripts/screenshots takes its picture).
//
// ui_gallery.exe [seconds]: with a number of seconds the window closes itself
// after that time. Once the window is painted the program prints
// "ready <left> <top> <width> <height>" (screen pixels) on stdout.

#include <windows.h>

#include <cstdio>
#include <cwchar>

#include "common/ui/borderless_form.h"
#include "common/ui/controls.h"
#include "common/ui/flat_button.h"
#include "common/ui/gdi.h"
#include "common/ui/list_view.h"
#include "common/ui/tab_control.h"
#include "common/ui/theme.h"
#include "res/icon_ids.h"

namespace mv {
namespace {

// Height of the top menu bar in design pixels. The six menu buttons use it for their rects and
// PaintBackground scales it by the DPI, so the painted strip stays as tall as the buttons.
constexpr int kBarHeight = 40;
// Id of the window timer that wWinMain sets only when a positive number of seconds is given;
// OnMessage destroys the window when it fires.
constexpr UINT_PTR kCloseTimer = 1;

// Loads a square icon resource from the running executable at the given pixel size; LoadImageW
// returns null if the resource is missing, and the caller owns the handle it returns.
HICON LoadProgramIcon(int id, int sizePx) {
  return static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, sizePx, sizePx, LR_DEFAULTCOLOR));
}

// Controls are members built in declaration order against the form; OnCreated gives them their
// sample state once the window exists.
class GalleryForm : public BorderlessForm {
 public:
  GalleryForm() : BorderlessForm(L"FormGallery", {760, 540}, {640, 480}, Resizable::Yes) {}

  FlatButton home{*this, {.name = L"MenuHome", .design = {0, 0, 80, kBarHeight}, .text = L"Home"}, FlatButtonKind::Menu};
  FlatButton newJob{*this, {.name = L"MenuNewJob", .design = {80, 0, 120, kBarHeight}, .text = L"Neuer Auftrag"},
                    FlatButtonKind::Menu};
  FlatButton options{*this, {.name = L"MenuOptions", .design = {200, 0, 140, kBarHeight}, .text = L"Programmoptionen"},
                     FlatButtonKind::Menu};
  FlatButton help{*this, {.name = L"MenuHelp", .design = {340, 0, 70, kBarHeight}, .text = L"Hilfe"},
                  FlatButtonKind::Menu};
  // The two right-hand buttons end at 715 + 45 = 760, the design width passed to the constructor,
  // so they fill the bar's right edge.
  FlatButton language{*this, {.name = L"ButtonLanguage", .design = {670, 0, 45, kBarHeight}, .text = L"DE",
                              .anchors = Anchors::TopRight, .textSource = TextSource::Program},
                      FlatButtonKind::Menu};
  FlatButton close{*this, {.name = L"ButtonClose", .design = {715, 0, 45, kBarHeight}, .text = L"\u00D7",
                           .anchors = Anchors::TopRight, .textSource = TextSource::Program},
                   FlatButtonKind::Menu};

  FlatButton tileNew{*this, {.name = L"TileNew", .design = {20, 60, 120, 90}, .text = L"Neuer Auftrag"},
                     FlatButtonKind::Tile};
  FlatButton tileEdit{*this, {.name = L"TileEdit", .design = {150, 60, 120, 90}, .text = L"Bearbeiten"},
                      FlatButtonKind::Tile};
  FlatButton tileDelete{*this, {.name = L"TileDelete", .design = {280, 60, 120, 90}, .text = L"L\u00F6schen"},
                        FlatButtonKind::Tile};
  FlatButton tileStart{*this, {.name = L"TileStart", .design = {410, 60, 120, 90}, .text = L"Starten"},
                       FlatButtonKind::Tile};

  Label label{*this, {.name = L"LabelOptions", .design = {560, 60, 180, 20}, .text = L"Einstellungen:"}};
  CheckBox check{*this, {.name = L"CheckVerify", .design = {560, 85, 180, 20}, .text = L"Inhalt pr\u00FCfen"}};
  RadioButton radioSession{*this, {.name = L"RadioSession", .design = {560, 110, 180, 20}, .text = L"Nur Sitzung"},
                           RadioGroup::Starts};
  RadioButton radioUntil{*this, {.name = L"RadioUntil", .design = {560, 132, 180, 20}, .text = L"Bis Zeitpunkt"},
                         RadioGroup::Continues};

  Edit folder{*this, {.name = L"EditFolder", .design = {20, 165, 330, 24}, .text = L"C:\\Daten\\Fotos",
                      .anchors = Anchors::TopLeftRight}};
  ComboBox priority{*this, {.name = L"ComboPriority", .design = {360, 165, 180, 200}, .anchors = Anchors::TopRight}};

  ListView jobs{*this, {.name = L"ListViewJobs", .design = {20, 200, 720, 170}, .anchors = Anchors::All},
                ListChecks::CheckBoxes, ListSelection::Multiple};
  TabControl tabs{*this, {.name = L"PageControlPreview", .design = {20, 380, 720, 60}, .anchors = Anchors::BottomLeftRight}};
  ProgressBar progress{*this, {.name = L"ProgressTotal", .design = {20, 455, 720, 18},
                               .anchors = Anchors::BottomLeftRight}};

  FlatButton ok{*this, {.name = L"ButtonOk", .design = {420, 490, 100, 32}, .text = L"OK", .anchors = Anchors::BottomRight},
                FlatButtonKind::Flat};
  FlatButton cancel{*this, {.name = L"ButtonCancel", .design = {530, 490, 100, 32}, .text = L"Abbrechen",
                            .anchors = Anchors::BottomRight},
                    FlatButtonKind::Flat};
  FlatButton disabled{*this, {.name = L"ButtonApply", .design = {640, 490, 100, 32}, .text = L"\u00DCbernehmen",
                              .anchors = Anchors::BottomRight},
                      FlatButtonKind::Flat};

 protected:
  // Close and cancel share one handler: destroying the window leads to WM_DESTROY, which OnMessage
  // turns into the quit that ends the message loop. Select(1) picks "Normal", the middle of the
  // three priorities.
  void OnCreated() override {
    home.SetDown(true);
    close.onClick = [this] { DestroyWindow(Handle()); };
    cancel.onClick = close.onClick;
    disabled.SetEnabled(false);
    check.SetChecked(true);
    radioSession.SetChecked(true);
    for (const wchar_t* item : {L"Niedrig", L"Normal", L"Hoch"}) priority.AddItem(item);
    priority.Select(1);
    FillJobs();
    for (const wchar_t* tab : {L"Neu (12)", L"Ge\u00E4ndert (3)", L"Gel\u00F6scht (0)"}) tabs.AddTab(tab);
    progress.SetMaximum(100);
    progress.SetPosition(60);
    LoadTileIcons();
    tileStart.SetHint(L"Startet die gew\u00E4hlten Auftr\u00E4ge");
  }

  // The base background is painted first and the bar over it; the brush is freed when the
  // UniqueBrush leaves scope.
  void PaintBackground(HDC dc, const RECT& client) override {
    BorderlessForm::PaintBackground(dc, client);
    const RECT bar{0, 0, client.right, ScaleForDpi(kBarHeight, Dpi())};
    const UniqueBrush brush(CreateSolidBrush(theme::kBar));
    FillRect(dc, &bar, brush.Get());
  }

  // Both cases still pass the message on to the base form. The timer case only destroys the
  // window, and the quit then comes from the resulting WM_DESTROY.
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_DESTROY) PostQuitMessage(0);
    if (message == WM_TIMER && wParam == kCloseTimer) DestroyWindow(Handle());
    return BorderlessForm::OnMessage(message, wParam, lParam);
  }

 private:
  // Three columns of 220 come to 660, inside the list's 720-pixel design width; the third row has
  // an empty last run, and one row is checked while another is selected so both states show.
  void FillJobs() {
    jobs.AddColumn(L"Auftragsname", 220);
    jobs.AddColumn(L"N\u00E4chste Durchf\u00FChrung", 220);
    jobs.AddColumn(L"Letzte Durchf\u00FChrung", 220);
    const wchar_t* rows[][3] = {
        {L"Fotos sichern", L"Heute, 18:00", L"12.12.2026 18:00"},
        {L"Dokumente", L"Manuell", L"11.12.2026 09:14"},
        {L"USB-Stick", L"Inaktiv", L""},
    };
    for (const auto& row : rows) {
      const int item = jobs.AddItem(row[0]);
      jobs.SetItemText(item, 1, row[1]);
      jobs.SetItemText(item, 2, row[2]);
    }
    jobs.SetChecked(0, true);
    jobs.Select(1);
  }

  // The icon size follows the DPI like the rest of the layout, so the tiles' icons scale with
  // their text. Icon i goes to tile i in the order New, Edit, Delete, Start.
  void LoadTileIcons() {
    const int sizePx = ScaleForDpi(32, Dpi());
    icons_[0].Reset(LoadProgramIcon(MV_ICON_JOB_ONE_WAY, sizePx));
    icons_[1].Reset(LoadProgramIcon(MV_ICON_JOB_TWO_WAY, sizePx));
    icons_[2].Reset(LoadProgramIcon(MV_ICON_RESULT_CANCELLED, sizePx));
    icons_[3].Reset(LoadProgramIcon(MV_ICON_PROGRAM, sizePx));
    FlatButton* tiles[] = {&tileNew, &tileEdit, &tileDelete, &tileStart};
    for (size_t i = 0; i < std::size(tiles); ++i) tiles[i]->SetIcon(icons_[i].Get());
  }

  // Owns the four tile icons; being members, they live as long as the tiles that draw them.
  UniqueIcon icons_[4];
};

}  // namespace
}  // namespace mv

// UpdateWindow paints at once before the ready line is printed, so the picture is taken of a
// painted window.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  mv::GalleryForm form;
  if (!form.Create(L"Mirrovantica")) return 1;
  form.CenterOnScreen();
  form.Show();
  UpdateWindow(form.Handle());
  // An empty or non-numeric command line yields 0, so no timer is set and the window stays until
  // it is closed; 5 gives a 5000 ms timer.
  const long seconds = std::wcstol(commandLine, nullptr, 10);
  if (seconds > 0) SetTimer(form.Handle(), mv::kCloseTimer, static_cast<UINT>(seconds * 1000), nullptr);
  RECT window{};
  GetWindowRect(form.Handle(), &window);
  std::printf("ready %ld %ld %ld %ld\n", window.left, window.top, window.right - window.left,
              window.bottom - window.top);
  std::fflush(stdout);
  MSG msg;
  // GetMessageW returns 0 after the quit and -1 on error, and both end the loop.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    // IsDialogMessageW handles keyboard moves such as Tab between the controls; a message it
    // consumes must not be dispatched again.
    if (IsDialogMessageW(form.Handle(), &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}

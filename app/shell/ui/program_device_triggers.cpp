#include "app/shell/ui/program_device_triggers.h"

#include "app/shell/device_start.h"
#include "app/shell/startup_values.h"
#include "app/shell/ui/main_program_win.h"

namespace mv {
namespace {

// Timer ids on the main window, apart from the job timer's and the small ids
// of the window's own timers.
constexpr UINT_PTR kUsbTimerId = 0x5553;
constexpr UINT_PTR kMappingTimerId = 0x4D50;

std::vector<std::wstring> PresentDrives() { return LocalDrivesFromMask(GetLogicalDrives()); }

}  // namespace

ProgramDeviceTriggers::ProgramDeviceTriggers(MainProgram& program) : program_(program) {
  program.Window().AddMessageHandler([this](UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    // The id is compared first: the handler stays with the window, which
    // outlives this object, and the window's other timers come here too.
    if (message != WM_TIMER || (wParam != kUsbTimerId && wParam != kMappingTimerId)) return std::nullopt;
    if (wParam == kUsbTimerId)
      OnUsbTimer();
    else
      OnMappingTimer();
    return 0;
  });
}

ProgramDeviceTriggers::~ProgramDeviceTriggers() { Stop(); }

void ProgramDeviceTriggers::Start() {
  window_ = program_.Window().Handle();
  localDrives_ = PresentDrives();
  SetTimer(window_, kMappingTimerId, kMappingIntervalMs, nullptr);
  usb_ = std::make_unique<UsbWatcher>(machine_);
  usb_->onInsertion = [this](const UsbDeviceTexts& device) { OnUsbArrival(device.friendlyName); };
  // Without device notifications no USB job starts; everything else goes on.
  usb_->Start();
}

void ProgramDeviceTriggers::Stop() {
  if (!window_) return;
  KillTimer(window_, kMappingTimerId);
  KillTimer(window_, kUsbTimerId);
  window_ = nullptr;
  usb_.reset();
}

void ProgramDeviceTriggers::OnUsbArrival(const std::wstring& friendlyName) {
  if (program_.JobTimerRunning()) {
    usbName_ = friendlyName;
    SetTimer(window_, kUsbTimerId, kUsbStartDelayMs, nullptr);
    return;
  }
  // Only the wizard's USB dialog waits for a device; a wizard not yet made
  // has none open.
  if (program_.Wizard().IsCreated()) program_.Wizard().Pages().automation.UsbDialog().DeviceArrived(friendlyName);
}

void ProgramDeviceTriggers::OnUsbTimer() {
  KillTimer(window_, kUsbTimerId);
  if (!program_.JobTimerRunning()) return;
  program_.RunDeviceJobs(UsbArrival{usbName_});
}

void ProgramDeviceTriggers::OnMappingTimer() {
  // Refused while the job timer stands still: LocalDrives stays as it was, so
  // a drive that appears meanwhile is still new at the next look.
  if (!program_.JobTimerRunning()) return;
  KillTimer(window_, kMappingTimerId);
  std::vector<std::wstring> present = PresentDrives();
  std::vector<std::wstring> added = NewDrives(present, localDrives_);
  if (!added.empty()) program_.RunDeviceJobs(NewDriveLetters{std::move(added)});
  // The letters of this look: one that appears while its jobs run is new at the next.
  localDrives_ = std::move(present);
  // The program may have ended the triggers while the jobs ran.
  if (window_) SetTimer(window_, kMappingTimerId, kMappingIntervalMs, nullptr);
}

}  // namespace mv

/*
 * Waits modally for a USB device and writes the outcome into the wizard's box and label that it
 * was given. WaitForDevice clears arrived_ and blocks in ShowModal. DeviceArrived, called while
 * that loop runs, updates the label, sets arrived_ and ends the loop, so WaitForDevice returns
 * without touching the box. Any other ending leaves arrived_ false, and WaitForDevice then resets
 * the box and the label.
 */
#include "app/jobs/ui/form_usb.h"

#include "common/messages.h"

namespace mv {

FormUsb::FormUsb(CheckBox& usbBox, Label& usbLabel, const LangStrings& strings)
    : ModalForm(L"FormUSB", {420, 170}, {420, 170}, Resizable::No),
      labelConnect(*this, {.name = L"LabelUsbConnect",
                           .design = {20, 18, 380, 52},
                           .text = L"Bitte schlie\u00DFen Sie jetzt das USB-Ger\u00E4t an, bei dessen Erkennung "
                                   L"zuk\u00FCnftig eine Synchronisation erfolgen soll."}),
      labelAutoClose(*this, {.name = L"LabelUsbAutoClose",
                             .design = {20, 78, 380, 36},
                             .text = L"Dieses Fenster schlie\u00DFt sich automatisch, sobald ein USB-Ger\u00E4t "
                                     L"erkannt wurde."}),
      buttonOk(*this, {.name = L"ButtonUsbOk", .design = {300, 122, 100, 32}, .text = L"OK"}, FlatButtonKind::Flat),
      usbBox_(usbBox),
      usbLabel_(usbLabel),
      strings_(strings) {}

FormUsb::~FormUsb() { DestroyForm(); }

void FormUsb::OnCreated() {
  buttonOk.onClick = [this] { EndModal(ModalResult::Ok); };
}

void FormUsb::WaitForDevice(HWND owner) {
  // Cleared first, so an arrival from an earlier wait does not count for this one.
  arrived_ = false;
  ShowModal(owner);
  if (arrived_) return;
  usbBox_.SetChecked(false);
  usbLabel_.SetText(strings_.Str(Msg::NoDeviceSelected));
}

bool FormUsb::DeviceArrived(const std::wstring& friendlyName) {
  // Outside the modal loop the arrival is ignored, and false tells the caller so.
  if (!IsModalRunning()) return false;
  if (friendlyName.empty()) {
    usbLabel_.SetText(strings_.Str(Msg::Unknown));
    usbBox_.SetChecked(false);
  } else {
    usbLabel_.SetText(friendlyName);
  }
  arrived_ = true;
  EndModal(ModalResult::Ok);
  return true;
}

}  // namespace mv

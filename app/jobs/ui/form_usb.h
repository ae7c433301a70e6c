#pragma once
// TFormUSB: shown while the job wizard waits for the USB device whose arrival
// is to start the job. It closes itself when a device arrives (the program
// passes the arrival to DeviceArrived) and puts the device's name beside the
// wizard's "USB-Geräterkennung:" box; "OK" gives up waiting and unticks the
// box.

#include <string>

#include "common/language.h"
#include "common/ui/controls.h"
#include "common/ui/flat_button.h"
#include "common/ui/modal_form.h"

namespace mv {

class FormUsb : public ModalForm {
 public:
  // `usbBox` and `usbLabel` are the wizard's box and the label beside it.
  FormUsb(CheckBox& usbBox, Label& usbLabel, const LangStrings& strings);
  ~FormUsb() override;

  // Shows the dialog modally until a device arrives. Ended any other way
  // ("OK", Enter, Escape), it unticks the box and puts message Str222 into
  // the label.
  void WaitForDevice(HWND owner);

  // A USB device arrived. While the dialog is shown: puts `friendlyName`
  // into the label (message Str9 and an unticked box when the device has no
  // name, as a device that is no storage device) and closes the dialog;
  // returns whether it did. Otherwise nothing happens.
  bool DeviceArrived(const std::wstring& friendlyName);

  Label labelConnect;
  Label labelAutoClose;
  FlatButton buttonOk;

 protected:
  void OnCreated() override;

 private:
  CheckBox& usbBox_;
  Label& usbLabel_;
  const LangStrings& strings_;
  bool arrived_ = false;
};

}  // namespace mv

#pragma once
// The jobs that a device starts: a USB storage device that arrived (TimerUSB)
// or drive letters that appeared (TimerMapping). Each qualifying job goes
// through the confirmed start while the job timer stands still.

#include <string>
#include <variant>
#include <vector>

#include "app/jobs/job_list_model.h"
#include "app/shell/param_link.h"
#include "common/reg_values.h"

namespace mv {

// The friendly name of the USB storage device that arrived last.
struct UsbArrival {
  std::wstring friendlyName;
};
// The drive letters ("E:") present now that were absent at the last look.
struct NewDriveLetters {
  std::vector<std::wstring> drives;
};
using DeviceEvent = std::variant<UsbArrival, NewDriveLetters>;

// The letters of `present` that `known` lacks, in the order of `present`.
// Letters compare without regard to case.
std::vector<std::wstring> NewDrives(const std::vector<std::wstring>& present, const std::vector<std::wstring>& known);

// Whether the job waits for this event: for a USB device "UsbEnabled" is true
// and "UsbName" equals the friendly name exactly; for drive letters
// "MappingEnabled" is true and "MappingName" is one of them. Absent values
// never qualify.
bool JobWaitsForDevice(const RegValues& job, const DeviceEvent& event);

// For each job list entry in list order (a copy: a run may rebuild the list)
// whose status is not the inactive text (Str63), that waits for the event and
// for which now is a job day: stops the job timer and asks the confirmed
// start. Run now runs the job (RunConfirmedJob); later by N minutes writes
// "NextSync" = now + N minutes and shows "N" + Str18; skip does nothing.
// Starts the job timer again after the last entry when a job stopped it.
void StartDeviceJobs(std::vector<JobListEntry> entries, const DeviceEvent& event, const ParamLinkServices& services);

}  // namespace mv

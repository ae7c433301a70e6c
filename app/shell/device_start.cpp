/*
 * Decides which jobs a device event concerns and sends them through the shared walk over the job
 * list (AskWaitingJobs). A visitor over the DeviceEvent variant matches a USB arrival by its
 * friendly name and new drive letters by the job's drive name. The answer callback runs the job
 * now, postpones it by writing NextSync, or does nothing on skip. The job timer is started again
 * only when at least one job was asked.
 */
#include "app/shell/device_start.h"

#include <algorithm>

#include "app/jobs/job_values.h"
#include "app/shell/event_start.h"
#include "common/ole_date.h"
#include "common/text_fold.h"

namespace mv {
namespace {

// RegistryNamesEqual makes the comparison ignore case, so "e:" matches "E:".
bool ContainsDrive(const std::vector<std::wstring>& drives, const std::wstring& drive) {
  return std::any_of(drives.begin(), drives.end(),
                     [&drive](const std::wstring& known) { return RegistryNamesEqual(known, drive); });
}

// Holds the job's values by reference, so it must not outlive the std::visit call that uses it.
struct WaitsForDevice {
  const RegValues& job;
  bool operator()(const UsbArrival& usb) const {
    const std::optional<std::wstring> name = job.Text(jv::UsbName);
    // The friendly name must match exactly, including case, unlike the drive letters.
    return job.BoolOr(jv::UsbEnabled, false) && name && *name == usb.friendlyName;
  }
  bool operator()(const NewDriveLetters& letters) const {
    const std::optional<std::wstring> drive = job.Text(jv::MappingName);
    return job.BoolOr(jv::MappingEnabled, false) && drive && ContainsDrive(letters.drives, *drive);
  }
};

}  // namespace

// With present {"C:", "E:"} and known {"c:"} the result is {"E:"}; a letter that appears twice in
// present is kept twice.
std::vector<std::wstring> NewDrives(const std::vector<std::wstring>& present, const std::vector<std::wstring>& known) {
  std::vector<std::wstring> added;
  for (const std::wstring& drive : present)
    if (!ContainsDrive(known, drive)) added.push_back(drive);
  return added;
}

bool JobWaitsForDevice(const RegValues& job, const DeviceEvent& event) {
  return std::visit(WaitsForDevice{job}, event);
}

void StartDeviceJobs(std::vector<JobListEntry> entries, const DeviceEvent& event, const ParamLinkServices& services) {
  const bool asked = AskWaitingJobs(
      std::move(entries), [&event](const RegValues& job) { return JobWaitsForDevice(job, event); },
      [&services](const JobName& job, const RegValues& values, const StartAnswer& answer) {
        if (answer.choice == StartChoice::RunNow) {
          RunConfirmedJob(job, services);
        } else if (answer.choice == StartChoice::Later) {
          // NextSync is a date counted in days, so the delay in minutes is divided by
          // kMinutesPerDay before it is added to now.
          values.SetDate(jv::NextSync, services.clock.Now() + answer.laterMinutes / kMinutesPerDay);
          services.host.SetJobStatus(job.Text(),
                                     std::to_wstring(answer.laterMinutes) + services.strings.Str(Msg::MinutesUnit));
        }
      },
      services);
  // Restarts the timer that AskWaitingJobs stopped; when no job qualified, the timer was never
  // touched.
  if (asked) services.host.StartJobTimerIfStopped();
}

}  // namespace mv

// The jobs a USB device or new drive letters start: which drive letters are
// new, which jobs wait for the device, and what the confirmed start's answers
// do while the job timer stands still.

#include <gtest/gtest.h>

#include "app/jobs/job_values.h"
#include "app/shell/device_start.h"
#include "common/reg_values.h"
#include "tests/support/job_start_fixture.h"

namespace mv::test {
namespace {

using Drives = std::vector<std::wstring>;

// NewDrives keeps the letters of present that are missing from known, in present's order,
// comparing without regard to case; letters that disappeared are not reported.
TEST(NewDrives, AreTheLettersPresentNowThatWereAbsentBefore) {
  struct Case {
    const char* what;
    Drives present;
    Drives known;
    Drives added;
  };
  const Case cases[] = {
      {"one letter appeared", {L"C:", L"D:", L"E:"}, {L"C:", L"D:"}, {L"E:"}},
      {"several, in the order of the mask", {L"C:", L"E:", L"Z:"}, {L"C:"}, {L"E:", L"Z:"}},
      {"nothing changed", {L"C:", L"D:"}, {L"C:", L"D:"}, {}},
      {"a letter went away", {L"C:"}, {L"C:", L"F:"}, {}},
      {"letters compare without case", {L"C:", L"E:"}, {L"c:", L"e:"}, {}},
      {"nothing was known", {L"C:", L"D:"}, {}, {L"C:", L"D:"}},
  };
  for (const Case& c : cases) EXPECT_EQ(NewDrives(c.present, c.known), c.added) << c.what;
}

// A job waits only when its switch is stored and true and the event is of its own kind. USB names
// must match exactly, case included, while drive letters match without case. A job with no stored
// name matches nothing, whereas a stored empty name matches a device that reports an empty one.
TEST(JobWaitsForDevice, NeedsItsSwitchAndItsDevice) {
  // A USB job keeps its device's name, a drive job its letter.
  enum class Kind { Usb, Drive };
  struct Case {
    const char* what;
    Kind kind;
    std::optional<bool> enabled;
    std::optional<std::wstring> name;
    DeviceEvent event;
    bool waits;
  };
  const std::wstring stick = L"SanDisk Cruzer USB Device";
  const Case cases[] = {
      {"its stick", Kind::Usb, true, stick, UsbArrival{stick}, true},
      {"another stick", Kind::Usb, true, L"Kingston DataTraveler", UsbArrival{stick}, false},
      {"the device name compares exactly", Kind::Usb, true, L"sandisk cruzer usb device", UsbArrival{stick}, false},
      {"USB switched off", Kind::Usb, false, stick, UsbArrival{stick}, false},
      {"no USB switch", Kind::Usb, std::nullopt, stick, UsbArrival{stick}, false},
      {"no device name never matches a device without one", Kind::Usb, true, std::nullopt, UsbArrival{L""}, false},
      {"an empty device name matches a device without one", Kind::Usb, true, L"", UsbArrival{L""}, true},
      {"drive letters are no USB device", Kind::Usb, true, L"E:", NewDriveLetters{{L"E:"}}, false},
      {"one of the new letters", Kind::Drive, true, L"F:", NewDriveLetters{{L"E:", L"F:"}}, true},
      {"letters compare without case", Kind::Drive, true, L"e:", NewDriveLetters{{L"E:"}}, true},
      {"not among the new letters", Kind::Drive, true, L"G:", NewDriveLetters{{L"E:", L"F:"}}, false},
      {"drive switched off", Kind::Drive, false, L"E:", NewDriveLetters{{L"E:"}}, false},
      {"no drive switch", Kind::Drive, std::nullopt, L"E:", NewDriveLetters{{L"E:"}}, false},
      {"no letter", Kind::Drive, true, std::nullopt, NewDriveLetters{{L"E:"}}, false},
      {"a USB device is no drive letter", Kind::Drive, true, L"E:", UsbArrival{L"E:"}, false},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh in-memory registry, so a value written for one case cannot satisfy
    // the next.
    MemoryRegistry reg;
    const RegValues job(reg, L"Job");
    const bool usb = c.kind == Kind::Usb;
    if (c.enabled) job.SetBool(usb ? jv::UsbEnabled : jv::MappingEnabled, *c.enabled);
    if (c.name) job.SetText(usb ? jv::UsbName : jv::MappingName, *c.name);
    EXPECT_EQ(JobWaitsForDevice(job, c.event), c.waits) << c.what;
  }
}

class StartDeviceJobsTest : public JobStartFixture {
 protected:
  // Creates a job with drive start switched on for the given letter; the returned values let a
  // test set more switches.
  RegValues DriveJob(const std::wstring& name, const std::wstring& drive) {
    const RegValues job = Job(name);
    job.SetBool(jv::MappingEnabled, true);
    job.SetText(jv::MappingName, drive);
    return job;
  }
  // Entries default to the waiting status; the entry given the deactivated status below is not
  // started.
  void AddEntry(const std::wstring& caption, const std::wstring& status = L"Wartet auf Laufwerk") {
    list_.emplace_back().caption = caption;
    list_.back().status = status;
  }
  // StartDeviceJobs walks list_ with the fixture's services, whose host events and dialog labels
  // the tests check.
  void Start(const DeviceEvent& event) { StartDeviceJobs(list_, event, Services()); }

  std::vector<JobListEntry> list_;
};

// Jobs start in list order, Zweite before Erste, each framed by its own timer stop, status, run
// and next start, with a single timer start at the end. Aus, Wochenende, Andere and Weg produce no
// events.
TEST_F(StartDeviceJobsTest, RunsTheWaitingJobsOfTodayInListOrderEachAsABatchOfItsOwn) {
  DriveJob(L"Aus", L"E:");                                  // deactivated: its status says so
  DriveJob(L"Wochenende", L"E:").SetBool(L"OnMonday", false);  // not on Mondays
  DriveJob(L"Andere", L"G:");                               // waits for another letter
  DriveJob(L"Zweite", L"F:");
  DriveJob(L"Erste", L"E:");
  DriveJob(L"Auch", L"E:");  // the same letter: both start, in list order
  DriveJob(L"Weg", L"E:");  // its key is gone by the time the list is walked
  // The list still names Weg after its registry key is removed, so the walk must pass over a job
  // whose values are gone.
  reg_.DeleteTree(JobKeyPath(*JobName::Make(L"Weg")));
  AddEntry(L"Aus", L"Inaktiv");
  for (const wchar_t* caption : {L"Wochenende", L"Andere", L"Zweite", L"Erste", L"Auch", L"Weg"}) AddEntry(caption);

  Start(NewDriveLetters{{L"E:", L"F:"}});

  const std::vector<std::wstring> expected = {
      L"stop timer", L"status Zweite: Wird durchgeführt...", L"run Zweite queue 0", L"next start Zweite",
      L"stop timer", L"status Erste: Wird durchgeführt...",  L"run Erste queue 0",  L"next start Erste",
      L"stop timer", L"status Auch: Wird durchgeführt...",   L"run Auch queue 0",   L"next start Auch",
      L"start timer"};
  EXPECT_EQ(host_.events, expected);
  EXPECT_TRUE(dialog_.labels.empty()) << "jobs without \"Confirm\" start without asking";
}

TEST_F(StartDeviceJobsTest, AUsbDeviceStartsTheJobsOfItsName) {
  for (const wchar_t* name : {L"Stick", L"Anderer Stick"}) {
    const RegValues job = Job(name);
    job.SetBool(jv::UsbEnabled, true);
    job.SetText(jv::UsbName, name == std::wstring(L"Stick") ? L"SanDisk Cruzer USB Device" : L"Kingston");
    AddEntry(name);
  }
  // Only the job whose stored name equals the device's name starts.
  Start(UsbArrival{L"SanDisk Cruzer USB Device"});
  const std::vector<std::wstring> expected = {L"stop timer", L"status Stick: Wird durchgeführt...",
                                              L"run Stick queue 0", L"next start Stick", L"start timer"};
  EXPECT_EQ(host_.events, expected);
}

TEST_F(StartDeviceJobsTest, WithoutAWaitingJobTheJobTimerIsLeftAlone) {
  DriveJob(L"Andere", L"G:");
  AddEntry(L"Andere");
  Start(NewDriveLetters{{L"E:"}});
  // With no job to start, not even the timer is stopped.
  EXPECT_TRUE(host_.events.empty());
}

TEST_F(StartDeviceJobsTest, AJobThatWantsConfirmationIsAskedAndTheAnswerDecides) {
  // For every answer the timer is stopped before asking and started again afterwards; only RunNow
  // runs the job.
  const AnswerCase cases[] = {
      {{StartChoice::RunNow}, false,
       {L"stop timer", L"status Job: Wird durchgeführt...", L"run Job queue 0", L"next start Job", L"start timer"}, 0},
      // Skipping leaves the job waiting for the next time the drive appears.
      {{StartChoice::Skip}, true, {L"stop timer", L"start timer"}, 0},
      {{StartChoice::Later, 15}, false, {L"stop timer", L"status Job: 15 Min.", L"start timer"},
       At(2026, 12, 14, 9, 45)},
  };
  // A single list entry serves all cases, and the job's values are rewritten inside each run, so
  // every case starts from the same drive job.
  AddEntry(L"Job");
  for (const AnswerCase& c : cases) {
    ExpectAnswer(c, [this] {
      DriveJob(L"Job", L"E:");
      Start(NewDriveLetters{{L"E:"}});
    });
  }
}

}  // namespace
}  // namespace mv::test

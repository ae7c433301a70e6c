// The jobs a USB device or new drive letters start: which drive letters are
// new, which jobs wait for the device, and what the confirmed start's answers
// do while the job timer stands still.

#include <gtest/gtest.h>

#include "app/jobs/job_values.h"
#include "app/shell/device_start.h"
#include "common/reg_values.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_start_host.h"
#include "tests/support/scripted_confirm_dialog.h"
#include "tests/support/test_clock.h"

namespace mv::test {
namespace {

using Drives = std::vector<std::wstring>;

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

TEST(JobWaitsForDevice, NeedsItsSwitchAndItsDevice) {
  struct Case {
    const char* what;
    std::optional<bool> enabled;
    std::optional<std::wstring> name;
    DeviceEvent event;
    bool waits;
  };
  const std::wstring stick = L"SanDisk Cruzer USB Device";
  const Case usbCases[] = {
      {"its stick", true, stick, UsbArrival{stick}, true},
      {"another stick", true, L"Kingston DataTraveler", UsbArrival{stick}, false},
      {"the name compares exactly", true, L"sandisk cruzer usb device", UsbArrival{stick}, false},
      {"switched off", false, stick, UsbArrival{stick}, false},
      {"no switch", std::nullopt, stick, UsbArrival{stick}, false},
      {"no name never matches a device without one", true, std::nullopt, UsbArrival{L""}, false},
      {"an empty name matches a device without one", true, L"", UsbArrival{L""}, true},
      {"drive letters are no USB device", true, L"E:", NewDriveLetters{{L"E:"}}, false},
  };
  for (const Case& c : usbCases) {
    MemoryRegistry reg;
    const RegValues job(reg, L"Job");
    if (c.enabled) job.SetBool(jv::UsbEnabled, *c.enabled);
    if (c.name) job.SetText(jv::UsbName, *c.name);
    EXPECT_EQ(JobWaitsForDevice(job, c.event), c.waits) << "USB: " << c.what;
  }
  const Case mappingCases[] = {
      {"one of the new letters", true, L"F:", NewDriveLetters{{L"E:", L"F:"}}, true},
      {"letters compare without case", true, L"e:", NewDriveLetters{{L"E:"}}, true},
      {"not among the new letters", true, L"G:", NewDriveLetters{{L"E:", L"F:"}}, false},
      {"switched off", false, L"E:", NewDriveLetters{{L"E:"}}, false},
      {"no switch", std::nullopt, L"E:", NewDriveLetters{{L"E:"}}, false},
      {"no letter", true, std::nullopt, NewDriveLetters{{L"E:"}}, false},
      {"a USB device is no drive letter", true, L"E:", UsbArrival{L"E:"}, false},
  };
  for (const Case& c : mappingCases) {
    MemoryRegistry reg;
    const RegValues job(reg, L"Job");
    if (c.enabled) job.SetBool(jv::MappingEnabled, *c.enabled);
    if (c.name) job.SetText(jv::MappingName, *c.name);
    EXPECT_EQ(JobWaitsForDevice(job, c.event), c.waits) << "drive: " << c.what;
  }
}

class StartDeviceJobsTest : public ::testing::Test {
 protected:
  StartDeviceJobsTest() {
    strings_.Set(18, L" Min.");
    strings_.Set(63, L"Inaktiv");
    strings_.Set(65, L"Wird durchgeführt...");
    strings_.Set(66, L"Auftrag '");
    strings_.Set(67, L"' hat den Synchronisationszeitpunkt erreicht.");
    state_.SyncsInQueue = 3;  // left over from an earlier batch
  }
  RegValues Job(const std::wstring& name) {
    const RegValues job(reg_, JobKeyPath(*JobName::FromKeyName(name)));
    reg_.CreateKey(job.Path());
    return job;
  }
  RegValues DriveJob(const std::wstring& name, const std::wstring& drive) {
    const RegValues job = Job(name);
    job.SetBool(jv::MappingEnabled, true);
    job.SetText(jv::MappingName, drive);
    return job;
  }
  void AddEntry(const std::wstring& caption, const std::wstring& status = L"Wartet auf Laufwerk") {
    list_.emplace_back().caption = caption;
    list_.back().status = status;
  }
  void Start(const DeviceEvent& event) { StartDeviceJobs(list_, event, {reg_, clock_, strings_, state_, dialog_, host_}); }

  MemoryRegistry reg_;
  TestClock clock_{{.date = At(2026, 12, 14, 9, 30)}};  // a Monday
  LangStrings strings_;
  RunState state_;
  ScriptedConfirmDialog dialog_;
  RecordingStartHost host_{state_};
  std::vector<JobListEntry> list_;
};

TEST_F(StartDeviceJobsTest, RunsTheWaitingJobsOfTodayInListOrderEachAsABatchOfItsOwn) {
  DriveJob(L"Aus", L"E:");                                  // deactivated: its status says so
  DriveJob(L"Wochenende", L"E:").SetBool(L"OnMonday", false);  // not on Mondays
  DriveJob(L"Andere", L"G:");                               // waits for another letter
  DriveJob(L"Zweite", L"F:");
  DriveJob(L"Erste", L"E:");
  DriveJob(L"Weg", L"E:");  // its key is gone by the time the list is walked
  reg_.DeleteTree(JobKeyPath(*JobName::Make(L"Weg")));
  AddEntry(L"Aus", L"Inaktiv");
  for (const wchar_t* caption : {L"Wochenende", L"Andere", L"Zweite", L"Erste", L"Weg"}) AddEntry(caption);

  Start(NewDriveLetters{{L"E:", L"F:"}});

  const std::vector<std::wstring> expected = {
      L"stop timer", L"status Zweite: Wird durchgeführt...", L"run Zweite queue 0", L"next start Zweite",
      L"stop timer", L"status Erste: Wird durchgeführt...",  L"run Erste queue 0",  L"next start Erste",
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
  Start(UsbArrival{L"SanDisk Cruzer USB Device"});
  const std::vector<std::wstring> expected = {L"stop timer", L"status Stick: Wird durchgeführt...",
                                              L"run Stick queue 0", L"next start Stick", L"start timer"};
  EXPECT_EQ(host_.events, expected);
}

TEST_F(StartDeviceJobsTest, WithoutAWaitingJobTheJobTimerIsLeftAlone) {
  DriveJob(L"Andere", L"G:");
  AddEntry(L"Andere");
  Start(NewDriveLetters{{L"E:"}});
  EXPECT_TRUE(host_.events.empty());
}

TEST_F(StartDeviceJobsTest, AJobThatWantsConfirmationIsAskedAndTheAnswerDecides) {
  struct Case {
    StartAnswer answer;
    bool dontAskAgain;
    std::vector<std::wstring> events;
    double nextSync;  // 0: not written
  };
  const Case cases[] = {
      {{StartChoice::RunNow}, false,
       {L"stop timer", L"status Job: Wird durchgeführt...", L"run Job queue 0", L"next start Job", L"start timer"}, 0},
      // Skipping leaves the job waiting for the next time the drive appears.
      {{StartChoice::Skip}, true, {L"stop timer", L"start timer"}, 0},
      {{StartChoice::Later, 15}, false, {L"stop timer", L"status Job: 15 Min.", L"start timer"},
       At(2026, 12, 14, 9, 45)},
  };
  AddEntry(L"Job");
  for (const Case& c : cases) {
    reg_.DeleteTree(JobKeyPath(*JobName::Make(L"Job")));
    const RegValues job = DriveJob(L"Job", L"E:");
    job.SetBool(jv::Confirm, true);
    job.SetBool(jv::TimeEnabled, true);
    job.SetText(jv::Time, L"07:15");
    dialog_ = {};
    dialog_.reply = ConfirmReply{c.answer, c.dontAskAgain};
    host_.events.clear();

    Start(NewDriveLetters{{L"E:"}});

    EXPECT_EQ(host_.events, c.events);
    EXPECT_EQ(dialog_.labels, std::vector<std::wstring>{L"Auftrag 'Job' hat den Synchronisationszeitpunkt erreicht."});
    EXPECT_EQ(job.Bool(jv::Confirm), !c.dontAskAgain);
    if (c.nextSync == 0) {
      EXPECT_FALSE(job.Exists(jv::NextSync));
    } else {
      EXPECT_NEAR(job.DateOr(jv::NextSync, 0), c.nextSync, 1e-8);
    }
  }
}

}  // namespace
}  // namespace mv::test

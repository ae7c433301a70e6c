#pragma once
// What the job actions work with, each part recording or scripted: the
// system, the drives, the stored passwords, the run's view and clock, texts
// that name themselves ("S210") and the program options.

#include <functional>

#include "app/run/job_action_lists.h"
#include "tests/support/named_strings.h"
#include "tests/support/recording_drive_actions.h"
#include "tests/support/recording_system_actions.h"
#include "tests/support/scripted_run_view.h"
#include "tests/support/sealing_password_protection.h"
#include "tests/support/test_clock.h"

namespace mv::test {

struct JobActionRig {
  RecordingSystemActions system;
  RecordingDriveActions drives;
  SealingPasswordProtection passwords;
  ScriptedRunView view;
  TestClock clock;
  LangStrings strings = NamedStrings();
  TProgramOptions options;
  ReportMailer* mailer = nullptr;
  std::function<void()> powerChoiceChanged;

  JobActionServices Services() {
    return {.system = system,
            .drives = drives,
            .passwords = passwords,
            .view = view,
            .clock = clock,
            .strings = strings,
            .options = options,
            .mailer = mailer,
            .powerChoiceChanged = powerChoiceChanged};
  }
};

}  // namespace mv::test

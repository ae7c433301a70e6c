// The job wizard's portable rules: the step texts, the name a copy starts
// with, and the refusals of a save that look beyond the pages.

#include <gtest/gtest.h>


#include "app/jobs/job_store.h"
#include "app/jobs/job_values.h"
#include "app/jobs/wizard_save_check.h"
#include "app/jobs/wizard_steps.h"
#include "app/shell/network_drive_help.h"
#include "common/reg_values.h"
#include "tests/support/memory_registry.h"
#include "tests/support/named_strings.h"

namespace mv::test {
namespace {

TEST(WizardStepsTest, StepTextAndForwardCaptionFollowThePage) {
  // NamedStrings yields each language string as its own name, such as "S53", so the expected texts
  // show which strings are used and where the page numbers go.
  const LangStrings strings = NamedStrings();
  EXPECT_EQ(WizardStepText(strings, 1), L"S53 1 S54 7:");
  EXPECT_EQ(WizardStepText(strings, 7), L"S53 7 S54 7:");
  // Every page below kWizardPageCount gets the forward caption S51; page 7 gets S56 instead.
  for (int page = 1; page < kWizardPageCount; ++page) EXPECT_EQ(WizardNextCaption(strings, page), L"S51") << page;
  EXPECT_EQ(WizardNextCaption(strings, 7), L"S56");
}

class WizardSaveCheckTest : public ::testing::Test {
 protected:
  // Stores a job under the key JobKeyPath gives for its name, with the name as its Name value, so
  // the save check finds it as an existing job.
  void AddJob(const std::wstring& name) { RegValues(reg_, JobKeyPath(*JobName::Make(name))).SetText(jv::Name, name); }
  // Builds a job with the given name and folders and runs the save check; editing names the job
  // being edited, and nullopt means a new job. Both names are dereferenced from JobName::Make, so
  // every name used here must be one it accepts.
  SaveCheck Check(const std::wstring& name, std::optional<std::wstring> editing, const std::wstring& dir1 = L"C:\\a\\",
                  const std::wstring& dir2 = L"D:\\b\\") {
    JobDefinition job;
    job.name = name;
    job.dir1 = dir1;
    job.dir2 = dir2;
    const std::optional<JobName> edited = editing ? JobName::Make(*editing) : std::nullopt;
    return CheckJobBeforeSave(reg_, job, *JobName::Make(name), edited, strings_);
  }

  MemoryRegistry reg_;
  LangStrings strings_ = NamedStrings();
};

TEST_F(WizardSaveCheckTest, ANameOfAnotherJobIsRefusedAndTheEditedJobsOwnNameInAnyCaseIsNot) {
  AddJob(L"Fotos");
  AddJob(L"Musik");
  struct Case {
    const wchar_t* name;
    std::optional<std::wstring> editing;
    SaveRefusal expected;
  };
  // Names compare without regard to case: FOTOS is taken by Fotos. While editing Fotos, its own
  // name in any case passes, but another job's name is refused even when the edited job is being
  // renamed.
  const Case cases[] = {
      {L"Neu", std::nullopt, SaveRefusal::None},
      {L"Fotos", std::nullopt, SaveRefusal::NameTaken},
      {L"FOTOS", std::nullopt, SaveRefusal::NameTaken},
      {L"Fotos", L"Fotos", SaveRefusal::None},
      {L"fotos", L"Fotos", SaveRefusal::None},
      {L"Musik", L"Fotos", SaveRefusal::NameTaken},
      {L"MUSIK", L"Fotos", SaveRefusal::NameTaken},
      {L"Bilder", L"Fotos", SaveRefusal::None},
  };
  for (const Case& c : cases) {
    const SaveCheck check = Check(c.name, c.editing);
    EXPECT_EQ(check.refusal, c.expected) << c.name;
    // Only a taken name brings message S55; an accepted save has an empty message.
    EXPECT_EQ(check.message, c.expected == SaveRefusal::NameTaken ? L"S55" : L"") << c.name;
  }
}

TEST_F(WizardSaveCheckTest, FoldersInsideEachOtherAreRefusedNamingTheInnerFolder) {
  struct Case {
    const wchar_t* dir1;
    const wchar_t* dir2;
    std::wstring expectedMessage;  // empty: accepted
  };
  const Case cases[] = {
      {L"C:\\Daten\\", L"D:\\Daten\\", L""},
      {L"C:\\Daten\\", L"C:\\Daten2\\", L""},
      {L"C:\\Daten\\", L"C:\\Daten\\Kopie\\", L"S128C:\\Daten\\Kopie\\S282"},
      {L"C:\\Daten\\Kopie", L"c:\\daten\\", L"S128C:\\Daten\\KopieS282"},
      {L"C:\\Daten\\", L"c:\\DATEN", L"S128c:\\DATENS282"},
      {L"\\\\?\\C:\\Daten\\", L"C:\\Daten\\x\\", L"S128C:\\Daten\\x\\S282"},
  };
  for (const Case& c : cases) {
    const SaveCheck check = Check(L"Neu", std::nullopt, c.dir1, c.dir2);
    EXPECT_EQ(check.refusal, c.expectedMessage.empty() ? SaveRefusal::None : SaveRefusal::FoldersNested) << c.dir1;
    EXPECT_EQ(check.message, c.expectedMessage) << c.dir1 << L" " << c.dir2;
  }
}

TEST_F(WizardSaveCheckTest, ATakenNameIsReportedBeforeNestedFolders) {
  AddJob(L"Fotos");
  // Both refusals apply here, and the name check wins.
  EXPECT_EQ(Check(L"Fotos", std::nullopt, L"C:\\a\\", L"C:\\a\\b\\").refusal, SaveRefusal::NameTaken);
}

TEST(NetworkDriveHelpTest, GermanPageForGermanAndEnglishForEveryOtherLanguage) {
  // Language names compare without regard to case, so Deutsch and deutsch give the same page.
  const std::wstring german = NetworkDriveHelpAddress(L"deutsch");
  EXPECT_EQ(NetworkDriveHelpAddress(L"Deutsch"), german);
  EXPECT_NE(NetworkDriveHelpAddress(L"english"), german);
  EXPECT_EQ(NetworkDriveHelpAddress(L"francais"), NetworkDriveHelpAddress(L"english"));
  EXPECT_TRUE(german.starts_with(L"https://"));
}

}  // namespace
}  // namespace mv::test

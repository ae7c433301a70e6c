// The job list: built from the store with its groups and order, and the
// commands' effects on the store and the list.

#include <gtest/gtest.h>

#include <cwchar>
#include <functional>

#include "app/jobs/job_filters.h"
#include "app/jobs/job_groups.h"
#include "app/jobs/job_list_commands.h"
#include "app/jobs/job_store.h"
#include "app/jobs/job_values.h"
#include "app/shell/window_settings.h"
#include "common/reg_values.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_job_hooks.h"
#include "tests/support/scripted_job_list.h"
#include "tests/support/test_clock.h"

namespace mv::test {
namespace {

// Each test writes job keys into reg_ with AddJob and builds the list with commands_.Reload(). It
// then drives commands through a selection and scripted dialog answers, and checks the model, the
// registry and what the recording host, hooks and dialogs captured.
class JobList : public ::testing::Test {
 protected:
  // The tests below expect these texts for four things: the last run of a never-run job, the
  // inactive status, the status during a run and the header of the default group.
  JobList() {
    strings_.Set(9, L"Unbekannt");
    strings_.Set(63, L"Inaktiv");
    strings_.Set(65, L"L\u00E4uft");
    strings_.Set(215, L"Allgemein");
  }

  // Builds a fresh RegValues over the job's key on every call. JobName::Make is dereferenced
  // without a check, so only names it accepts may be passed.
  RegValues Job(const std::wstring& name) { return RegValues(reg_, JobKeyPath(*JobName::Make(name))); }
  // Group is written only when one is given, so a job added without one has no Group value at all;
  // that differs from the explicit empty value one test writes afterwards.
  void AddJob(const std::wstring& name, const std::wstring& group = L"") {
    Job(name).SetText(jv::Name, name);
    if (!group.empty()) Job(name).SetText(jv::Group, group);
  }
  // The selection is cleared first so it ends up holding exactly the given captions. Each caption
  // must already be in the list, since Find's result is dereferenced.
  void Select(std::initializer_list<const wchar_t*> captions) {
    list_.ClearSelection();
    for (const wchar_t* caption : captions) list_.SetSelected(*list_.Find(caption), true);
  }
  // Group headers as "[header]" and entries by caption, in the order shown.
  std::vector<std::wstring> Shown() const {
    // A collapsed group contributes its header row but none of its entries, so Shown also reveals
    // which groups are collapsed.
    std::vector<std::wstring> shown;
    for (const JobListRow& row : list_.Rows()) {
      shown.push_back(row.kind == RowKind::Group ? L"[" + list_.Groups()[row.index].header + L"]"
                                                 : list_.Entries()[row.index].caption);
    }
    return shown;
  }
  // The caption must be present, since Find's result is dereferenced.
  const JobListEntry& EntryOf(const std::wstring& caption) { return list_.Entries()[*list_.Find(caption)]; }

  // This is the one store that the commands, the helpers above and the assertions all read and
  // write.
  MemoryRegistry reg_;
  RecordingJobHooks storeHooks_;
  LangStrings strings_;
  // This fixed moment is what the deactivation dialog is expected to be asked with.
  TestClock clock_{{.date = At(2026, 12, 13, 10, 0)}};
  ScriptedJobListDialogs dialogs_;
  JobListModel list_;
  // The host records runs, batches, timer switches, links, reports, editor calls and the info
  // panel; it is handed to the commands twice, in two roles.
  RecordingJobListHost host_{list_};
  // Members are built in declaration order, so commands_ comes last and finds everything it refers
  // to already built. The final argument is the data folder that summary paths start with, e.g.
  // "C:\\Data\\A.txt" for job A.
  JobListCommands commands_{list_, {reg_, storeHooks_, strings_, clock_, dialogs_, host_, host_, L"C:\\Data\\"}};
};

TEST_F(JobList, GroupsJobsByTheirGroupValueAndSortsBoth) {
  AddJob(L"beta", L"Privat");
  AddJob(L"Alpha", L"Privat");
  AddJob(L"Gamma");
  AddJob(L"delta");
  // An explicit empty Group value is expected to land in the default group, just as a missing one
  // does.
  Job(L"delta").SetText(jv::Group, L"");
  AddJob(L"Epsilon", L"privat");
  commands_.Reload();
  // Groups of different case stay apart; the default group takes jobs
  // without a group and with an empty one.
  EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"[Allgemein]", L"delta", L"Gamma", L"[Privat]", L"Alpha", L"beta",
                                                L"[privat]", L"Epsilon"}));
  // An active job's status is expected as "next:" followed by its caption.
  EXPECT_EQ(EntryOf(L"Gamma").status, L"next:Gamma");
  // Reload must ask the host to show the list at least once.
  EXPECT_GE(host_.listShown, 1);
}

// Result 0 maps to Success and 2 to Cancelled. An unknown value such as 7, or no Result at all,
// leaves the outcome empty, and a missing Execution shows the text set for id 9.
TEST_F(JobList, LastRunColumnShowsExecutionAndTheOutcomeOfResult) {
  AddJob(L"Never");
  AddJob(L"Ok");
  Job(L"Ok").SetText(jv::Execution, L"12.12.2026 18:00:00");
  Job(L"Ok").SetInt(jv::Result, 0);
  AddJob(L"Cancelled");
  Job(L"Cancelled").SetInt(jv::Result, 2);
  AddJob(L"Odd");
  Job(L"Odd").SetInt(jv::Result, 7);
  commands_.Reload();
  EXPECT_EQ(EntryOf(L"Never").lastRun, L"Unbekannt");
  EXPECT_FALSE(EntryOf(L"Never").outcome);
  EXPECT_EQ(EntryOf(L"Ok").lastRun, L"12.12.2026 18:00:00");
  EXPECT_EQ(EntryOf(L"Ok").outcome, RunOutcome::Success);
  EXPECT_EQ(EntryOf(L"Cancelled").outcome, RunOutcome::Cancelled);
  EXPECT_FALSE(EntryOf(L"Odd").outcome);
}

TEST_F(JobList, ACollapsedGroupStaysCollapsedAfterARestart) {
  AddJob(L"A", L"Privat");
  AddJob(L"B", L"Arbeit");
  // The collapsed state is stored per group name before the build, so Reload shows Privat's header
  // without its entry.
  SetGroupCollapsed(reg_, L"Privat", true);
  commands_.Reload();
  EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"[Arbeit]", L"B", L"[Privat]"}));

  // The user expands Privat and collapses Arbeit; the main window stores the
  // groups' states when the program ends.
  list_.SetCollapsed(0, true);
  // Groups are indexed in the sorted order shown, so index 0 is Arbeit and index 1 is Privat:
  // Arbeit ends up collapsed and Privat expanded.
  list_.SetCollapsed(1, false);
  std::vector<JobListGroupState> states;
  for (const JobListGroup& group : list_.Groups()) states.push_back({group.header, group.collapsed});
  // The collected states go into the registry together with the other layout values; only the
  // states matter for the second model.
  WriteWindowLayout(reg_, {0, 0, 1024, 768}, {100, 100, 100}, states);

  // A new model and command set over the same registry play the restarted program; they must read
  // Arbeit as collapsed and Privat as expanded from what was just written.
  JobListModel restarted;
  RecordingJobListHost host(restarted);
  JobListCommands next(restarted, {reg_, storeHooks_, strings_, clock_, dialogs_, host, host, L""});
  next.Reload();
  EXPECT_TRUE(restarted.Groups()[0].collapsed);
  EXPECT_FALSE(restarted.Groups()[1].collapsed);
}

TEST_F(JobList, CollapsingAGroupDeselectsItsEntries) {
  AddJob(L"A", L"Privat");
  AddJob(L"B", L"Arbeit");
  commands_.Reload();
  Select({L"A", L"B"});
  // The entry's group index is passed. Collapsing that group drops A from the selection, while B
  // in the other group stays selected.
  list_.SetCollapsed(EntryOf(L"A").group, true);
  EXPECT_EQ(list_.SelectedCaptions(), std::vector<std::wstring>{L"B"});
}

TEST_F(JobList, ARebuildKeepsTheSelectionAndConvertsLegacyFilters) {
  AddJob(L"Old");
  Job(L"Old").SetText(jv::LegacyFilter, L"*.tmp;*.bak");
  Job(L"Old").SetInt(jv::LegacyFilterType, 2);
  AddJob(L"Other");
  commands_.Reload();
  Select({L"Other"});
  // A second build must keep Other selected by caption. The legacy text, split at ";", ends up in
  // the exclude list for type 2, and its old value is gone.
  commands_.Reload();
  EXPECT_EQ(list_.SelectedCaptions(), std::vector<std::wstring>{L"Other"});
  EXPECT_FALSE(Job(L"Old").Exists(jv::LegacyFilter));
  EXPECT_EQ(ReadFilterList(reg_, *JobName::Make(L"Old"), FilterList::Exclude),
            (std::vector<std::wstring>{L"*.tmp", L"*.bak"}));
}

TEST_F(JobList, DeletingSelectedJobsAsksOnceAndRemovesKeysAndStateFiles) {
  // Only Two goes into group B, so the selection spans two groups.
  for (const wchar_t* name : {L"One", L"Two", L"Three", L"Kept"}) AddJob(name, name == std::wstring(L"Two") ? L"B" : L"");
  commands_.Reload();
  Select({L"One", L"Two", L"Three"});
  // One question covers all three jobs. Each deleted job has its watchers stopped and its state
  // file removed through the store hooks, the emptied group B disappears, and the info panel is
  // hidden once.
  commands_.Delete();
  EXPECT_EQ(dialogs_.deleteQuestions, 1);
  EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"[Allgemein]", L"Kept"}));
  EXPECT_EQ(reg_.SubkeyNames(JobsKeyPath()), std::vector<std::wstring>{L"Kept"});
  EXPECT_EQ(storeHooks_.stoppedWatchers.size(), 3u);
  EXPECT_EQ(storeHooks_.deletedStateFiles.size(), 3u);
  EXPECT_EQ(host_.infoHidden, 1);
}

TEST_F(JobList, DeleteAnsweredNoOrWithoutSelectionChangesNothing) {
  AddJob(L"One");
  commands_.Reload();
  // With nothing selected, Delete returns before asking.
  commands_.Delete();
  EXPECT_EQ(dialogs_.deleteQuestions, 0);
  Select({L"One"});
  // A "no" answer leaves both the key and the list entry in place.
  dialogs_.deleteAnswer = false;
  commands_.Delete();
  EXPECT_EQ(dialogs_.deleteQuestions, 1);
  EXPECT_TRUE(JobExists(reg_, *JobName::Make(L"One")));
  EXPECT_EQ(list_.Count(), 1u);
}

TEST_F(JobList, StartRunsTheSelectedJobsInTheOrderShown) {
  AddJob(L"Zeta", L"A");
  AddJob(L"Beta", L"B");
  AddJob(L"Alpha", L"B");
  commands_.Reload();
  // The shown order puts group A's Zeta before group B's Alpha, so runs follow the shown order
  // rather than the selection order or the name order.
  Select({L"Alpha", L"Zeta"});
  commands_.Start(PreviewType::Show);
  ASSERT_EQ(host_.runs.size(), 2u);
  EXPECT_EQ(host_.runs[0], std::make_pair(std::wstring(L"Zeta"), PreviewType::Show));
  EXPECT_EQ(host_.runs[1].first, L"Alpha");
  // Each entry shows the running text while its run is on, and its normal status again afterwards.
  EXPECT_EQ(host_.statusDuringRun, (std::vector<std::wstring>{L"L\u00E4uft", L"L\u00E4uft"}));
  EXPECT_EQ(EntryOf(L"Alpha").status, L"next:Alpha");
  // One batch of both jobs, begun before the first run.
  EXPECT_EQ(host_.batches, (std::vector<std::pair<int, std::size_t>>{{2, 0}}));
  // The host's timer is switched off before the runs and back on after them.
  EXPECT_EQ(host_.timerStates, (std::vector<bool>{false, true}));
}

// The batch counts the runs to come; a run that does not come would keep the
// last one from ending the batch with its power action.
TEST_F(JobList, StartLeavesAnEntryThatNamesNoJobOutOfTheBatch) {
  AddJob(L"Alpha");
  AddJob(L"Beta");
  commands_.Reload();
  // The added caption holds "\", which no job key name can hold, so this entry stands for no job;
  // it is then selected together with two real jobs.
  list_.Add(L"Alt\\Fotos", list_.Entries()[0].group);
  list_.SetSelected(*list_.Find(L"Alt\\Fotos"), true);
  list_.SetSelected(*list_.Find(L"Alpha"), true);
  list_.SetSelected(*list_.Find(L"Beta"), true);
  commands_.Start(PreviewType::AsJobSays);
  ASSERT_EQ(host_.runs.size(), 2u);
  EXPECT_EQ(host_.runs[0].first, L"Alpha");
  EXPECT_EQ(host_.runs[1].first, L"Beta");
  // The batch is announced for the two jobs that run, not for the three entries selected.
  EXPECT_EQ(host_.batches, (std::vector<std::pair<int, std::size_t>>{{2, 0}}));

  // batches is left as it is, so a size still equal to one shows that no second batch began.
  host_.runs.clear();
  host_.timerStates.clear();
  Select({L"Alt\\Fotos"});
  commands_.Start(PreviewType::AsJobSays);
  EXPECT_TRUE(host_.runs.empty());
  EXPECT_EQ(host_.batches.size(), 1u) << "no batch begins without a job to run";
  EXPECT_TRUE(host_.timerStates.empty());
}

TEST_F(JobList, AssigningAGroupWritesItAndRegroupsTheEntries) {
  AddJob(L"A", L"Privat");
  AddJob(L"B");
  AddJob(L"C", L"Privat");
  commands_.Reload();
  Select({L"A", L"B"});
  // The "/" in the answer is dropped before writing, giving "Arbeit" for both selected jobs, which
  // then move under a new header. The dialog was offered the existing group names.
  dialogs_.groupAnswer = L"Ar/beit";
  commands_.AssignGroup();
  EXPECT_EQ(dialogs_.offeredGroups, (std::vector<std::wstring>{L"Allgemein", L"Privat"}));
  EXPECT_EQ(Job(L"A").TextOr(jv::Group), L"Arbeit");
  EXPECT_EQ(Job(L"B").TextOr(jv::Group), L"Arbeit");
  EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"[Arbeit]", L"A", L"B", L"[Privat]", L"C"}));

  // An empty entry means the default group, which is then written by name.
  Select({L"C"});
  // The empty answer writes the default group's name, not an empty value.
  dialogs_.groupAnswer = L"";
  commands_.AssignGroup();
  EXPECT_EQ(Job(L"C").TextOr(jv::Group), L"Allgemein");

  // An unset answer stands for a cancelled dialog and writes nothing.
  dialogs_.groupAnswer.reset();
  commands_.AssignGroup();
  EXPECT_EQ(Job(L"C").TextOr(jv::Group), L"Allgemein");
}

TEST_F(JobList, RenamingAGroupRenamesItsStateAndEveryJobInIt) {
  struct Case {
    std::vector<std::optional<std::wstring>> answers;
    std::optional<std::wstring> newName;  // nothing: unchanged
    int questions;
  };
  // An answer that becomes empty only after forbidden characters are dropped ("///", "*?") is
  // asked again. A typed empty answer or a cancel keeps the old name, and "A/B" is written as
  // "AB".
  const Case cases[] = {
      {{L"A/B"}, L"AB", 1},
      {{L"///", L"Neu"}, L"Neu", 2},
      {{L""}, std::nullopt, 1},
      {{std::nullopt}, std::nullopt, 1},
      {{L"*?", std::nullopt}, std::nullopt, 2},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty program key, so the groups and states of the case before
    // cannot leak in.
    reg_.DeleteTree(kProgramKey);
    AddJob(L"One", L"Alt");
    AddJob(L"Two", L"Alt");
    AddJob(L"Other", L"Sonst");
    SetGroupCollapsed(reg_, L"Alt", true);
    commands_.Reload();
    // Alt is stored collapsed but expanded in the model. A rename stores the model's state under
    // the new name and removes the old value; no rename leaves the stored true untouched.
    list_.SetCollapsed(list_.GroupNamed(L"Alt", false), false);
    Select({L"One"});
    dialogs_.nameAnswers.assign(c.answers.begin(), c.answers.end());
    dialogs_.nameQuestions = 0;
    commands_.RenameGroup();
    EXPECT_EQ(dialogs_.nameQuestions, c.questions);
    const std::wstring expected = c.newName.value_or(L"Alt");
    EXPECT_EQ(Job(L"One").TextOr(jv::Group), expected);
    EXPECT_EQ(Job(L"Two").TextOr(jv::Group), expected);
    EXPECT_EQ(Job(L"Other").TextOr(jv::Group), L"Sonst");
    EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"[" + expected + L"]", L"One", L"Two", L"[Sonst]", L"Other"}));
    const RegValues groups(reg_, GroupsKeyPath());
    EXPECT_EQ(groups.Bool(expected), c.newName ? std::optional<bool>(false) : std::optional<bool>(true));
    if (c.newName) {
      EXPECT_FALSE(groups.Exists(L"Alt"));
    }
  }
}

// Renaming Alt to Sonst puts both jobs under the single Sonst header.
TEST_F(JobList, RenamingAGroupToAnExistingNameJoinsTheTwo) {
  AddJob(L"One", L"Alt");
  AddJob(L"Other", L"Sonst");
  commands_.Reload();
  Select({L"One"});
  dialogs_.nameAnswers = {L"Sonst"};
  commands_.RenameGroup();
  EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"[Sonst]", L"One", L"Other"}));
}

TEST_F(JobList, DeactivatingWritesTheChosenMomentOrOnlyTheStatus) {
  AddJob(L"A");
  AddJob(L"B");
  commands_.Reload();
  Select({L"A", L"B"});
  // B starts with an inactive date, so the ThisSession case below can show that date being
  // removed.
  Job(L"B").SetDate(jv::InactiveDate, 1.0);

  dialogs_.inactiveAnswer = InactiveAnswer{DeactivateChoice::Until, At(2026, 12, 24, 18, 30)};
  // With false, the command deactivates. The Until choice writes the chosen moment to each
  // selected job, and the list shows the inactive text.
  commands_.ToggleInactive(false);
  EXPECT_EQ(dialogs_.inactiveAskedAt, clock_.Now());
  EXPECT_EQ(Job(L"A").Date(jv::InactiveDate), At(2026, 12, 24, 18, 30));
  EXPECT_EQ(EntryOf(L"A").status, L"Inaktiv");

  // ThisSession deletes any stored date from both jobs and marks them inactive only in the list.
  dialogs_.inactiveAnswer = InactiveAnswer{DeactivateChoice::ThisSession, 0};
  commands_.ToggleInactive(false);
  EXPECT_FALSE(Job(L"A").Exists(jv::InactiveDate));
  EXPECT_FALSE(Job(L"B").Exists(jv::InactiveDate));
  EXPECT_EQ(EntryOf(L"B").status, L"Inaktiv");

  // Cancelled: nothing changes.
  Job(L"A").SetDate(jv::InactiveDate, 2.0);
  // An unset answer cancels, so A's date of 2.0 stays.
  dialogs_.inactiveAnswer.reset();
  commands_.ToggleInactive(false);
  EXPECT_TRUE(Job(L"A").Exists(jv::InactiveDate));

  // Taking the mark away activates the jobs again.
  commands_.ToggleInactive(true);
  EXPECT_FALSE(Job(L"A").Exists(jv::InactiveDate));
  EXPECT_EQ(EntryOf(L"A").status, L"next:A");
  EXPECT_EQ(EntryOf(L"B").status, L"next:B");
}

TEST_F(JobList, AutomationSwitchesWriteTheSelectedJobsOnly) {
  for (const wchar_t* name : {L"A", L"B", L"C"}) {
    AddJob(name);
    Job(name).SetBool(jv::IntEnabled, true);
    Job(name).SetBool(jv::TimeEnabled, true);
    Job(name).SetDate(jv::NextSync, 5.0);
  }
  commands_.Reload();
  Select({L"A", L"B"});
  // The argument is the state the menu currently shows, and the command writes its opposite for
  // every selected job: true turns TimeEnabled off and false turns it on again, leaving IntEnabled
  // alone.
  commands_.ToggleTime(true);
  EXPECT_EQ(Job(L"A").Bool(jv::TimeEnabled), false);
  EXPECT_EQ(Job(L"A").Bool(jv::IntEnabled), true);
  commands_.ToggleTime(false);
  EXPECT_EQ(Job(L"B").Bool(jv::TimeEnabled), true);
  commands_.ToggleInterval(true);
  EXPECT_EQ(Job(L"B").Bool(jv::IntEnabled), false);
  // Manual turns both switches off but keeps NextSync at 5.0; C, which is not selected, keeps its
  // values.
  commands_.Manual();
  for (const wchar_t* name : {L"A", L"B"}) {
    EXPECT_EQ(Job(name).Bool(jv::IntEnabled), false);
    EXPECT_EQ(Job(name).Bool(jv::TimeEnabled), false);
    EXPECT_EQ(Job(name).Date(jv::NextSync), 5.0);
  }
  EXPECT_EQ(Job(L"C").Bool(jv::TimeEnabled), true);
}

TEST_F(JobList, DesktopLinksAreMadeForEverySelectedJobInTheOrderShown) {
  AddJob(L"Mails", L"Privat");
  AddJob(L"Fotos", L"Privat");
  AddJob(L"Angebote", L"Arbeit");
  AddJob(L"Rechnungen", L"Arbeit");
  commands_.Reload();
  commands_.CreateDesktopLinks();
  // Without a selection no link is made.
  EXPECT_TRUE(host_.links.empty());

  Select({L"Mails", L"Rechnungen", L"Fotos"});
  commands_.CreateDesktopLinks();
  // Links follow the shown order, with Arbeit's entries before Privat's and each group sorted, not
  // the order of selection.
  EXPECT_EQ(host_.links, (std::vector<std::wstring>{L"Rechnungen", L"Fotos", L"Mails"}));
}

TEST_F(JobList, ACommandOnAJobWhoseKeyVanishedWritesOnlyTheOthers) {
  struct Case {
    const char* command;
    std::function<void(JobListCommands&, ScriptedJobListDialogs&)> run;
    const wchar_t* writtenValue;  // absent before; the command writes it into the remaining job
  };
  const Case cases[] = {
      {"assign group",
       [](JobListCommands& c, ScriptedJobListDialogs& d) {
         d.groupAnswer = L"Neu";
         c.AssignGroup();
       },
       jv::Group},
      {"rename group",
       [](JobListCommands& c, ScriptedJobListDialogs& d) {
         d.nameAnswers = {L"Neu"};
         c.RenameGroup();
       },
       jv::Group},
      {"inactive until",
       [](JobListCommands& c, ScriptedJobListDialogs& d) {
         d.inactiveAnswer = InactiveAnswer{DeactivateChoice::Until, At(2026, 12, 24, 18, 30)};
         c.ToggleInactive(false);
       },
       jv::InactiveDate},
      {"manual", [](JobListCommands& c, ScriptedJobListDialogs&) { c.Manual(); }, jv::TimeEnabled},
      {"interval", [](JobListCommands& c, ScriptedJobListDialogs&) { c.ToggleInterval(false); }, jv::IntEnabled},
      {"time", [](JobListCommands& c, ScriptedJobListDialogs&) { c.ToggleTime(false); }, jv::TimeEnabled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    reg_.DeleteTree(kProgramKey);
    AddJob(L"Bleibt");
    AddJob(L"Weg");
    commands_.Reload();
    Select({L"Weg", L"Bleibt"});
    // Another program deletes the job after the list was built.
    reg_.DeleteTree(JobKeyPath(*JobName::Make(L"Weg")));
    c.run(commands_, dialogs_);
    // Writing a value for the vanished job would create its key again; each command must skip that
    // job and still write the one that remains.
    EXPECT_FALSE(reg_.KeyExists(JobKeyPath(*JobName::Make(L"Weg"))));
    EXPECT_TRUE(Job(L"Bleibt").Exists(c.writtenValue));
  }

  // Taking the inactive mark away deletes a value: no key appears either.
  Job(L"Bleibt").SetDate(jv::InactiveDate, 1.0);
  commands_.ToggleInactive(true);
  EXPECT_FALSE(reg_.KeyExists(JobKeyPath(*JobName::Make(L"Weg"))));
  EXPECT_FALSE(Job(L"Bleibt").Exists(jv::InactiveDate));
}

TEST_F(JobList, TheContextMenuTakesItsStatesFromTheFirstSelectedJob) {
  AddJob(L"A");
  AddJob(L"B");
  commands_.Reload();
  struct Case {
    const wchar_t* setup;
    std::optional<bool> intEnabled, timeEnabled;
    bool report, inactiveStatus;
    // JobMenuState is compared as a whole, from six flags given in order.
    JobMenuState expected;
  };
  const Case cases[] = {
      {L"nothing set", {}, {}, false, false, {true, false, false, false, true, false}},
      {L"interval", true, {}, false, false, {true, false, true, false, false, false}},
      {L"time and report", false, true, true, false, {true, true, false, true, false, false}},
      {L"both", true, true, false, false, {true, false, true, true, false, false}},
      {L"inactive", {}, {}, false, true, {true, false, false, false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::string(c.setup, c.setup + std::wcslen(c.setup)));
    // A's key is rebuilt for every case, so values set for an earlier case do not carry over.
    reg_.DeleteTree(JobKeyPath(*JobName::Make(L"A")));
    AddJob(L"A");
    if (c.intEnabled) Job(L"A").SetBool(jv::IntEnabled, *c.intEnabled);
    if (c.timeEnabled) Job(L"A").SetBool(jv::TimeEnabled, *c.timeEnabled);
    if (c.report) Job(L"A").SetText(jv::LastReport, L"C:\\r.srf");
    // The inactive flag comes from the list entry's status text, not from the registry.
    list_.Entry(*list_.Find(L"A")).status = c.inactiveStatus ? L"Inaktiv" : L"Manuell";
    // B is selected too, but only the first selected job counts.
    Job(L"B").SetBool(jv::IntEnabled, true);
    Select({L"A", L"B"});
    EXPECT_EQ(commands_.MenuState(), c.expected);
  }
  list_.ClearSelection();
  // With nothing selected, the menu state is all defaults.
  EXPECT_EQ(commands_.MenuState(), JobMenuState{});
}

TEST_F(JobList, InformationReportAndEditorCommandsUseTheFirstSelectedJob) {
  AddJob(L"A");
  Job(L"A").SetText(jv::Definition, L"01.12.2026 08:00:00");
  Job(L"A").SetText(jv::Dir1, L"C:\\Eins");
  Job(L"A").SetText(jv::Dir2, L"D:\\Zwei\\");
  Job(L"A").SetText(jv::Execution, L"-");
  AddJob(L"B");
  commands_.Reload();
  commands_.ShowInformation();
  commands_.Edit();
  // Without a selection, neither command reaches the host.
  EXPECT_TRUE(host_.shownInfo.empty());
  EXPECT_TRUE(host_.editorOpened.empty());

  Select({L"A", L"B"});
  commands_.ShowInformation();
  ASSERT_EQ(host_.shownInfo.size(), 1u);
  const JobInfo& info = host_.shownInfo[0];
  EXPECT_EQ(info.name, L"A");
  EXPECT_EQ(info.definition, L"01.12.2026 08:00:00");
  EXPECT_EQ(info.folder1, L"C:\\Eins");
  EXPECT_EQ(info.folder2, L"D:\\Zwei\\");
  EXPECT_EQ(info.execution, L"-");
  // The summary file is the data folder followed by the job's SummaryFileName.
  EXPECT_EQ(info.summaryFile, L"C:\\Data\\A.txt");

  // Without a LastReport value, nothing is opened.
  commands_.OpenLastReport();
  EXPECT_TRUE(host_.reports.empty());
  Job(L"A").SetText(jv::LastReport, L"C:\\Data\\logs\\A.srf");
  commands_.OpenLastReport();
  EXPECT_EQ(host_.reports, std::vector<std::wstring>{L"C:\\Data\\logs\\A.srf"});

  commands_.Edit();
  commands_.Copy();
  commands_.New();
  // New opens the editor with no job, unlike Edit and Copy, which use the first selected job.
  EXPECT_EQ(host_.editorOpened, (std::vector<std::wstring>{L"edit:A", L"copy:A", L"new"}));
  EXPECT_EQ(host_.infoHidden, 1);
}

}  // namespace
}  // namespace mv::test

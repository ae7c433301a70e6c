/*
 * Exercises the run screen's progress page and its translation. It covers what a new run fills in,
 * the pause and cancel buttons with their effect on the shared run state and the tray icons, the
 * three power-action labels, and the return to the main page at the end of a run. Every test
 * starts from a progress page the fixture has already shown for one job. It then calls the view's
 * setters or clicks controls, and reads back the panel, the run state and what the host recorded.
 * A numbered text reads as "S" plus its number until a test sets that string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/memory_language_files.h"
#include "tests/support/run_screen_host_win.h"

namespace mv::test {
namespace {

// Fill of a power-action label while its action is chosen; kUnselected is the fill of the other
// labels.
constexpr COLORREF kSelected = RGB(255, 131, 6);
constexpr COLORREF kUnselected = RGB(255, 187, 119);

class ProgressPanelTest : public RunScreenTest {
 protected:
  void SetUp() override {
    RunScreenTest::SetUp();
    if (IsSkipped()) return;
    // Folder 1 is marked down and not up, which the first test reads back from the two check
    // boxes.
    view_.ShowProgressPanel({.jobName = L"Fotos sichern", .folder1 = L"C:\\Daten\\Fotos\\",
                             .folder2 = L"E:\\Sicherung\\Fotos\\", .dirDown = true, .dirUp = false});
  }
  ProgressPanel& Panel() { return view_.Progress(); }
};

TEST_F(ProgressPanelTest, ANewRunFillsThePanelAndShowsItsPage) {
  EXPECT_EQ(Panel().job.Text(), L"Fotos sichern");
  EXPECT_EQ(Panel().folder1.Text(), L"C:\\Daten\\Fotos\\");
  EXPECT_EQ(Panel().folder2.Text(), L"E:\\Sicherung\\Fotos\\");
  EXPECT_TRUE(Panel().down.IsChecked());
  EXPECT_FALSE(Panel().up.IsChecked());
  EXPECT_EQ(Panel().action.Text(), L"S22");
  EXPECT_EQ(Panel().pause.Text(), L"S134");
  EXPECT_FALSE(Panel().pause.IsEnabled());
  EXPECT_TRUE(Panel().cancel.IsEnabled());
  EXPECT_EQ(Panel().total.Position(), 0);
  EXPECT_TRUE(Panel().IsShown());
  EXPECT_FALSE(view_.Preview().IsShown());
  // Exactly one page change is recorded, and it goes to the progress page.
  EXPECT_EQ(host_.pages, (std::vector<RunPage>{RunPage::Progress}));

  // Each setter writes straight through to its control: the item bar, the total bar's range and
  // position, and the two text labels.
  view_.SetItemProgress(3, 10);
  view_.SetTotalProgress(40, 200);
  view_.SetRemainingText(L"1.234 S271");
  view_.SetTransferRateText(L"12,5 MB/s");
  EXPECT_EQ(Panel().actual.Position(), 3);
  EXPECT_EQ(Panel().total.Maximum(), 200);
  EXPECT_EQ(Panel().total.Position(), 40);
  EXPECT_EQ(Panel().remaining.Text(), L"1.234 S271");
  EXPECT_EQ(Panel().transferRate.Text(), L"12,5 MB/s");
}

TEST_F(ProgressPanelTest, LongFoldersAreShortenedToTheirLabels) {
  const std::wstring longFolder =
      L"C:\\Benutzer\\Anna\\Dokumente\\Projekte\\2026\\Kunden\\Nord\\Angebote\\Entw\u00FCrfe\\Fassung A\\";
  view_.ShowProgressPanel({.jobName = L"Lang", .folder1 = longFolder, .folder2 = longFolder});
  const std::wstring shown = Panel().folder1.Text();
  // The folder text is cut in its middle. It keeps the drive root at the start and the last
  // folder, "Fassung A\\" (10 characters), at the end.
  EXPECT_NE(shown, longFolder);
  EXPECT_NE(shown.find(L"..."), std::wstring::npos);
  EXPECT_EQ(shown.substr(0, 3), L"C:\\");
  EXPECT_EQ(shown.substr(shown.size() - 10), L"Fassung A\\");
  // The run's own path texts are fitted to the same label, less a reserve,
  // and keep their suffix whole.
  view_.SetActionPathText(longFolder, 100, L" wird kopiert");
  const std::wstring action = Panel().action.Text();
  EXPECT_NE(action.find(L"..."), std::wstring::npos);
  // Without its 13-character suffix, the path part of the action text is shorter than the folder
  // label's text.
  EXPECT_LT(action.size() - std::wstring(L" wird kopiert").size(), shown.size());
  EXPECT_EQ(action.substr(action.size() - 13), L" wird kopiert");
}

TEST_F(ProgressPanelTest, PauseTogglesThePauseStateCaptionAndTrayImages) {
  // A new run starts with pause disabled, so it is enabled first, as a run would do.
  view_.SetPauseEnabled(true);
  Panel().pause.Click();
  EXPECT_TRUE(state_.PauseSynchronisation);
  EXPECT_EQ(Panel().pause.Text(), L"S135");
  Panel().pause.Click();
  EXPECT_FALSE(state_.PauseSynchronisation);
  EXPECT_EQ(Panel().pause.Text(), L"S134");
  // Each toggle swaps the tray images, first to the paused set and then back.
  EXPECT_EQ(host_.trayIcons, (std::vector<TrayIconSet>{TrayIconSet::Paused, TrayIconSet::Normal}));
}

TEST_F(ProgressPanelTest, CancelStopsTheRunAndItsActionsUntilTheNextRun) {
  view_.SetPauseEnabled(true);
  // Pausing first shows that cancel also ends the pause.
  Panel().pause.Click();
  Panel().cancel.Click();
  EXPECT_TRUE(state_.CancelSynchronisation);
  EXPECT_TRUE(state_.ActionsCancelled);
  EXPECT_FALSE(state_.PauseSynchronisation);
  EXPECT_EQ(Panel().action.Text(), L"S226");
  EXPECT_TRUE(Panel().ActionTextIsRed());
  EXPECT_FALSE(Panel().pause.IsEnabled());
  EXPECT_FALSE(Panel().cancel.IsEnabled());
  // Further action texts of the ending run stay red.
  view_.SetActionText(L"S38");
  EXPECT_TRUE(Panel().ActionTextIsRed());

  // The cancel flag in the run state is cleared before the next run. The red text, the captions
  // and the cancel button come back through ShowProgressPanel.
  state_.CancelSynchronisation = false;
  view_.ShowProgressPanel(RunOf(L"Weiter"));
  EXPECT_FALSE(Panel().ActionTextIsRed());
  EXPECT_EQ(Panel().action.Text(), L"S22");
  EXPECT_EQ(Panel().pause.Text(), L"S134");
  EXPECT_TRUE(Panel().cancel.IsEnabled());
}

TEST_F(ProgressPanelTest, PowerPanelsSelectOneActionOrNoneWithColoursAndHints) {
  struct Step {
    // A pointer to member lets one table name which of the three labels each step clicks.
    ClickLabel ProgressPanel::*panel;
    PowerAction after;
  };
  const Step steps[] = {{&ProgressPanel::shutDown, PowerAction::ShutDown},
                        {&ProgressPanel::restart, PowerAction::Restart},
                        {&ProgressPanel::restart, PowerAction::None},
                        {&ProgressPanel::standby, PowerAction::Standby}};
  for (const Step& step : steps) {
    (Panel().*step.panel).Click();
    EXPECT_EQ(state_.SelectedPowerAction, step.after);
    const std::pair<ClickLabel*, PowerAction> panels[] = {{&Panel().standby, PowerAction::Standby},
                                                          {&Panel().shutDown, PowerAction::ShutDown},
                                                          {&Panel().restart, PowerAction::Restart}};
    for (const auto& [panel, action] : panels) {
      // After each step only the chosen action's label has the selected fill; with None, all three
      // have the other fill.
      EXPECT_EQ(panel->Look().fill, state_.SelectedPowerAction == action ? kSelected : kUnselected) << panel->Text();
    }
  }
  // Each hint puts a fixed prefix before a numbered text. After translation, the same prefix
  // stands before the translated text.
  EXPECT_EQ(Panel().standby.Hint(), L"SB S140");
  EXPECT_EQ(Panel().shutDown.Hint(), L"SD S139");
  EXPECT_EQ(Panel().restart.Hint(), L"RB S138");

  // A batch's start clears the choice; the next run's panel shows that.
  state_.SelectedPowerAction = PowerAction::None;
  view_.ShowProgressPanel(RunOf(L"Weiter"));
  EXPECT_EQ(Panel().standby.Look().fill, kUnselected);
}

TEST_F(ProgressPanelTest, TheEndOfARunRestoresTheTrayAndTheMainPage) {
  // ShowIdle hides the progress page, returns the host to the main page, restores the normal tray
  // icons, stops the tray animation once and resets the tray hint.
  view_.ShowIdle();
  EXPECT_FALSE(Panel().IsShown());
  EXPECT_EQ(host_.pages.back(), RunPage::Main);
  EXPECT_EQ(host_.trayIcons.back(), TrayIconSet::Normal);
  EXPECT_EQ(host_.trayAnimation, std::vector<bool>{false});
  EXPECT_EQ(host_.trayHints.back(), L"Mirrovantica");
}

// Uses the same setup as ProgressPanelTest under a suite name of its own.
class RunScreenTranslation : public ProgressPanelTest {};

TEST_F(RunScreenTranslation, ALanguageReplacesFixedTextsAndComposesTheOthersAgain) {
  MemoryLanguageFiles files;
  // Five entries across four forms. The job label's entry does not replace the run's job name.
  files.files[L"english"] = {
      {L"FormMain|FlatButtonProgressCancel_Caption", L"Cancel"},
      {L"FormMain|LabelProgressJob_Caption", L"not a job"},
      {L"FormMain|FlatButtonPreviewExecute_Caption", L"Execute"},
      {L"FormMain|MenuPreviewCheck_Caption", L"Check"},
      {L"FormRequest|FlatComboBoxRequest_Items[0]", L"Always ask"},
  };
  // Pausing before translation leaves the pause button on the resume caption, string 135.
  view_.SetPauseEnabled(true);
  Panel().pause.Click();
  // Composed texts take their numbered strings when Translate runs, so these strings are set
  // first.
  strings_.Set(135, L"Resume");
  strings_.Set(140, L"Standby");
  strings_.Set(146, L"Create");

  // The result is 4, the entries that took effect; the job label's caption is not among them.
  EXPECT_EQ(view_.Translate(files, L"english"), 4);
  EXPECT_EQ(Panel().cancel.Text(), L"Cancel");
  EXPECT_EQ(Panel().job.Text(), L"Fotos sichern");
  EXPECT_EQ(view_.Preview().execute.Text(), L"Execute");
  EXPECT_EQ(view_.Preview().menu.Find(L"MenuPreviewCheck")->caption, L"Check");
  EXPECT_EQ(view_.Request().remember.ItemText(0), L"Always ask");
  // No preview has run, so the tab caption is recomposed with a count of 0.
  EXPECT_EQ(view_.Preview().tabs.TabText(0), L"Create (0)");
  EXPECT_EQ(Panel().standby.Hint(), L"SB Standby");
  EXPECT_EQ(Panel().pause.Text(), L"Resume");

  // Resuming uses string 134, which is still unset, so the caption reads S134.
  Panel().pause.Click();
  EXPECT_FALSE(state_.PauseSynchronisation);
  EXPECT_EQ(Panel().pause.Text(), L"S134");

  // A caption left in an earlier language does not turn the next click into
  // a resume: the run state decides.
  strings_.Set(134, L"Pause");
  // The caption still shows S134 from before string 134 was set. The click pauses anyway, because
  // the run state is not paused.
  Panel().pause.Click();
  EXPECT_TRUE(state_.PauseSynchronisation);
  EXPECT_EQ(Panel().pause.Text(), L"Resume");
}

}  // namespace
}  // namespace mv::test

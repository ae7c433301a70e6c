// The portable rules of the run's screens: the power-action selection and
// hints, the conflict dialog's texts, and what the preview panel shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/run/power_action_choice.h"
#include "app/run/preview_rows.h"
#include "app/run/request_texts.h"
#include "tests/support/named_strings.h"

namespace mv::test {
namespace {

// A click on the panel already selected returns to None, and a click on any other panel replaces
// the selection, so in each case shown at most one action stays selected.
TEST(PowerActionChoice, AClickSelectsAPanelAloneAndASecondClickDeselectsIt) {
  struct Case {
    PowerAction selected;
    PowerAction clicked;
    PowerAction after;
  };
  const Case cases[] = {
      {PowerAction::None, PowerAction::ShutDown, PowerAction::ShutDown},
      {PowerAction::ShutDown, PowerAction::ShutDown, PowerAction::None},
      {PowerAction::ShutDown, PowerAction::Restart, PowerAction::Restart},
      {PowerAction::Restart, PowerAction::Standby, PowerAction::Standby},
      {PowerAction::Standby, PowerAction::Standby, PowerAction::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PowerActionAfterClick(c.selected, c.clicked), c.after)
        << static_cast<int>(c.selected) << " then " << static_cast<int>(c.clicked);
  }
}

TEST(PowerActionChoice, HintsAreTheCaptionABlankAndTheActionsMessage) {
  const LangStrings strings = NamedStrings();
  // The hint is the panel's caption, one blank, then the action's own string.
  EXPECT_EQ(PowerPanelHint(L"RB", PowerAction::Restart, strings), L"RB S138");
  EXPECT_EQ(PowerPanelHint(L"SD", PowerAction::ShutDown, strings), L"SD S139");
  EXPECT_EQ(PowerPanelHint(L"SB", PowerAction::Standby, strings), L"SB S140");
}

// 1 January 2026 10:30 and 2 January 2026 08:05 as OLE dates.
constexpr double kTime1 = 46023.4375;
// The fraction 0.4375 of a day in kTime1 is 10.5 hours, so 10:30. kTime2 adds 485 minutes (8 h 5
// min) to day 46024.
constexpr double kTime2 = 46024.0 + (8 * 60 + 5) / 1440.0;
constexpr wchar_t kPattern[] = L"dd.MM.yyyy hh:mm";

// Both copies default to found; the one-sided cases pass opposite flags.
ConflictQuestion Question(ConflictKind kind, double date1, double date2, bool found1 = true, bool found2 = true) {
  return {kind, L"C:\\Eins\\Bericht.docx", L"D:\\Zwei\\Bericht.docx", date1, date2, found1, found2};
}

TEST(RequestTexts, QuestionsAboutTwoCopiesShowBothFilesWithTheirTimes) {
  const LangStrings strings = NamedStrings();
  for (ConflictKind kind : {ConflictKind::BothChanged, ConflictKind::NotRecorded, ConflictKind::NeitherChanged,
                            ConflictKind::SameTimeOtherContent}) {
    const RequestTexts texts = RequestTextsFor(Question(kind, kTime1, kTime2), strings, kPattern);
    // SameTimeOtherContent offers one answer fewer because S121 is left out, and AnswerCount must
    // agree with the number of captions.
    const std::vector<std::wstring> radios =
        kind == ConflictKind::SameTimeOtherContent ? std::vector<std::wstring>{L"S119", L"S120", L"S122"}
                                                   : std::vector<std::wstring>{L"S119", L"S120", L"S121", L"S122"};
    EXPECT_EQ(texts.radioCaptions, radios) << static_cast<int>(kind);
    EXPECT_EQ(static_cast<int>(texts.radioCaptions.size()), AnswerCount(kind));
    EXPECT_EQ(texts.upperText, L"C:\\Eins\\Bericht.docx");
    // Each hint is S124, one blank, then the date formatted with kPattern.
    EXPECT_EQ(texts.upperHint, L"S124 01.01.2026 10:30");
    EXPECT_EQ(texts.lowerText, L"D:\\Zwei\\Bericht.docx");
    EXPECT_EQ(texts.lowerHint, L"S124 02.01.2026 08:05");
    EXPECT_TRUE(texts.lowerIsPath);
    EXPECT_EQ(texts.caption1Hint, L"C:\\Eins\\Bericht.docx");
    EXPECT_EQ(texts.caption2Hint, L"D:\\Zwei\\Bericht.docx");
  }
}

TEST(RequestTexts, QuestionsAboutAFileOnOneSideShowTheExistingFileAboveTheMissingText) {
  const LangStrings strings = NamedStrings();
  struct Case {
    ConflictKind kind;
    double date1;
    double date2;
    bool found1;
    const wchar_t* existing;
    const wchar_t* hint;
  };
  // The found flags name the existing file, whatever the dates say: a file
  // without a time stamp has -1, and the missing side may keep a date from
  // the scan.
  const Case cases[] = {
      {ConflictKind::ChangedSinceDeletion, kTime1, -1.0, true, L"C:\\Eins\\Bericht.docx", L"S124 01.01.2026 10:30"},
      {ConflictKind::HalfRecorded, -1.0, kTime2, false, L"D:\\Zwei\\Bericht.docx", L"S124 02.01.2026 08:05"},
      {ConflictKind::ChangedSinceDeletion, kTime1, kTime2, false, L"D:\\Zwei\\Bericht.docx",
       L"S124 02.01.2026 08:05"},
      {ConflictKind::HalfRecorded, kTime1, kTime2, true, L"C:\\Eins\\Bericht.docx", L"S124 01.01.2026 10:30"},
      {ConflictKind::HalfRecorded, -1.0, kTime2, true, L"C:\\Eins\\Bericht.docx", L"S124 29.12.1899 00:00"},
      {ConflictKind::ChangedSinceDeletion, kTime1, -1.0, false, L"D:\\Zwei\\Bericht.docx",
       L"S124 29.12.1899 00:00"},
  };
  for (const Case& c : cases) {
    const RequestTexts texts =
        RequestTextsFor(Question(c.kind, c.date1, c.date2, c.found1, !c.found1), strings, kPattern);
    EXPECT_EQ(texts.radioCaptions, (std::vector<std::wstring>{L"S119", L"S123", L"S122"}));
    EXPECT_EQ(texts.upperText, c.existing);
    // When the existing side's date is -1, the hint still shows it, formatted as the OLE date
    // 29.12.1899 00:00.
    EXPECT_EQ(texts.upperHint, c.hint);
    // The lower slot holds the missing-file text S125 rather than a path, with a dash as hint and
    // no second caption hint.
    EXPECT_EQ(texts.lowerText, L"S125");
    EXPECT_EQ(texts.lowerHint, L"-");
    EXPECT_FALSE(texts.lowerIsPath);
    EXPECT_EQ(texts.caption1Hint, c.existing);
    EXPECT_EQ(texts.caption2Hint, L"");
  }
}

PreviewEntry Entry(const wchar_t* text, bool hasDetail) {
  PreviewEntry entry;
  entry.text = text;
  entry.hasDetail = hasDetail;
  return entry;
}

TEST(PreviewRows, DetailRowsFollowTheirEntriesAndPartnerEachOther) {
  const std::vector<PreviewEntry> entries = {Entry(L"C:\\Ziel\\Neu\\", false), Entry(L"C:\\Ziel\\a.txt", true),
                                             Entry(L"C:\\Ziel\\b.txt", true), Entry(L"C:\\Ziel\\Leer\\", false)};
  const std::vector<PreviewRow> rows = PreviewRowsOf(entries);
  // Each entry gives a row marked false, and an entry with detail gets a second row marked true
  // right after it; the first number is the entry's index.
  EXPECT_EQ(rows, (std::vector<PreviewRow>{{0, false}, {1, false}, {1, true}, {2, false}, {2, true}, {3, false}}));
  // Each entry row and its detail row point to each other. Rows of entries without detail give -1,
  // and so does row 6, which is past the end.
  const int partners[] = {-1, 2, 1, 4, 3, -1};
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    EXPECT_EQ(PartnerRow(rows, row), partners[row]) << row;
  }
  EXPECT_EQ(PartnerRow(rows, 6), -1);
  EXPECT_TRUE(PreviewRowsOf({}).empty());
}

TEST(PreviewRows, ColoursAndTabCaptionsFollowTheList) {
  const LangStrings strings = NamedStrings();
  // Each list has its own text colour. Tab captions put the list's string before the count in
  // parentheses, ungrouped even at 100000.
  EXPECT_EQ(PreviewEntryTextColor(PreviewList::New), (RgbColor{0, 128, 0}));
  EXPECT_EQ(PreviewEntryTextColor(PreviewList::Edit), (RgbColor{0, 135, 227}));
  EXPECT_EQ(PreviewEntryTextColor(PreviewList::Delete), (RgbColor{255, 0, 0}));
  EXPECT_EQ(PreviewTabCaption(PreviewList::New, 12, strings), L"S146 (12)");
  EXPECT_EQ(PreviewTabCaption(PreviewList::Edit, 0, strings), L"S147 (0)");
  EXPECT_EQ(PreviewTabCaption(PreviewList::Delete, 100000, strings), L"S148 (100000)");
}

TEST(PreviewRows, TheFirstTabShownIsTheFirstListWithEntries) {
  PreviewLists none;
  // With no entries anywhere, the New tab is chosen.
  EXPECT_EQ(PreviewTabToShow(none), PreviewList::New);

  PreviewLists onlyDeletions;
  onlyDeletions.AddFileToDelete(L"D:\\Alt\\x.txt", 2, L"detail");
  EXPECT_EQ(PreviewTabToShow(onlyDeletions), PreviewList::Delete);

  PreviewLists editAndDelete = onlyDeletions;
  // A copy with this flag set goes to the Edit list, since Edit now wins over Delete; the folder
  // added below goes to New, which wins over both.
  editAndDelete.AddFileToCopy(L"D:\\b.txt", L"C:\\b.txt", 2, true, L"target", L"source");
  EXPECT_EQ(PreviewTabToShow(editAndDelete), PreviewList::Edit);

  PreviewLists all = editAndDelete;
  all.AddFolderToCreate(L"D:\\Neu\\", L"C:\\Neu\\", 2);
  EXPECT_EQ(PreviewTabToShow(all), PreviewList::New);
}

TEST(PreviewRows, MenuCommandsNeedASelectionAndTheRightSide) {
  struct Case {
    PreviewList list;
    bool selected;
    PreviewMenuEnabling enabling;
  };
  const Case cases[] = {
      {PreviewList::New, true, {.sourceCommands = true, .targetCommands = false, .filterCommands = true}},
      {PreviewList::Edit, true, {.sourceCommands = true, .targetCommands = true, .filterCommands = true}},
      {PreviewList::Delete, true, {.sourceCommands = false, .targetCommands = true, .filterCommands = true}},
      {PreviewList::New, false, {}},
      {PreviewList::Edit, false, {}},
      {PreviewList::Delete, false, {}},
  };
  for (const Case& c : cases) {
    // New enables only source commands, Delete only target commands, Edit both; without a
    // selection every field stays false.
    EXPECT_EQ(PreviewMenuEnablingFor(c.list, c.selected), c.enabling)
        << static_cast<int>(c.list) << " selected " << c.selected;
  }
}

}  // namespace
}  // namespace mv::test

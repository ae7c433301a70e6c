// Texts around the job list: the hover line and its scrolling, group names as
// typed, and exclude entries made from the preview's paths.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/jobs/group_name.h"
#include "app/jobs/job_filters.h"
#include "app/jobs/job_hover_line.h"
#include "app/jobs/job_values.h"
#include "app/jobs/preview_exclusion.h"
#include "common/reg_values.h"
#include "tests/support/memory_registry.h"

namespace mv::test {
namespace {

// Segment 0 is the bold name, 2 and 6 are the folders, and 4 is the direction, with one arrow per
// enabled direction. An outcome adds its icon and the text of id 262, 263 or 264, and a stored
// LastReport appends the text of id 265.
TEST(HoverLine, ShowsNameFoldersDirectionAndTheLastOutcome) {
  MemoryRegistry reg;
  LangStrings strings;
  strings.Set(262, L"Erfolgreich.");
  strings.Set(263, L"Mit Warnungen.");
  strings.Set(264, L"Abgebrochen.");
  strings.Set(265, L"Report da.");
  const JobName job = *JobName::Make(L"Fotos");
  const RegValues values(reg, JobKeyPath(job));
  values.SetText(jv::Dir1, L"C:\\Bilder");
  values.SetText(jv::Dir2, L"E:\\Sicherung\\");
  struct Case {
    bool down, up;
    std::optional<RunOutcome> outcome;
    bool report;
    std::wstring expected;
  };
  const Case cases[] = {
      {true, true, std::nullopt, false, L"Fotos   C:\\Bilder \U0001F808\U0001F80A E:\\Sicherung\\"},
      {true, false, RunOutcome::Success, false, L"Fotos   C:\\Bilder \U0001F80A E:\\Sicherung\\    Erfolgreich."},
      {false, true, RunOutcome::Warnings, true,
       L"Fotos   C:\\Bilder \U0001F808 E:\\Sicherung\\    Mit Warnungen. Report da."},
      {false, false, RunOutcome::Cancelled, true,
       L"Fotos   C:\\Bilder \U0001F808 E:\\Sicherung\\    Abgebrochen. Report da."},
  };
  for (const Case& c : cases) {
    values.SetBool(jv::DirDown, c.down);
    values.SetBool(jv::DirUp, c.up);
    // LastReport is deleted in the cases without a report, because the values carry over from case
    // to case.
    if (c.report) {
      values.SetText(jv::LastReport, L"C:\\r.srf");
    } else {
      values.Delete(jv::LastReport);
    }
    const HoverLine line = ComposeHoverLine(reg, job, c.outcome, strings);
    EXPECT_EQ(PlainText(line), c.expected);
    EXPECT_EQ(line.segments.front(), (HoverSegment{HoverStyle::Bold, L"Fotos"}));
    EXPECT_EQ(line.segments[2], (HoverSegment{HoverStyle::Folder, L"C:\\Bilder"}));
    EXPECT_EQ(line.segments[4].style, HoverStyle::Direction);
    EXPECT_EQ(line.segments[6], (HoverSegment{HoverStyle::Folder, L"E:\\Sicherung\\"}));
    const bool hasIcon = std::any_of(line.segments.begin(), line.segments.end(),
                                     [](const HoverSegment& s) { return s.style == HoverStyle::OutcomeIcon; });
    EXPECT_EQ(hasIcon, c.outcome.has_value());
  }
}

TEST(HoverLine, ScrollsAPixelAtATimeAndPausesAtEitherEnd) {
  HoverScroll scroll;
  // With no width to scroll, Start returns no delay and the scroll does not run.
  EXPECT_EQ(scroll.Start(0), 0);
  EXPECT_FALSE(scroll.Running());
  EXPECT_EQ(scroll.Start(3), HoverScroll::kFirstStepMs);
  std::vector<std::pair<int, int>> steps;  // offset, delay after it
  for (int i = 0; i < 7; ++i) {
    const int delay = scroll.Step();
    steps.push_back({scroll.OffsetPx(), delay});
  }
  // Traced for a width of 3: the offset grows by one pixel per 40 ms step up to 3, pauses 3000 ms,
  // walks back to 0, pauses again, then starts over.
  const std::vector<std::pair<int, int>> expected = {{1, 40}, {2, 40}, {3, 3000}, {2, 40}, {1, 40}, {0, 3000}, {1, 40}};
  EXPECT_EQ(steps, expected);
  scroll.Stop();
  // Stop resets the offset, and a stopped scroll's Step returns 0.
  EXPECT_EQ(scroll.OffsetPx(), 0);
  EXPECT_EQ(scroll.Step(), 0);
}

TEST(GroupName, ATypedForbiddenCharacterGoesEverywhereAndTheCaretStays) {
  struct Case {
    std::wstring text;
    std::size_t caret;
    std::optional<TypedGroupName> expected;
  };
  // Only the character just before the caret is checked. If it is forbidden, every copy of it goes
  // and the caret moves back by the copies removed before it: "a*b*c" at 5 becomes "abc" at 3,
  // while in "a#b%c" only "%" goes.
  const Case cases[] = {
      {L"Privat", 6, std::nullopt},
      {L"Pri/vat", 4, TypedGroupName{L"Privat", 3}},
      {L"a*b*c", 5, TypedGroupName{L"abc", 3}},
      // Only the last forbidden character goes; another one stays for the next change.
      {L"a#b%c", 4, TypedGroupName{L"a#bc", 3}},
      {L"x\\", 2, TypedGroupName{L"x", 1}},
  };
  for (const Case& c : cases) {
    const auto result = RejectForbiddenGroupChar(c.text, c.caret);
    ASSERT_EQ(result.has_value(), c.expected.has_value());
    if (result) {
      EXPECT_EQ(result->text, c.expected->text);
      EXPECT_EQ(result->caret, c.expected->caret);
    }
  }
  // These characters are dropped wherever they stand, while "<", "|" and non-ASCII letters are
  // kept.
  EXPECT_EQ(WithoutForbiddenGroupChars(L"\"A#%&'*/:?\\{}~B"), L"AB");
  EXPECT_EQ(WithoutForbiddenGroupChars(L"<Büro|2>"), L"<Büro|2>");
}

// Paths match a job folder regardless of case, and each entry starts with "\" after the folder. A
// Folder entry ends in "*.*" and a FolderTree entry in "*".
TEST(PreviewExclusion, EntriesAreRelativeToTheFolderThatHoldsThePath) {
  const std::wstring one = L"C:\\Daten\\";
  const std::wstring two = L"\\\\nas\\Backup\\";
  struct Case {
    PreviewExclusion kind;
    std::vector<std::wstring> paths;
    std::vector<std::wstring> expected;
  };
  const Case cases[] = {
      {PreviewExclusion::File, {L"C:\\Daten\\a\\b.txt", L"\\\\NAS\\backup\\c.doc"}, {L"\\a\\b.txt", L"\\c.doc"}},
      {PreviewExclusion::Folder, {L"c:\\daten\\a\\b.txt", L"C:\\Daten\\x\\y\\"}, {L"\\a\\*.*", L"\\x\\y\\*.*"}},
      {PreviewExclusion::FolderTree, {L"C:\\Daten\\a\\b.txt", L"C:\\Daten\\x\\"}, {L"\\a\\*", L"\\x\\*"}},
      // A folder among the paths ends a file exclusion there.
      {PreviewExclusion::File, {L"C:\\Daten\\x\\", L"C:\\Daten\\a.txt"}, {}},
      {PreviewExclusion::File, {L"C:\\Daten\\a.txt", L"C:\\Daten\\x\\", L"C:\\Daten\\b.txt"}, {L"\\a.txt"}},
      // A path in neither folder contributes nothing.
      {PreviewExclusion::Folder, {L"D:\\Fremd\\a.txt", L"C:\\Daten\\b.txt"}, {L"\\*.*"}},
  };
  // In a File exclusion, a folder among the paths stops the list there, keeping only the entries
  // before it; a path outside both folders adds nothing.
  for (const Case& c : cases) EXPECT_EQ(PreviewExcludeEntries(c.kind, c.paths, one, two), c.expected);
  // An empty folder setting is found nowhere.
  EXPECT_EQ(PathRelativeToJobFolder(L"C:\\x.txt", L"", L""), L"");
}

TEST(PreviewExclusion, WritesTheEntriesIntoTheExcludeListOfTheJob) {
  MemoryRegistry reg;
  const JobName job = *JobName::Make(L"Fotos");
  const RegValues values(reg, JobKeyPath(job));
  // Dir1 is stored without a trailing "\", yet a path under it still matches.
  values.SetText(jv::Dir1, L"C:\\Daten");
  values.SetText(jv::Dir2, L"E:\\Kopie");
  AddFilterEntries(reg, job, FilterList::Exclude, {L"*.tmp"});
  // The return value counts the entries added. New entries go after the existing "*.tmp", and the
  // include list key is never created.
  EXPECT_EQ(ExcludeFromPreview(reg, job, PreviewExclusion::FolderTree, {L"E:\\Kopie\\Alt\\x.bmp"}), 1);
  EXPECT_EQ(ExcludeFromPreview(reg, job, PreviewExclusion::File, {L"C:\\Daten\\y.txt"}), 1);
  EXPECT_EQ(ReadFilterList(reg, job, FilterList::Exclude),
            (std::vector<std::wstring>{L"*.tmp", L"\\Alt\\*", L"\\y.txt"}));
  EXPECT_FALSE(reg.KeyExists(FilterKeyPath(job, FilterList::Include)));

  // A job deleted while its preview was shown has no folders to exclude from.
  const JobName gone = *JobName::Make(L"Weg");
  // For a job whose key is gone, nothing is written and no key appears.
  EXPECT_EQ(ExcludeFromPreview(reg, gone, PreviewExclusion::File, {L"C:\\Daten\\y.txt"}), 0);
  EXPECT_FALSE(reg.KeyExists(JobKeyPath(gone)));
}

}  // namespace
}  // namespace mv::test

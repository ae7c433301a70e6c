// The rules of the job editor's fields: the typing rule of the job name (and
// how it differs from the group name's), the hotkey's text form and the
// deletion boxes.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/jobs/deletion_boxes.h"
#include "app/jobs/group_name.h"
#include "app/jobs/hotkey_text.h"
#include "app/jobs/job_name.h"

namespace mv::test {
namespace {

TEST(JobNameTyping, TheLastForbiddenCharacterGoesEverywhereAndTheCaretStays) {
  struct Case {
    std::wstring text;
    std::size_t caret;
    std::optional<TypedName> expected;
  };
  const Case cases[] = {
      {L"Backup", 6, std::nullopt},
      // A colon typed between two letters.
      {L"Ba:ckup", 3, TypedName{L"Backup", 2}},
      // Characters a group name may hold are still refused in a job name.
      {L"a<b", 2, TypedName{L"ab", 1}},
      {L"a|b>", 4, TypedName{L"a|b", 3}},
      // Every occurrence goes, those before the caret move it.
      {L"a~b~c~", 4, TypedName{L"abc", 2}},
      // Only the last forbidden character goes; the other stays for the next change.
      {L"x?y#z", 5, TypedName{L"x?yz", 4}},
      // A caret beyond the text counts as its end.
      {L"ab\"", 9, TypedName{L"ab", 2}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RejectForbiddenJobNameChar(c.text, c.caret), c.expected) << c.text;
  }
  for (wchar_t forbidden : kForbiddenJobNameChars) {
    const std::wstring text = std::wstring(L"a") + forbidden + L"b";
    EXPECT_EQ(RejectForbiddenJobNameChar(text, 2), (TypedName{L"ab", 1})) << text;
  }
  // The group rule is the same code with fewer characters.
  EXPECT_EQ(RejectForbiddenGroupChar(L"a<b", 2), std::nullopt);
  EXPECT_EQ(RejectForbiddenGroupChar(L"Ba:ckup", 3), (TypedName{L"Backup", 2}));
}

TEST(HotkeyText, CombinationsAndTheirTextFormsConvertBothWays) {
  struct Case {
    HotkeyCombination combination;
    std::wstring text;
  };
  const Case cases[] = {
      {{.virtualKey = 'A', .alt = true}, L"Alt+A"},
      {{.virtualKey = 0x74, .shift = true, .ctrl = true, .alt = true}, L"Umsch+Strg+Alt+F5"},
      {{.virtualKey = 0x70}, L"F1"},
      {{.virtualKey = 0x87, .ctrl = true}, L"Strg+F24"},
      {{.virtualKey = '7', .shift = true}, L"Umsch+7"},
      {{.virtualKey = 0x21, .ctrl = true}, L"Strg+Bild auf"},
      {{.virtualKey = 0x2E, .ctrl = true, .alt = true}, L"Strg+Alt+Entf"},
      {{.virtualKey = 0x08, .shift = true}, L"Umsch+R\u00FCck"},
      {{.virtualKey = 0x6B, .alt = true}, L"Alt+Num +"},
      {{.virtualKey = 0x60}, L"Num 0"},
      {{.virtualKey = 0x20, .ctrl = true}, L"Strg+Leer"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HotkeyText(c.combination), c.text);
    EXPECT_EQ(ParseHotkeyText(c.text), c.combination) << c.text;
  }
}

TEST(HotkeyText, ReadingToleratesCaseAndOrderAndRefusesUnknownKeys) {
  struct Case {
    std::wstring text;
    std::optional<HotkeyCombination> expected;
  };
  const Case cases[] = {
      {L"alt+a", HotkeyCombination{.virtualKey = 'A', .alt = true}},
      {L"Alt+Strg+X", HotkeyCombination{.virtualKey = 'X', .ctrl = true, .alt = true}},
      {L"STRG+UMSCH+pos1", HotkeyCombination{.virtualKey = 0x24, .shift = true, .ctrl = true}},
      {L"", std::nullopt},
      {L"Alt+", std::nullopt},
      {L"Strg+F25", std::nullopt},
      {L"Alt+AB", std::nullopt},
      {L"Ctrl+A", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseHotkeyText(c.text), c.expected) << c.text;
  // No key, or a key whose character depends on the keyboard layout, has no text.
  EXPECT_EQ(HotkeyText({.virtualKey = 0, .alt = true}), L"");
  EXPECT_EQ(HotkeyText({.virtualKey = 0xBA, .ctrl = true}), L"");
}

TEST(DeletionBoxes, TwoWayNewerOnlyLocksThemElseRecycleFollowsDeletion) {
  using B = DeletionBoxes;
  struct Case {
    bool both;
    bool newer;
    B before;
    B after;
  };
  const B ticked{.deleteEnabled = true, .deleteTicked = true, .recycleEnabled = true, .recycleTicked = true};
  const B deleteOnly{.deleteEnabled = true, .deleteTicked = true, .recycleEnabled = true, .recycleTicked = false};
  const B locked{.deleteEnabled = false, .deleteTicked = false, .recycleEnabled = false, .recycleTicked = false};
  const B unticked{.deleteEnabled = true, .deleteTicked = false, .recycleEnabled = false, .recycleTicked = false};
  // The recycle box was ticked while deletion was not (a stored job may say so).
  const B recycleAlone{.deleteEnabled = true, .deleteTicked = false, .recycleEnabled = false, .recycleTicked = true};
  const Case cases[] = {
      {true, true, ticked, locked},
      {true, true, unticked, locked},
      {true, false, ticked, ticked},
      {false, true, ticked, ticked},
      {false, false, deleteOnly, deleteOnly},
      // Leaving the locked state enables deletion, unticked.
      {true, false, locked, unticked},
      {false, false, recycleAlone, unticked},
      // Deletion ticked on an enabled box: the recycle box becomes available.
      {false, false, {.deleteEnabled = true, .deleteTicked = true}, deleteOnly},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ApplyDeletionRule(c.both, c.newer, c.before), c.after) << c.both << c.newer;
  }
}

}  // namespace
}  // namespace mv::test

/*
 * Checks how WindowTextKey builds the key of a control's text from the control name, a property
 * and an optional index. It also checks how ApplyWindowTexts looks each key up in one window's
 * section of a language file, passes any found value to that text's setter and returns how many
 * texts it replaced. Keys found only under another window's section, or in a language with no
 * file, leave the text unchanged.
 */
#include <gtest/gtest.h>

#include <map>

#include "common/window_texts.h"
#include "tests/support/memory_language_files.h"

namespace mv::test {
namespace {

TEST(WindowTextKeys, NamesPropertiesAndIndexes) {
  EXPECT_EQ(WindowTextKey(L"ButtonStart", kCaptionProperty), L"ButtonStart_Caption");
  EXPECT_EQ(WindowTextKey(L"ButtonStart", kHintProperty), L"ButtonStart_Hint");
  EXPECT_EQ(WindowTextKey(L"ComboPriority", kItemsProperty, 2), L"ComboPriority_Items[2]");
  EXPECT_EQ(WindowTextKey(L"PageControl", kTabsProperty, 0), L"PageControl_Tabs[0]");
  EXPECT_EQ(WindowTextKey(L"ListViewJobs", kColumnCaptionProperty, 12), L"ListViewJobs_ColumnCaption[12]");
}

class ApplyingWindowTexts : public ::testing::Test {
 protected:
  // Keys are stored as "Window|Key"; values wrapped in "<...>" lose the angle brackets but keep
  // the blanks inside.
  void SetUp() override {
    files_.files[L"english"] = {
        {L"FormMain|ButtonStart_Caption", L"Start"},
        {L"FormMain|ButtonStart_Hint", L"<Starts the job >"},
        {L"FormMain|ComboPriority_Items[1]", L"Normal"},
        {L"FormMain|LabelEmpty_Caption", L"<>"},
        {L"FormOther|ButtonStop_Caption", L"Stop"},
    };
  }
  // Seeds every key with "built-in" so an untouched text can be told from a replaced one. Each
  // setter writes into shown_ under its own copied name and holds this, so the returned texts must
  // not outlive the fixture.
  std::vector<WindowText> TextsFor(std::initializer_list<const wchar_t*> keys) {
    std::vector<WindowText> texts;
    for (const wchar_t* key : keys) {
      shown_[key] = L"built-in";
      texts.push_back({key, [this, name = std::wstring(key)](const std::wstring& v) { shown_[name] = v; }});
    }
    return texts;
  }

  MemoryLanguageFiles files_;
  std::map<std::wstring, std::wstring> shown_;
};

TEST_F(ApplyingWindowTexts, FoundKeysReplaceTextsAndMissingKeysKeepThem) {
  const auto texts = TextsFor({L"ButtonStart_Caption", L"ButtonStart_Hint", L"ComboPriority_Items[0]",
                               L"ComboPriority_Items[1]", L"ButtonStop_Caption"});
  // Three of the five keys are found: Items[0] has no entry, and ButtonStop_Caption exists only
  // under FormOther.
  EXPECT_EQ(ApplyWindowTexts(files_, L"english", L"FormMain", texts), 3);
  EXPECT_EQ(shown_[L"ButtonStart_Caption"], L"Start");
  EXPECT_EQ(shown_[L"ButtonStart_Hint"], L"Starts the job ");  // the "<...>" rule keeps the blank
  EXPECT_EQ(shown_[L"ComboPriority_Items[0]"], L"built-in");
  EXPECT_EQ(shown_[L"ComboPriority_Items[1]"], L"Normal");
  EXPECT_EQ(shown_[L"ButtonStop_Caption"], L"built-in");  // only in another window's section
}

TEST_F(ApplyingWindowTexts, AnEnclosedEmptyValueEmptiesTheText) {
  const auto texts = TextsFor({L"LabelEmpty_Caption"});
  EXPECT_EQ(ApplyWindowTexts(files_, L"english", L"FormMain", texts), 1);
  EXPECT_EQ(shown_[L"LabelEmpty_Caption"], L"");
}

TEST_F(ApplyingWindowTexts, AMissingLanguageFileChangesNothing) {
  const auto texts = TextsFor({L"ButtonStart_Caption"});
  EXPECT_EQ(ApplyWindowTexts(files_, L"klingon", L"FormMain", texts), 0);
  EXPECT_EQ(shown_[L"ButtonStart_Caption"], L"built-in");
}

}  // namespace
}  // namespace mv::test

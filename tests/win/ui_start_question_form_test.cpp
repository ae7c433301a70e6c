/*
 * Tests the dialog that asks whether a synchronisation should run now, later by a chosen number of
 * minutes, or be skipped, in its two forms FormConfirm and FormRecover. Each test calls AskWhile,
 * which sets a 50 ms thread timer and then shows the dialog modally. The timer's callback reads
 * the shown label and runs the test's user actions inside the modal loop, and the reply comes back
 * once the dialog ends. The fixture owns a visible owner window and a FormConfirm created on it.
 * The globals carry the form and the actions to the callback, which gets no context of its own.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "app/automation/ui/start_question_form.h"
#include "tests/support/memory_language_files.h"
#include "tests/support/ui_test_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

// What the user does while the dialog is shown; runs from a timer inside the
// dialog's modal loop. The first label is read then, since Ask sets it.
std::function<void(StartQuestionForm&)> g_user;
StartQuestionForm* g_form = nullptr;
std::wstring g_shownLabel;

void CALLBACK ActOnShownDialog(HWND, UINT, UINT_PTR timer, DWORD) {
  // Stops the repeating thread timer so the user's actions run only once.
  KillTimer(nullptr, timer);
  if (!g_form || !IsWindowVisible(g_form->Handle())) return;
  g_shownLabel = g_form->labelJob.Text();
  g_user(*g_form);
}

// BM_CLICK changes a radio button or check box as a mouse click would.
void Click(const Control& control) { SendMessageW(control.Handle(), BM_CLICK, 0, 0); }

class StartQuestionFormTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (IsSkipped()) return;
    // A small visible popup acts as the dialog's owner, so its enabled state can be checked after
    // the modal loop.
    owner_ = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr, nullptr,
                             nullptr);
    // The dialog is created on the owner here. The last test shows that ShowModal can also create
    // it by itself.
    ASSERT_TRUE(confirm_.Create(owner_));
  }
  void TearDown() override {
    if (owner_) DestroyWindow(owner_);
  }

  // The timer is set before ShowModal, which returns only when the dialog ends. The globals are
  // cleared afterwards so no later callback finds a form.
  std::optional<ConfirmReply> AskWhile(StartQuestionForm& form, std::function<void(StartQuestionForm&)> user) {
    g_form = &form;
    g_user = std::move(user);
    g_shownLabel.clear();
    SetTimer(nullptr, 0, 50, &ActOnShownDialog);
    std::optional<ConfirmReply> reply = form.Dialog().ShowModal(L"Auftrag 'Fotos' ist dran.");
    g_form = nullptr;
    MSG quit;
    // A quit posted by a test would end the next modal loop at once, so any WM_QUIT left in the
    // queue is removed.
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    return reply;
  }

  HWND owner_ = nullptr;
  FormConfirm confirm_;
};

TEST_F(StartQuestionFormTest, OkAnswersWithTheChosenOptionAndListEntry) {
  struct Case {
    const char* what;
    std::function<void(StartQuestionForm&)> choose;
    StartAnswer expected;
  };
  // List entries map to minutes: entry 0 (the preset) gives 5, entry 2 gives 30, entry 3 gives 60
  // and entry 4 gives 120. RunNow and Skip carry 0.
  const Case cases[] = {
      {"preset", [](StartQuestionForm&) {}, {StartChoice::RunNow, 0}},
      {"later, preset list", [](StartQuestionForm& f) { Click(f.radioLater); }, {StartChoice::Later, 5}},
      {"later by 60", [](StartQuestionForm& f) { Click(f.radioLater); f.comboLater.Select(3); },
       {StartChoice::Later, 60}},
      {"later by 120", [](StartQuestionForm& f) { Click(f.radioLater); f.comboLater.Select(4); },
       {StartChoice::Later, 120}},
      {"skip", [](StartQuestionForm& f) { Click(f.radioSkip); }, {StartChoice::Skip, 0}},
      // A list entry alone does not choose "later".
      {"list only", [](StartQuestionForm& f) { f.comboLater.Select(2); }, {StartChoice::RunNow, 0}},
  };
  for (const Case& c : cases) {
    const std::optional<ConfirmReply> reply = AskWhile(confirm_, [&](StartQuestionForm& f) {
      c.choose(f);
      f.buttonOk.Click();
    });
    ASSERT_TRUE(reply) << c.what;
    EXPECT_EQ(reply->answer, c.expected) << c.what;
    // The don't-ask-again box is never ticked in these cases.
    EXPECT_FALSE(reply->dontAskAgain) << c.what;
  }
}

TEST_F(StartQuestionFormTest, ShowsTopmostWithTheLabelAndResetsTheChoiceButKeepsTheBox) {
  const std::optional<ConfirmReply> reply = AskWhile(confirm_, [](StartQuestionForm& f) {
    Click(f.radioLater);
    f.comboLater.Select(2);
    Click(f.checkNoShow);
    f.buttonOk.Click();
  });
  ASSERT_TRUE(reply);
  // List entry 2 gives 30 minutes.
  EXPECT_EQ(reply->answer, (StartAnswer{StartChoice::Later, 30}));
  EXPECT_TRUE(reply->dontAskAgain);
  EXPECT_EQ(g_shownLabel, L"Auftrag 'Fotos' ist dran.");
  // Wine 8 keeps HWND_TOPMOST for a window shown without activation only
  // some of the time, so the topmost position is checked on Windows alone.
  if (!RunningUnderWine()) {
    EXPECT_NE(GetWindowLongPtrW(confirm_.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  }
  EXPECT_FALSE(IsWindowVisible(confirm_.Handle()));
  EXPECT_TRUE(IsWindowEnabled(owner_));

  // After OK, the choice is reset to "now" and the first list entry, while the box keeps its tick.
  EXPECT_TRUE(confirm_.radioNow.IsChecked());
  EXPECT_FALSE(confirm_.radioLater.IsChecked());
  EXPECT_EQ(confirm_.comboLater.SelectedIndex(), 0);
  EXPECT_TRUE(confirm_.checkNoShow.IsChecked());

  // The next question starts from "now" with the box still ticked.
  const std::optional<ConfirmReply> next = AskWhile(confirm_, [](StartQuestionForm& f) { f.buttonOk.Click(); });
  ASSERT_TRUE(next);
  EXPECT_EQ(next->answer, (StartAnswer{StartChoice::RunNow, 0}));
  EXPECT_TRUE(next->dontAskAgain);
}

TEST_F(StartQuestionFormTest, LeftWithoutOkTheStartIsSkippedAndTheBoxCountsAsUnticked) {
  struct Case {
    const char* what;
    std::function<void(StartQuestionForm&)> leave;
  };
  const Case cases[] = {
      {"closed", [](StartQuestionForm& f) { SendMessageW(f.Handle(), WM_CLOSE, 0, 0); }},
      {"program quits", [](StartQuestionForm&) { PostQuitMessage(0); }},
  };
  for (const Case& c : cases) {
    const std::optional<ConfirmReply> reply = AskWhile(confirm_, [&](StartQuestionForm& f) {
      // The box is ticked before leaving, so the false checked below shows that leaving discards
      // it.
      f.checkNoShow.SetChecked(true);
      c.leave(f);
    });
    ASSERT_TRUE(reply) << c.what;
    // Leaving without OK still yields a reply: Skip, with no minutes.
    EXPECT_EQ(reply->answer, (StartAnswer{StartChoice::Skip, 0})) << c.what;
    EXPECT_FALSE(reply->dontAskAgain) << c.what;
    EXPECT_FALSE(IsWindowVisible(confirm_.Handle())) << c.what;
  }
}

// Escape must not answer for the user: the dialog stays until "OK".
TEST_F(StartQuestionFormTest, EscapeLeavesTheDialogOpen) {
  bool stillShown = false;
  const std::optional<ConfirmReply> reply = AskWhile(confirm_, [&](StartQuestionForm& f) {
    Click(f.radioSkip);
    // A dialog receives Escape as WM_COMMAND with IDCANCEL, so that command is sent directly here.
    SendMessageW(f.Handle(), WM_COMMAND, IDCANCEL, 0);
    stillShown = IsWindowVisible(f.Handle()) != FALSE;
    f.buttonOk.Click();
  });
  EXPECT_TRUE(stillShown);
  ASSERT_TRUE(reply);
  // The answer picked before Escape still counts when OK follows.
  EXPECT_EQ(reply->answer, (StartAnswer{StartChoice::Skip, 0}));
}

TEST_F(StartQuestionFormTest, EachDialogHasItsOwnSectionAndTexts) {
  FormRecover recover;
  ASSERT_TRUE(recover.Create(owner_));
  EXPECT_EQ(confirm_.labelQuestion.Text(), L"Soll die Synchronisation jetzt durchgef\u00FChrt werden?");
  // Each dialog reads its question text from its own section.
  EXPECT_EQ(recover.labelQuestion.Text(), L"Soll die Synchronisation jetzt nachgeholt werden?");
  EXPECT_EQ(recover.comboLater.ItemText(4), L"In 120 Minuten");

  MemoryLanguageFiles files;
  files.files[L"english"] = {{L"FormRecover|LabelQuestion_Caption", L"Catch up now?"},
                             {L"FormRecover|ComboLater_Items[1]", L"In 15 minutes"},
                             {L"FormConfirm|LabelQuestion_Caption", L"Run now?"}};
  // Only the FormRecover entries apply. The FormConfirm entry in the same language file leaves
  // confirm_ untouched, since only recover is translated.
  recover.Translate(files, L"english");
  EXPECT_EQ(recover.labelQuestion.Text(), L"Catch up now?");
  EXPECT_EQ(recover.comboLater.ItemText(1), L"In 15 minutes");
  EXPECT_EQ(confirm_.labelQuestion.Text(), L"Soll die Synchronisation jetzt durchgef\u00FChrt werden?");

  // Without an owner given beforehand, asking creates the dialog itself.
  FormRecover fresh;
  // fresh is never given an owner, so ShowModal creates it, and OK without changes answers RunNow.
  const std::optional<ConfirmReply> reply = AskWhile(fresh, [](StartQuestionForm& f) { f.buttonOk.Click(); });
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->answer, (StartAnswer{StartChoice::RunNow, 0}));
}

}  // namespace
}  // namespace mv::test

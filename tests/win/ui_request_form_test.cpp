/*
 * Checks the run screen's conflict question. It covers which answers and file texts each conflict
 * kind shows, what reply the form gives, how the modal AskConflict behaves when the question is
 * answered, closed or ended by a quit, and how the path labels open folders. The Question helper
 * builds one question for a fixed pair of files, where a date of -1.0 marks a file that does not
 * exist. Timer callbacks act as the user inside AskConflict's modal loop. A timer procedure gets
 * no context, so they reach the form through the global g_answering.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/run_screen_host_win.h"

namespace mv::test {
namespace {

// Dates are whole days plus a fraction of a day. kTime2's fraction is (8 × 60 + 5) / 1440, that is
// 485 of a day's 1440 minutes.
constexpr double kTime1 = 46023.4375;                      // 01.01.2026 10:30
constexpr double kTime2 = 46024.0 + (8 * 60 + 5) / 1440.0;  // 02.01.2026 08:05

ConflictQuestion Question(ConflictKind kind, double date1, double date2) {
  // The two has-date flags follow from the dates, so -1.0 alone marks a missing file.
  return {kind, L"C:\\Eins\\Bericht.docx", L"D:\\Zwei\\Bericht.docx", date1, date2, date1 != -1.0, date2 != -1.0};
}

class RequestFormTest : public RunScreenTest {
 protected:
  void SetUp() override {
    RunScreenTest::SetUp();
    if (IsSkipped()) return;
    // A fixed pattern makes the date hints the same whatever the system locale.
    Form().dateTimePattern = L"dd.MM.yyyy hh:mm";
    // Folder openings are recorded in opened_ instead of carried out.
    Form().openFolder = [this](const std::wstring& folder) { opened_.push_back(folder); };
  }
  RequestForm& Form() { return view_.Request(); }
  // Returns all four answer buttons in order, shown or not, so a test can check which ones are
  // hidden.
  std::vector<RadioButton*> Radios() { return {&Form().radio1, &Form().radio2, &Form().radio3, &Form().radio4}; }

  std::vector<std::wstring> opened_;
};

TEST_F(RequestFormTest, EachQuestionKindShowsItsAnswersAndFiles) {
  struct Case {
    ConflictKind kind;
    double date1;
    double date2;
    std::vector<std::wstring> radios;
    const wchar_t* upper;
    const wchar_t* upperHint;
    const wchar_t* lower;
    const wchar_t* lowerHint;
    const wchar_t* caption2Hint;
  };
  // Kinds with both files show the paths top and bottom, each with a date hint, and
  // SameTimeOtherContent drops the third answer. When one file is missing, the existing file moves
  // to the upper label and the lower label shows S125 with "-" as its hint. The second caption
  // then has no hint, and S123 takes the place of S120 and S121.
  const Case cases[] = {
      {ConflictKind::BothChanged, kTime1, kTime2, {L"S119", L"S120", L"S121", L"S122"}, L"C:\\Eins\\Bericht.docx",
       L"S124 01.01.2026 10:30", L"D:\\Zwei\\Bericht.docx", L"S124 02.01.2026 08:05", L"D:\\Zwei\\Bericht.docx"},
      {ConflictKind::NotRecorded, kTime1, kTime2, {L"S119", L"S120", L"S121", L"S122"}, L"C:\\Eins\\Bericht.docx",
       L"S124 01.01.2026 10:30", L"D:\\Zwei\\Bericht.docx", L"S124 02.01.2026 08:05", L"D:\\Zwei\\Bericht.docx"},
      {ConflictKind::SameTimeOtherContent, kTime1, kTime1, {L"S119", L"S120", L"S122"}, L"C:\\Eins\\Bericht.docx",
       L"S124 01.01.2026 10:30", L"D:\\Zwei\\Bericht.docx", L"S124 01.01.2026 10:30", L"D:\\Zwei\\Bericht.docx"},
      {ConflictKind::ChangedSinceDeletion, -1.0, kTime2, {L"S119", L"S123", L"S122"}, L"D:\\Zwei\\Bericht.docx",
       L"S124 02.01.2026 08:05", L"S125", L"-", L""},
      {ConflictKind::HalfRecorded, kTime1, -1.0, {L"S119", L"S123", L"S122"}, L"C:\\Eins\\Bericht.docx",
       L"S124 01.01.2026 10:30", L"S125", L"-", L""},
  };
  for (const Case& c : cases) {
    Form().Fill(Question(c.kind, c.date1, c.date2));
    const std::vector<RadioButton*> radios = Radios();
    for (std::size_t i = 0; i < radios.size(); ++i) {
      const bool shown = i < c.radios.size();
      // Unused answer buttons are hidden by style, not removed.
      EXPECT_EQ(HasVisibleStyle(radios[i]->Handle()), shown) << static_cast<int>(c.kind) << " radio " << i;
      if (shown) {
        EXPECT_EQ(radios[i]->Text(), c.radios[i]);
      }
    }
    EXPECT_EQ(Form().path1.Text(), c.upper);
    EXPECT_EQ(Form().path1.Hint(), c.upperHint);
    EXPECT_EQ(Form().path2.Text(), c.lower);
    EXPECT_EQ(Form().path2.Hint(), c.lowerHint);
    // The first caption's hint always repeats the upper label's text, whichever file that is.
    EXPECT_EQ(Form().caption1.Hint(), c.upper);
    EXPECT_EQ(Form().caption2.Hint(), c.caption2Hint);
  }
}

TEST_F(RequestFormTest, TheCheckedAnswerAndTheListsChoiceComeBack) {
  Form().Fill(Question(ConflictKind::BothChanged, kTime1, kTime2));
  // Answers count from 1, and a freshly filled question starts on the first answer with nothing
  // remembered.
  EXPECT_EQ(Form().Reply().answer, 1);
  EXPECT_EQ(Form().Reply().remember, RememberAnswer::No);
  EXPECT_EQ(Form().remember.ItemText(2), L"Auswahl f\u00FCr alle Durchf\u00FChrungen dieses Auftrags merken");

  // BM_CLICK checks radio4 as a click would and unchecks the other buttons in the group.
  SendMessageW(Form().radio4.Handle(), BM_CLICK, 0, 0);
  Form().remember.Select(2);
  ConflictReply reply = Form().Reply();
  EXPECT_EQ(reply.answer, 4);
  // List entry 2 gives ForAllRuns; the modal tests below show entry 1 giving ForThisRun.
  EXPECT_EQ(reply.remember, RememberAnswer::ForAllRuns);

  // The next question starts again at the first answer and "Immer nachfragen".
  Form().Fill(Question(ConflictKind::SameTimeOtherContent, kTime1, kTime1));
  reply = Form().Reply();
  EXPECT_EQ(reply.answer, 1);
  EXPECT_EQ(reply.remember, RememberAnswer::No);
  EXPECT_FALSE(Form().radio4.IsChecked());
}

// Answers a shown question as a user would: the second radio button,
// "remember for this run", then "OK".
RequestForm* g_answering = nullptr;
void CALLBACK AnswerShownQuestion(HWND, UINT, UINT_PTR timer, DWORD) {
  // A thread timer repeats until it is killed, so it is stopped at once and the user's actions run
  // only once.
  KillTimer(nullptr, timer);
  if (!g_answering || !IsWindowVisible(g_answering->Handle())) return;
  // Radio 2 and list entry 1 give answer 2, remembered for this run. OK then ends AskConflict's
  // modal loop.
  SendMessageW(g_answering->radio2.Handle(), BM_CLICK, 0, 0);
  g_answering->remember.Select(1);
  g_answering->ok.Click();
}

TEST_F(RequestFormTest, AskShowsTheDialogTopmostAndWaitsForOk) {
  // The main window is shown first so it can be checked as enabled once the dialog is gone.
  window_.Show();
  g_answering = &Form();
  // AskConflict does not return until the dialog ends, so the timer has to be set beforehand.
  SetTimer(nullptr, 0, 50, AnswerShownQuestion);
  const ConflictReply reply = view_.AskConflict(Question(ConflictKind::NotRecorded, kTime1, kTime2));
  g_answering = nullptr;
  EXPECT_EQ(reply.answer, 2);
  EXPECT_EQ(reply.remember, RememberAnswer::ForThisRun);
  EXPECT_FALSE(IsWindowVisible(Form().Handle()));
  EXPECT_TRUE(IsWindowEnabled(window_.Handle()));
  // The dialog is kept above other windows.
  EXPECT_NE(GetWindowLongPtrW(Form().Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  RECT client{};
  GetClientRect(Form().Handle(), &client);
  // The client area is 450 by 420, scaled by ScaleForDpi for the form's DPI.
  EXPECT_EQ(client.right, ScaleForDpi(450, Form().Dpi()));
  EXPECT_EQ(client.bottom, ScaleForDpi(420, Form().Dpi()));
}

// Picks an answer that would overwrite and remember it for all runs, then
// leaves the question without "OK": by closing its window, or by the
// program's quit.
void CALLBACK CloseShownQuestion(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  if (!g_answering || !IsWindowVisible(g_answering->Handle())) return;
  SendMessageW(g_answering->radio1.Handle(), BM_CLICK, 0, 0);
  g_answering->remember.Select(2);
  // WM_CLOSE leaves the question the same way the window's close button would.
  SendMessageW(g_answering->Handle(), WM_CLOSE, 0, 0);
}
void CALLBACK QuitDuringQuestion(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  if (!g_answering || !IsWindowVisible(g_answering->Handle())) return;
  g_answering->remember.Select(2);
  // PostQuitMessage ends the modal loop as a program quit does. The test removes the WM_QUIT it
  // posts afterwards.
  PostQuitMessage(0);
}

TEST_F(RequestFormTest, AQuestionLeftWithoutOkSkipsAndRemembersNothing) {
  window_.Show();
  for (const TIMERPROC leave : {&CloseShownQuestion, &QuitDuringQuestion}) {
    g_answering = &Form();
    SetTimer(nullptr, 0, 50, leave);
    const ConflictReply reply = view_.AskConflict(Question(ConflictKind::BothChanged, kTime1, kTime2));
    g_answering = nullptr;
    // Whatever answer and list entry were picked, the reply is the last answer, which skips the
    // file, with nothing remembered.
    EXPECT_EQ(reply.answer, AnswerCount(ConflictKind::BothChanged)) << "the last answer skips the file";
    EXPECT_EQ(reply.remember, RememberAnswer::No);
    EXPECT_FALSE(IsWindowVisible(Form().Handle()));
    MSG quit;
    // A WM_QUIT left in the queue would end the next pass's modal loop at once, so it is removed
    // here.
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  }
}

TEST_F(RequestFormTest, APathLabelOpensTheFolderOfItsCaptionsPath) {
  const std::wstring deep = L"C:\\Benutzer\\Anna\\Dokumente\\Projekte\\2026\\Kunden\\Nord\\Angebote\\Entw\u00FCrfe\\"
                            L"Fassung A\\Angebot an die Stadtwerke Nord.docx";
  Form().Fill({ConflictKind::NotRecorded, deep, L"D:\\Zwei\\Bericht.docx", kTime1, kTime2});
  // The long path is shortened with "..." to fit the label.
  EXPECT_NE(Form().path1.Text(), deep);
  EXPECT_NE(Form().path1.Text().find(L"..."), std::wstring::npos);
  // Each click opens the folder of the full path rather than of the shortened text, that is,
  // everything up to the last backslash.
  Form().path1.Click();
  Form().path2.Click();
  EXPECT_EQ(opened_, (std::vector<std::wstring>{
                         L"C:\\Benutzer\\Anna\\Dokumente\\Projekte\\2026\\Kunden\\Nord\\Angebote\\Entw\u00FCrfe\\"
                         L"Fassung A\\",
                         L"D:\\Zwei\\"}));

  // Only one file exists: the lower label names no file to open.
  opened_.clear();
  // With the second date at -1.0, the lower label shows S125 instead of a path.
  Form().Fill(Question(ConflictKind::HalfRecorded, kTime1, -1.0));
  Form().path2.Click();
  EXPECT_TRUE(opened_.empty());
}

}  // namespace
}  // namespace mv::test

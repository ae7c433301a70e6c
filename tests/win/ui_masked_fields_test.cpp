// The clock-time field and the number field: typing keeps their form, and
// the number stays within its range.

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <string>

#include "common/ui/borderless_form.h"
#include "common/ui/number_field.h"
#include "common/ui/time_field.h"
#include "tests/support/ui_test_win.h"

namespace mv::test {
namespace {

class FieldForm : public BorderlessForm {
 public:
  FieldForm() : BorderlessForm(L"FormFields", {300, 120}, {300, 120}, Resizable::No) {}
  TimeField time{*this, {.name = L"EditTime", .design = {10, 10, 60, 24}, .textSource = TextSource::Program}};
  NumberField number{*this, {.name = L"EditNumber", .design = {10, 50, 80, 24}, .textSource = TextSource::Program},
                     1, 600};
};

class MaskedFields : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(form_.Create(L"Fields"));
    form_.Show();
  }
  // Puts the caret (or the selection) into the time field and types `keys`;
  // "\b" is Backspace, "\x7f" Delete.
  void TypeTime(int from, int to, const std::wstring& keys) {
    const HWND edit = form_.time.EditHandle();
    SendMessageW(edit, EM_SETSEL, from, to);
    for (wchar_t key : keys) {
      if (key == L'\x7f') {
        SendMessageW(edit, WM_KEYDOWN, VK_DELETE, 0);
      } else {
        SendMessageW(edit, WM_CHAR, key, 0);
      }
    }
  }
  FieldForm form_;
};

TEST_F(MaskedFields, TypingInATimeFieldKeepsTheClockForm) {
  struct Case {
    const wchar_t* before;
    int from, to;
    const wchar_t* keys;
    const wchar_t* after;
  };
  const Case cases[] = {
      {L"", 0, 0, L"", L"__:__"},
      {L"", 0, 0, L"0730", L"07:30"},           // the colon is skipped
      {L"18:00", 0, 0, L"2", L"28:00"},          // digits overwrite
      {L"18:00", 2, 2, L"45", L"18:45"},         // typed at the colon: the minutes
      {L"18:00", 5, 5, L"9", L"18:00"},          // nothing after the last digit
      {L"18:00", 0, 0, L"a:-", L"18:00"},        // only digits
      {L"18:00", 5, 5, L"\b\b", L"18:__"},       // Backspace blanks backwards
      {L"18:00", 3, 3, L"\b", L"1_:00"},         // over the colon
      {L"18:00", 0, 0, L"\x7f", L"_8:00"},       // Delete blanks forwards
      {L"18:00", 0, 5, L"\x7f", L"__:__"},       // a selection turns blank
      {L"18:00", 1, 4, L"6", L"16:_0"},          // typing over a selection
      {L"1 :3x", 0, 0, L"", L"1_:3_"},           // a set text takes the form
  };
  for (const Case& c : cases) {
    form_.time.SetValue(c.before);
    TypeTime(c.from, c.to, c.keys);
    EXPECT_EQ(form_.time.Value(), c.after) << c.before << L" [" << c.from << L"," << c.to << L"] " << c.keys;
  }
}

TEST_F(MaskedFields, APasteTypesItsDigits) {
  ASSERT_TRUE(OpenClipboard(form_.Handle()));
  EmptyClipboard();
  const std::wstring pasted = L"21.15 Uhr";
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (pasted.size() + 1) * sizeof(wchar_t));
  std::memcpy(GlobalLock(memory), pasted.c_str(), (pasted.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();

  form_.time.SetValue(L"");
  SendMessageW(form_.time.EditHandle(), EM_SETSEL, 0, 0);
  SendMessageW(form_.time.EditHandle(), WM_PASTE, 0, 0);
  EXPECT_EQ(form_.time.Value(), L"21:15");
}

TEST_F(MaskedFields, ATimeFieldReportsTypingAndLeaving) {
  int changes = 0;
  int leaves = 0;
  form_.time.onChange = [&] { ++changes; };
  form_.time.onLeave = [&] { ++leaves; };
  form_.time.SetValue(L"12:00");
  EXPECT_EQ(changes, 0);
  form_.time.SetMarked(true);
  TypeTime(0, 0, L"0");
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(form_.time.IsMarked());
  SetForegroundWindow(form_.Handle());
  SetFocus(form_.time.EditHandle());
  SetFocus(form_.number.EditHandle());
  EXPECT_EQ(leaves, 1);
}

TEST_F(MaskedFields, ANumberFieldStaysInItsRange) {
  struct Case {
    const wchar_t* typed;
    int value;
  };
  for (const Case c : {Case{L"45", 45}, Case{L"0", 1}, Case{L"", 1}, Case{L"601", 600}, Case{L"99999999999", 600}}) {
    SetWindowTextW(form_.number.EditHandle(), c.typed);
    EXPECT_EQ(form_.number.Value(), c.value) << c.typed;
  }
  form_.number.SetValue(900);
  EXPECT_EQ(form_.number.Value(), 600);
  form_.number.SetValue(-3);
  EXPECT_EQ(form_.number.Value(), 1);

  // Leaving the field shows the number it stands for.
  SetForegroundWindow(form_.Handle());
  SetFocus(form_.number.EditHandle());
  SetWindowTextW(form_.number.EditHandle(), L"0700");
  SetFocus(form_.time.EditHandle());
  EXPECT_EQ(form_.number.EditText(), L"600");
}

TEST_F(MaskedFields, TheUpDownButtonsStepByOneWithinTheRange) {
  const HWND upDown = FindWindowExW(form_.number.Handle(), nullptr, UPDOWN_CLASSW, nullptr);
  ASSERT_NE(upDown, nullptr);
  form_.number.SetValue(599);
  // A click on the upper button: the up-down control moves its position and sets the field's text.
  SendMessageW(upDown, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 1));
  SendMessageW(upDown, WM_LBUTTONUP, 0, MAKELPARAM(2, 1));
  EXPECT_EQ(form_.number.Value(), 600);
  SendMessageW(upDown, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 1));
  SendMessageW(upDown, WM_LBUTTONUP, 0, MAKELPARAM(2, 1));
  EXPECT_EQ(form_.number.Value(), 600);
}

}  // namespace
}  // namespace mv::test

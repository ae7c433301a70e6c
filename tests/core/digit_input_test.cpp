// The typing rule of whole-number text fields.

#include "common/digit_input.h"

#include <gtest/gtest.h>

namespace mv::test {
namespace {

// Only the ASCII digits, backspace (0x08) and Enter (0x0D) are typed. Any other character,
// including a digit from another script, is discarded. Character 0x16 with Control leads to a
// check of the clipboard, but 0x16 without Control is discarded. A digit typed with Control is
// also discarded.
TEST(DigitInput, OnlyDigitsBackspaceEnterAndControlVGetThrough) {
  constexpr auto kType = DigitKeyVerdict::Type;
  constexpr auto kDiscard = DigitKeyVerdict::Discard;
  constexpr auto kPaste = DigitKeyVerdict::PasteIfClipboardIsInteger;
  struct Case {
    wchar_t c;
    bool control;
    DigitKeyVerdict verdict;
  };
  const Case cases[] = {
      {L'0', false, kType},     {L'9', false, kType},     {L'5', false, kType},
      {0x08, false, kType},     {0x0D, false, kType},     {L'a', false, kDiscard},
      {L' ', false, kDiscard},  {L'-', false, kDiscard},  {L'!', false, kDiscard},
      {L'/', false, kDiscard},  {L':', false, kDiscard},  {0x0660, false, kDiscard},  // an Arabic-Indic zero
      {0x16, true, kPaste},     {0x03, true, kDiscard},   {0x18, true, kDiscard},
      {0x01, true, kDiscard},   {L'1', true, kDiscard},   {0x7F, true, kDiscard},
      {0x16, false, kDiscard},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JudgeDigitFieldCharacter(c.c, c.control), c.verdict)
        << static_cast<int>(c.c) << (c.control ? " with Control" : "");
  }
}

// An optional single sign is allowed, followed by one or more digits. Leading zeros count. The
// value must lie from -2147483648 to 2147483647. A blank anywhere, a second sign, a dot, an empty
// text or a lone sign rejects the text.
TEST(DigitInput, ClipboardTextConvertsToAnIntegerWithin32Bits) {
  struct Case {
    const wchar_t* text;
    bool integer;
  };
  const Case cases[] = {
      {L"25", true},           {L"0", true},           {L"-5", true},          {L"+7", true},
      {L"007", true},          {L"2147483647", true},  {L"-2147483648", true}, {L"2147483648", false},
      {L"-2147483649", false}, {L"99999999999999999999", false},
      {L"", false},            {L"-", false},          {L"+", false},          {L" 25", false},
      {L"25 ", false},         {L"2 5", false},        {L"1a", false},         {L"--1", false},
      {L"12.5", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ConvertsToInteger(c.text), c.integer) << c.text;
}

}  // namespace
}  // namespace mv::test

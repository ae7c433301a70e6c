/*
 * Converts hotkeys between virtual-key codes with modifier flags and their German text form.
 * KeyName is the only mapping from a code to a name. HotkeyText uses it in that direction, and
 * ParseHotkeyText reverses it by trying every code from 1 to 255 until a name matches, so the two
 * directions agree.
 */
#include "app/jobs/hotkey_text.h"

#include <array>

#include "common/text_fold.h"

namespace mv {

namespace {

constexpr std::wstring_view kShiftPrefix = L"Umsch+";
constexpr std::wstring_view kCtrlPrefix = L"Strg+";
constexpr std::wstring_view kAltPrefix = L"Alt+";

struct NamedKey {
  std::uint8_t virtualKey;
  std::wstring_view name;
};

// Keys with a name of their own; letters, digits and F1 to F24 are named by
// KeyName below.
constexpr std::array<NamedKey, 31> kNamedKeys{{
    {0x08, L"R\u00FCck"}, {0x09, L"Tab"},     {0x0D, L"Eingabe"}, {0x13, L"Pause"}, {0x1B, L"Esc"},   {0x20, L"Leer"},
    {0x21, L"Bild auf"},  {0x22, L"Bild ab"}, {0x23, L"Ende"},    {0x24, L"Pos1"},  {0x25, L"Links"}, {0x26, L"Oben"},
    {0x27, L"Rechts"},    {0x28, L"Unten"},   {0x2D, L"Einfg"},   {0x2E, L"Entf"},  {0x60, L"Num 0"}, {0x61, L"Num 1"},
    {0x62, L"Num 2"},     {0x63, L"Num 3"},   {0x64, L"Num 4"},   {0x65, L"Num 5"}, {0x66, L"Num 6"}, {0x67, L"Num 7"},
    {0x68, L"Num 8"},     {0x69, L"Num 9"},   {0x6A, L"Num *"},   {0x6B, L"Num +"}, {0x6D, L"Num -"}, {0x6E, L"Num ,"},
    {0x6F, L"Num /"},
}};

constexpr std::uint8_t kKeyF1 = 0x70;
constexpr std::uint8_t kKeyF24 = 0x87;

std::wstring KeyName(std::uint8_t key) {
  // The virtual-key codes of digit and letter keys equal their uppercase characters, so the code
  // itself gives the name.
  if ((key >= L'0' && key <= L'9') || (key >= L'A' && key <= L'Z')) return std::wstring(1, static_cast<wchar_t>(key));
  // F1 to F24 have consecutive codes; 0x74 minus 0x70 plus 1 gives "F5".
  if (key >= kKeyF1 && key <= kKeyF24) return L"F" + std::to_wstring(key - kKeyF1 + 1);
  for (const NamedKey& named : kNamedKeys) {
    if (named.virtualKey == key) return std::wstring(named.name);
  }
  return L"";
}

// Strips `prefix` from the start of `text` when it is there.
bool TakePrefix(std::wstring_view& text, std::wstring_view prefix) {
  // Compared with RegistryNamesEqual, so a lowercase "strg+" is stripped as well.
  if (text.size() < prefix.size() || !RegistryNamesEqual(text.substr(0, prefix.size()), prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

}  // namespace

std::wstring HotkeyText(const HotkeyCombination& combination) {
  const std::wstring key = KeyName(combination.virtualKey);
  if (key.empty()) return L"";
  std::wstring text;
  if (combination.shift) text += kShiftPrefix;
  if (combination.ctrl) text += kCtrlPrefix;
  if (combination.alt) text += kAltPrefix;
  return text + key;
}

std::optional<HotkeyCombination> ParseHotkeyText(std::wstring_view text) {
  HotkeyCombination combination;
  // Repeats until a pass strips nothing, so prefixes may come in any order; "Alt+Strg+F5" is
  // stripped by two passes and ends on a third that finds nothing.
  for (bool found = true; found;) {
    found = false;
    if (TakePrefix(text, kShiftPrefix)) found = combination.shift = true;
    if (TakePrefix(text, kCtrlPrefix)) found = combination.ctrl = true;
    if (TakePrefix(text, kAltPrefix)) found = combination.alt = true;
  }
  // A text made only of prefixes, such as "Strg+", names no key.
  if (text.empty()) return std::nullopt;
  // The first matching code wins; KeyName gives each name to one code only, so the match is
  // unique.
  for (int key = 1; key <= 0xFF; ++key) {
    const std::wstring name = KeyName(static_cast<std::uint8_t>(key));
    if (!name.empty() && RegistryNamesEqual(name, text)) {
      combination.virtualKey = static_cast<std::uint8_t>(key);
      return combination;
    }
  }
  return std::nullopt;
}

}  // namespace mv

#pragma once
// The stored text form of a job's hotkey ("HotkeyCombi"): the modifier
// prefixes "Umsch+" (Shift), "Strg+" (Ctrl) and "Alt+" in that order, then
// the key's name, e.g. "Strg+Alt+F5". Keys are Windows virtual-key codes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mv {

struct HotkeyCombination {
  std::uint8_t virtualKey = 0;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool operator==(const HotkeyCombination&) const = default;
};

// The text form; empty for a key that has no name here (no key, or a key
// whose character depends on the keyboard layout).
std::wstring HotkeyText(const HotkeyCombination& combination);

// The combination a text names. Prefixes and key names are matched without
// regard to letter case, prefixes in any order; nothing when the key name is
// missing or unknown.
std::optional<HotkeyCombination> ParseHotkeyText(std::wstring_view text);

}  // namespace mv

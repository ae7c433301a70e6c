/*
 * Gives the scan lists their case-blind key rules and the storage behind them. FoldKeyChar
 * upper-cases one code unit, and the less, equal and hash functions all work on folded units, so
 * two spellings of a key compare equal and hash alike, which SyncKeyIndex needs to find an already
 * listed item. Insert places item numbers in one of 64 tables chosen by the hash's top bits;
 * SyncKeyArena::Store copies key texts into chunks whose views the lists keep.
 */
#include "app/fs/sync_lists.h"

#include <cstring>

#include "common/text_fold.h"

namespace mv {

namespace {

// RegistryUpper with the ASCII letters done in line: keys are mostly ASCII.
wchar_t FoldKeyChar(wchar_t c) {
  // 'a' to 'z' become 'A' to 'Z' by subtracting 0x20; other ASCII units stay as they are.
  if (c < 0x80) return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - 0x20) : c;
  return RegistryUpper(c);
}

}  // namespace

bool SyncKeyLess(std::wstring_view a, std::wstring_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    // Equal raw units skip folding. Example: "abc" against "ABD" folds to C against D, so it is
    // less; when one key is a prefix of the other, the shorter one comes first.
    if (a[i] == b[i]) continue;
    const wchar_t x = FoldKeyChar(a[i]);
    const wchar_t y = FoldKeyChar(b[i]);
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

bool SyncKeyEqual(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && FoldKeyChar(a[i]) != FoldKeyChar(b[i])) return false;
  }
  return true;
}

std::uint64_t SyncKeyHash(std::wstring_view key) {
  // FNV-1a over the folded code units; the final mix spreads the low bits the
  // index masks with.
  std::uint64_t hash = 14695981039346656037ull;
  for (const wchar_t c : key) {
    // The folded unit is hashed, so "Dir\a.txt" and "DIR\A.TXT" get the same hash.
    hash ^= static_cast<std::uint16_t>(FoldKeyChar(c));
    hash *= 1099511628211ull;
  }
  return hash ^ (hash >> 29);
}

void SyncKeyIndex::Insert(std::uint32_t number, std::uint32_t hash) {
  Table& table = tables_[TableOf(hash)];
  // Grows before the addition would fill more than three quarters of the slots; an empty table
  // grows to 16 slots on its first addition.
  if ((table.count + 1) * 4 > table.slots.size() * 3) table.Grow();
  const std::size_t mask = table.slots.size() - 1;
  // Linear probing from the hash's low bits; the top bits already chose the table.
  std::size_t slot = hash & mask;
  while (table.slots[slot] != 0) slot = (slot + 1) & mask;
  // The number is stored plus one, so that 0 can mark an empty slot.
  table.slots[slot] = (static_cast<std::uint64_t>(hash) << 32) | (static_cast<std::uint64_t>(number) + 1);
  ++table.count;
}

void SyncKeyIndex::Table::Grow() {
  // Twice the slots, at least 16, keeping the size a power of two for the mask; each kept slot is
  // placed again by its stored hash, with no key needed.
  std::vector<std::uint64_t> old(std::max<std::size_t>(16, slots.size() * 2), 0);
  old.swap(slots);
  const std::size_t mask = slots.size() - 1;
  for (const std::uint64_t stored : old) {
    if (stored == 0) continue;
    std::size_t slot = static_cast<std::uint32_t>(stored >> 32) & mask;
    while (slots[slot] != 0) slot = (slot + 1) & mask;
    slots[slot] = stored;
  }
}

std::wstring_view SyncKeyArena::Store(std::wstring_view text) {
  if (text.empty()) return {};
  // A text that does not fit starts a new chunk of at least kChunkChars, or the text's own size;
  // the rest of the old chunk stays unused, and already stored views stay valid.
  if (text.size() > capacity_ - used_) {
    capacity_ = std::max(kChunkChars, text.size());
    chunks_.push_back(std::make_unique_for_overwrite<wchar_t[]>(capacity_));
    used_ = 0;
  }
  wchar_t* place = chunks_.back().get() + used_;
  std::memcpy(place, text.data(), text.size() * sizeof(wchar_t));
  used_ += text.size();
  return std::wstring_view(place, text.size());
}

}  // namespace mv

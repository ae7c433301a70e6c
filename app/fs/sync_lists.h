#pragma once
// The scan lists: keys (paths relative to a job folder) that compare without
// regard to letter case, each carrying one entry. Adding a key that is already
// listed in any spelling keeps the first spelling and its entry.
//
// Cost: adding and looking up are O(1) on average through a hash index on the
// folded key; the sorted order is built on the first ordered access after
// additions (sorting the new keys and merging them into the order), so a scan
// of n items costs O(n log n); Sort builds it ahead, pausing for the caller
// at regular intervals. Keys live in a chunked arena and items in a
// deque, so views and entry references stay valid while the list grows.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/fs/sync_entries.h"

namespace mv {

// Key comparison of the lists: characters are upper-cased as Windows names
// compare (common/text_fold.h), then compared by code unit.
bool SyncKeyLess(std::wstring_view a, std::wstring_view b);
bool SyncKeyEqual(std::wstring_view a, std::wstring_view b);
std::uint64_t SyncKeyHash(std::wstring_view key);
// The part of SyncKeyHash the lists' index keeps.
inline std::uint32_t SyncKeyHash32(std::wstring_view key) { return static_cast<std::uint32_t>(SyncKeyHash(key)); }

// Stores key texts in large chunks; a stored view stays valid for the arena's life.
class SyncKeyArena {
 public:
  std::wstring_view Store(std::wstring_view text);

 private:
  static constexpr std::size_t kChunkChars = 32 * 1024;
  std::vector<std::unique_ptr<wchar_t[]>> chunks_;
  std::size_t capacity_ = 0;  // characters in the last chunk
  std::size_t used_ = 0;      // characters used in the last chunk
};

// A set of item numbers, hashed by their keys. Each slot keeps 32 bits of its
// key's hash beside the number, so a probe compares keys only when the hashes
// agree and growing needs no key at all. The set is split by the hash's top
// bits into open-addressing tables that grow on their own: growing one table
// of a million-item set moves a sixty-fourth of it, which keeps every
// addition short enough for a scan that pumps messages between additions.
class SyncKeyIndex {
 public:
  // The item number whose key equals `key` (with hash `hash`), found through
  // `keyOf(number)`.
  template <class KeyOf>
  std::optional<std::uint32_t> Find(std::wstring_view key, std::uint32_t hash, const KeyOf& keyOf) const;
  // Adds an item number whose key (with hash `hash`) is not yet indexed.
  void Insert(std::uint32_t number, std::uint32_t hash);
  void Clear() { tables_ = {}; }

 private:
  static constexpr int kTableBits = 6;
  struct Table {
    std::vector<std::uint64_t> slots;  // hash << 32 | (item number + 1); 0 is empty
    std::size_t count = 0;
    void Grow();
  };
  static std::size_t TableOf(std::uint32_t hash) { return hash >> (32 - kTableBits); }
  std::array<Table, std::size_t{1} << kTableBits> tables_;
};

template <class Entry>
class SyncList {
 public:
  struct Item {
    std::wstring_view key;
    Entry entry;
  };
  struct Added {
    Entry& entry;
    bool added;  // false: the key was already listed and keeps its entry
  };

  // Adds `key` with `entry` unless the key is listed in any spelling.
  Added Add(std::wstring_view key, const Entry& entry = Entry{}) {
    const std::uint32_t hash = SyncKeyHash32(key);
    if (const auto found = index_.Find(key, hash, KeyOf())) return {items_[*found].entry, false};
    const auto number = static_cast<std::uint32_t>(items_.size());
    items_.push_back(Item{arena_.Store(key), entry});
    index_.Insert(number, hash);
    return {items_.back().entry, true};
  }

  // The entry of `key` in any spelling, or nullptr.
  Entry* Find(std::wstring_view key) {
    const auto found = NumberOf(key);
    return found ? &items_[*found].entry : nullptr;
  }
  const Entry* Find(std::wstring_view key) const {
    const auto found = NumberOf(key);
    return found ? &items_[*found].entry : nullptr;
  }
  bool Contains(std::wstring_view key) const { return NumberOf(key).has_value(); }
  std::size_t Count() const { return items_.size(); }
  bool Empty() const { return items_.empty(); }

  // Sorted access: position 0 is the smallest key.
  Item& At(std::size_t position) { return items_[Order()[position]]; }
  const Item& At(std::size_t position) const { return items_[Order()[position]]; }
  // The sorted position of `key`, or nothing when it is not listed.
  std::optional<std::size_t> IndexOf(std::wstring_view key) const {
    if (!Contains(key)) return std::nullopt;
    const auto& order = Order();
    const auto it = std::lower_bound(order.begin(), order.end(), key, [this](std::uint32_t number, std::wstring_view k) {
      return SyncKeyLess(items_[number].key, k);
    });
    return static_cast<std::size_t>(it - order.begin());
  }

  // Builds the sorted order now instead of on the next ordered access,
  // calling `pace()` after every kComparisonsPerPace key comparisons, so that
  // a caller with a window can keep it answering through the sort of a large
  // list. `pace` must leave the list alone.
  template <class Pace>
  void Sort(const Pace& pace) {
    OrderPaced(pace);
  }
  static constexpr std::size_t kComparisonsPerPace = 8192;

  void Clear() {
    items_.clear();
    index_.Clear();
    order_.clear();
    arena_ = SyncKeyArena();
  }

 private:
  auto KeyOf() const {
    return [this](std::uint32_t number) { return items_[number].key; };
  }
  std::optional<std::uint32_t> NumberOf(std::wstring_view key) const {
    return index_.Find(key, SyncKeyHash32(key), KeyOf());
  }
  const std::vector<std::uint32_t>& Order() const {
    return OrderPaced([] {});
  }
  // Sorts the items added since the last ordered access and merges them in.
  template <class Pace>
  const std::vector<std::uint32_t>& OrderPaced(const Pace& pace) const {
    const std::size_t sorted = order_.size();
    if (sorted == items_.size()) return order_;
    order_.reserve(items_.size());
    for (std::size_t n = sorted; n < items_.size(); ++n) order_.push_back(static_cast<std::uint32_t>(n));
    std::size_t comparisons = 0;
    const auto less = [this, &pace, &comparisons](std::uint32_t a, std::uint32_t b) {
      if (++comparisons == kComparisonsPerPace) {
        comparisons = 0;
        pace();
      }
      return SyncKeyLess(items_[a].key, items_[b].key);
    };
    const auto middle = order_.begin() + static_cast<std::ptrdiff_t>(sorted);
    std::sort(middle, order_.end(), less);
    std::inplace_merge(order_.begin(), middle, order_.end(), less);
    return order_;
  }

  SyncKeyArena arena_;
  std::deque<Item> items_;  // in order of addition
  SyncKeyIndex index_;
  mutable std::vector<std::uint32_t> order_;  // item numbers in key order; built lazily
};

using SyncFileList = SyncList<TSyncFileEntry>;
using SyncDirList = SyncList<TSyncDirEntry>;

template <class KeyOf>
std::optional<std::uint32_t> SyncKeyIndex::Find(std::wstring_view key, std::uint32_t hash, const KeyOf& keyOf) const {
  const std::vector<std::uint64_t>& slots = tables_[TableOf(hash)].slots;
  if (slots.empty()) return std::nullopt;
  const std::size_t mask = slots.size() - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const std::uint64_t stored = slots[slot];
    if (stored == 0) return std::nullopt;
    const auto number = static_cast<std::uint32_t>(stored) - 1;
    if (static_cast<std::uint32_t>(stored >> 32) == hash && SyncKeyEqual(keyOf(number), key)) return number;
  }
}

}  // namespace mv

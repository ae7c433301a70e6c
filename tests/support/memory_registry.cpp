/*
 * Keeps a tree of Key nodes under root_: each holds its subkeys in a map keyed by the upper-cased
 * name and its values in a vector, so lookups ignore case while enumeration returns the spelling
 * each name was created with. Every path operation splits the path at backslashes and walks from
 * the root, with Find for reads and FindOrCreate for writes. Reads go through FindValue and check
 * the stored kind before decoding the bytes. Every write passes through WriteAllowed, which counts
 * down the budget FailWritesAfter sets; CreateKey on an existing key and DeleteTree or DeleteValue
 * on a missing target return true without spending it.
 */
#include "tests/support/memory_registry.h"

#include <algorithm>
#include <cstring>

namespace mv::test {

// A Dword value holds four bytes in host order, and a Text value holds the wchar_t units without a
// terminator.
struct MemoryRegistry::Value {
  std::wstring name;
  RegValueKind kind;
  std::vector<std::uint8_t> data;
};

// The root node has an empty name and stands for the empty path.
struct MemoryRegistry::Key {
  std::wstring name;
  // Keyed by the upper-cased name, which orders them as the registry enumerates.
  std::map<std::wstring, std::unique_ptr<Key>> subkeys;
  std::vector<Value> values;  // creation order

  // A linear, case-insensitive search; the pointer it returns is valid only until `values` next
  // grows or loses an element.
  Value* FindValue(const std::wstring& valueName) {
    auto it = std::find_if(values.begin(), values.end(),
                           [&](const Value& v) { return RegistryNamesEqual(v.name, valueName); });
    return it == values.end() ? nullptr : &*it;
  }
};

namespace {

// Empty parts are dropped, so a leading, trailing or doubled backslash yields the same parts as
// the plain path; an empty path yields no parts, which Find reads as the root.
std::vector<std::wstring> SplitPath(const std::wstring& path) {
  std::vector<std::wstring> parts;
  std::size_t start = 0;
  // Using `<=` gives a path that ends in a backslash one last, empty part, which is skipped; the
  // loop ends through the break once no backslash remains.
  while (start <= path.size()) {
    const std::size_t end = path.find(L'\\', start);
    const std::wstring part = path.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
    if (!part.empty()) parts.push_back(part);
    if (end == std::wstring::npos) break;
    start = end + 1;
  }
  return parts;
}

}  // namespace

MemoryRegistry::MemoryRegistry() : root_(std::make_unique<Key>()) {}
MemoryRegistry::~MemoryRegistry() = default;

// Descends one subkey per part by its folded name; any missing part gives nullptr.
MemoryRegistry::Key* MemoryRegistry::Find(const std::wstring& path) {
  Key* key = root_.get();
  for (const std::wstring& part : SplitPath(path)) {
    auto it = key->subkeys.find(RegistryUpper(part));
    if (it == key->subkeys.end()) return nullptr;
    key = it->second.get();
  }
  return key;
}

// A key that already exists keeps its first spelling: creating "job" after "Job" reuses the key
// and "Job" is still what SubkeyNames reports.
MemoryRegistry::Key* MemoryRegistry::FindOrCreate(const std::wstring& path) {
  Key* key = root_.get();
  for (const std::wstring& part : SplitPath(path)) {
    auto& slot = key->subkeys[RegistryUpper(part)];
    if (!slot) {
      slot = std::make_unique<Key>();
      slot->name = part;
    }
    key = slot.get();
  }
  return key;
}

const MemoryRegistry::Value* MemoryRegistry::FindValue(const std::wstring& path, const std::wstring& name) {
  Key* key = Find(path);
  return key ? key->FindValue(name) : nullptr;
}

// With a limit set, each allowed write lowers it by one: FailWritesAfter(2) lets two writes
// through and refuses all of the rest.
bool MemoryRegistry::WriteAllowed() {
  if (writesLeft_ < 0) return true;
  if (writesLeft_ == 0) return false;
  --writesLeft_;
  return true;
}

bool MemoryRegistry::KeyExists(const std::wstring& path) { return Find(path) != nullptr; }

// Creating a deep path spends a single write, however many keys it adds.
bool MemoryRegistry::CreateKey(const std::wstring& path) {
  if (Find(path)) return true;
  return WriteAllowed() && FindOrCreate(path) != nullptr;
}

// The empty path, the root, cannot be deleted; a missing key counts as already deleted. Erasing
// the owning pointer frees the whole subtree.
bool MemoryRegistry::DeleteTree(const std::wstring& path) {
  const std::vector<std::wstring> parts = SplitPath(path);
  if (parts.empty()) return false;
  Key* parent = Find(path.substr(0, path.rfind(L'\\') == std::wstring::npos ? 0 : path.rfind(L'\\')));
  if (!parent || !Find(path)) return true;
  if (!WriteAllowed()) return false;
  parent->subkeys.erase(RegistryUpper(parts.back()));
  return true;
}

// The map iterates in order of the upper-cased names, so subkeys come out sorted
// case-insensitively, each under its created spelling.
std::vector<std::wstring> MemoryRegistry::SubkeyNames(const std::wstring& path) {
  std::vector<std::wstring> names;
  if (Key* key = Find(path))
    for (const auto& [folded, subkey] : key->subkeys) names.push_back(subkey->name);
  return names;
}

std::vector<std::wstring> MemoryRegistry::ValueNames(const std::wstring& path) {
  std::vector<std::wstring> names;
  if (Key* key = Find(path))
    for (const Value& v : key->values) names.push_back(v.name);
  return names;
}

std::optional<RegValueKind> MemoryRegistry::ValueKind(const std::wstring& path, const std::wstring& name) {
  const Value* v = FindValue(path, name);
  if (!v) return std::nullopt;
  return v->kind;
}

std::optional<std::uint32_t> MemoryRegistry::ReadDword(const std::wstring& path, const std::wstring& name) {
  const Value* v = FindValue(path, name);
  if (!v || v->kind != RegValueKind::Dword) return std::nullopt;
  std::uint32_t value;
  // Only WriteDword stores the Dword kind, always with four bytes, so this copy stays in range.
  std::memcpy(&value, v->data.data(), sizeof value);
  return value;
}

std::optional<std::wstring> MemoryRegistry::ReadText(const std::wstring& path, const std::wstring& name) {
  const Value* v = FindValue(path, name);
  if (!v || v->kind != RegValueKind::Text) return std::nullopt;
  // An empty string is stored with no bytes, so the copy is skipped when there is nothing to copy.
  std::wstring text(v->data.size() / sizeof(wchar_t), L'\0');
  if (!text.empty()) std::memcpy(text.data(), v->data.data(), text.size() * sizeof(wchar_t));
  return text;
}

std::optional<std::vector<std::uint8_t>> MemoryRegistry::ReadBinary(const std::wstring& path,
                                                                    const std::wstring& name) {
  const Value* v = FindValue(path, name);
  if (!v || v->kind != RegValueKind::Binary) return std::nullopt;
  return v->data;
}

// Missing keys on the path are created. Rewriting a value keeps its place in creation order and
// its first spelling, but takes the new kind.
bool MemoryRegistry::Store(const std::wstring& path, const std::wstring& name, RegValueKind kind,
                           std::vector<std::uint8_t> data) {
  if (!WriteAllowed()) return false;
  Key* key = FindOrCreate(path);
  if (Value* existing = key->FindValue(name)) {
    existing->kind = kind;
    existing->data = std::move(data);
  } else {
    key->values.push_back({name, kind, std::move(data)});
  }
  return true;
}

bool MemoryRegistry::WriteDword(const std::wstring& path, const std::wstring& name, std::uint32_t value) {
  std::vector<std::uint8_t> data(sizeof value);
  std::memcpy(data.data(), &value, sizeof value);
  return Store(path, name, RegValueKind::Dword, std::move(data));
}

bool MemoryRegistry::WriteText(const std::wstring& path, const std::wstring& name, const std::wstring& value) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(value.data());
  std::vector<std::uint8_t> data(bytes, bytes + value.size() * sizeof(wchar_t));
  return Store(path, name, RegValueKind::Text, std::move(data));
}

bool MemoryRegistry::WriteBinary(const std::wstring& path, const std::wstring& name,
                                 const std::vector<std::uint8_t>& value) {
  return Store(path, name, RegValueKind::Binary, value);
}

// A missing key or value counts as deleted and costs no write.
bool MemoryRegistry::DeleteValue(const std::wstring& path, const std::wstring& name) {
  Key* key = Find(path);
  if (!key || !key->FindValue(name)) return true;
  if (!WriteAllowed()) return false;
  std::erase_if(key->values, [&](const Value& v) { return RegistryNamesEqual(v.name, name); });
  return true;
}

}  // namespace mv::test

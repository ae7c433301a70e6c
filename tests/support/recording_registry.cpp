/*
 * Implements the recording registry's writes: each appends its log entry first and then forwards
 * to the wrapped registry, returning its result unchanged, so a refused write is still logged.
 * ChangesIn reads that log back for one key.
 */
#include "tests/support/recording_registry.h"

namespace mv::test {

std::vector<std::wstring> RecordingRegistry::ChangesIn(const std::wstring& path) const {
  std::vector<std::wstring> names;
  for (const std::wstring& entry : log) {
    // Value writes and deletions both count as changes; "key" and "tree" entries never match.
    for (const wchar_t* verb : {L"set ", L"delete "}) {
      // Ending the prefix with "|" keeps changes in subkeys out: for path "Jobs", "set
      // Jobs\Daily|Name" does not match, while "set Jobs|Name" yields "Name".
      const std::wstring prefix = verb + path + L"|";
      if (entry.starts_with(prefix)) names.push_back(entry.substr(prefix.size()));
    }
  }
  return names;
}

bool RecordingRegistry::CreateKey(const std::wstring& path) {
  // Logged under its own verb so ChangesIn leaves it out.
  log.push_back(L"key " + path);
  return inner_.CreateKey(path);
}

bool RecordingRegistry::DeleteTree(const std::wstring& path) {
  log.push_back(L"tree " + path);
  return inner_.DeleteTree(path);
}

bool RecordingRegistry::WriteDword(const std::wstring& path, const std::wstring& name, std::uint32_t value) {
  log.push_back(L"set " + path + L"|" + name);
  return inner_.WriteDword(path, name, value);
}

bool RecordingRegistry::WriteText(const std::wstring& path, const std::wstring& name, const std::wstring& value) {
  log.push_back(L"set " + path + L"|" + name);
  return inner_.WriteText(path, name, value);
}

bool RecordingRegistry::WriteBinary(const std::wstring& path, const std::wstring& name,
                                    const std::vector<std::uint8_t>& value) {
  log.push_back(L"set " + path + L"|" + name);
  return inner_.WriteBinary(path, name, value);
}

bool RecordingRegistry::DeleteValue(const std::wstring& path, const std::wstring& name) {
  log.push_back(L"delete " + path + L"|" + name);
  return inner_.DeleteValue(path, name);
}

}  // namespace mv::test

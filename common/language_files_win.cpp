/*
 * Reads the language files through the private-profile functions; FileOf gives each language's
 * file name.
 */
#include "common/language_files_win.h"
#include "common/file_exists_win.h"

#include <windows.h>

namespace mv {

bool ProfileLanguageFiles::Exists(const std::wstring& language) {
  return FileExists(FileOf(language));
}

std::wstring ProfileLanguageFiles::Read(const std::wstring& language, const std::wstring& section,
                                        const std::wstring& key) {
  const std::wstring file = FileOf(language);
  std::wstring buffer(512, L'\0');
  while (true) {
    const DWORD length = GetPrivateProfileStringW(section.c_str(), key.c_str(), L"", buffer.data(),
                                                  static_cast<DWORD>(buffer.size()), file.c_str());
    // A value that fills the buffer may have been cut: read again with more room.
    if (length + 1 < buffer.size()) return buffer.substr(0, length);
    buffer.resize(buffer.size() * 4);
  }
}

// PRIMARYLANGID keeps the low ten bits of the system's default language id.
unsigned SystemPrimaryLangId() { return PRIMARYLANGID(GetSystemDefaultLangID()); }

}  // namespace mv

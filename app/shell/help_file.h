#pragma once
// The help file of a language: the language file's name with ".pdf" in the
// program folder ("deutsch.pdf"), else "english.pdf".

#include <functional>
#include <string>

namespace mv {

// `fileExists` tells whether a path exists. When neither file exists the
// English path comes back, and opening it lets the shell report the error.
std::wstring HelpFilePath(const std::wstring& programFolder, const std::wstring& language,
                          const std::function<bool(const std::wstring& path)>& fileExists);

}  // namespace mv

#pragma once
// The name a copy of a job starts with: the original's name followed by the
// first free number in brackets, "Fotos (2)", "Fotos (3)", ... A copy of a
// copy counts on from its number instead of adding a second bracket.

#include <functional>
#include <string>

namespace mv {

// `taken` says whether a job of that name exists (compared as job names are).
std::wstring JobCopyName(const std::wstring& original, const std::function<bool(const std::wstring&)>& taken);

}  // namespace mv

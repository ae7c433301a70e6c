#pragma once
// Shortening a path to the width of a label: folders after the path's root
// give way to "..." one at a time from the left, so the root and the last
// name stay readable ("C:\...\Fotos\Urlaub.jpg"). Portable: the caller
// measures.

#include <functional>
#include <string>

namespace mv {

// Whether a text fits the space it is meant for.
using TextFits = std::function<bool(const std::wstring& text)>;

// The path unchanged when it fits; else the longest form "root\...\rest" that
// fits, where root ends at the first backslash after the first name ("C:\",
// "\\server\") and rest keeps whole trailing names; when not even
// "root\...\last" fits, that text cut at its end with "..." appended (at
// least "...").
std::wstring CompactPathToFit(const std::wstring& path, const TextFits& fits);

}  // namespace mv

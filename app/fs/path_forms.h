#pragma once
// The plain and the extended-length forms of a path, and a path's drive.
//
//   drive path      C:\a          extended  \\?\C:\a
//   UNC path        \\srv\s\a     extended  \\?\UNC\srv\s\a
//
// Prefixes are compared exactly (letter case matters) at the start of the text.

#include <string>
#include <string_view>

namespace mv {

// The extended form of a drive or UNC path. An already extended path and any
// other text (such as a relative path) come back unchanged.
std::wstring AddLongPathPrefix(std::wstring_view path);

// The plain form of an extended path ("\\?\UNC\" becomes "\\", "\\?\" is
// dropped); any other text comes back unchanged. The inverse of
// AddLongPathPrefix for drive and UNC paths.
std::wstring RemoveLongPathPrefix(std::wstring_view path);

// The form in which the system's file functions take a full path: its
// extended form (AddLongPathPrefix) once it has 248 characters or more, the
// path as given below that. 248 is where the classic limit already bites: a
// folder being created must leave room for an 8.3 name below 260 characters.
// Short paths keep their plain form, which the system still normalises.
std::wstring ExtendedPathWhenLong(std::wstring_view path);

// The drive part of a path, without a trailing backslash:
//   C:\a\b               C:
//   \\?\UNC\srv\s\a      \\?\UNC\srv\s    (also with "." in place of "?")
//   \\?\C:\a, \\.\X\a    \\?\C:, \\.\X
//   \\srv\s\a            \\srv\s
//   anything else        empty
std::wstring GetDrivePart(std::wstring_view path);

// The plain root of the path's drive with a trailing backslash: C:\ for C:\a
// and \\?\C:\a, \\srv\s\ for \\srv\s\a and \\?\UNC\srv\s\a. Empty when the
// path has no drive part (a relative path).
std::wstring GetDriveRoot(std::wstring_view path);

}  // namespace mv

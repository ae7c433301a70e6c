#pragma once
// The two-way state file as text: UTF-8 with byte-order mark, lines ended by
// CR LF, in pairs of a full path line and a time stamp line. A time stamp is
// the OLE date in general format with up to 15 significant digits and ","
// as the decimal separator whatever the locale ("45123,5", "1E-6").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/run/state_list.h"

namespace mv {

std::wstring FormatStateDate(double date);
// Reads a time stamp written with "," as the decimal separator (surrounding
// blanks allowed); nothing for any other text.
std::optional<double> ParseStateDate(std::wstring_view text);

// The file's lines for the list, in list order: each path, then its time
// stamp. Paths that could not be read back (empty, or holding a line break)
// are left out.
std::vector<std::wstring> StateFileLines(const StateList& list);
// The file's bytes: the byte-order mark, then every line in UTF-8 and CR LF.
std::string EncodeStateFile(const StateList& list);
// The list held by a file's bytes. Reading stops at the end or at an empty
// path line; the byte-order mark may be missing, and a lone CR or LF also
// ends a line. Nothing when the file is damaged: not UTF-8, a path without
// its time stamp line, or a time stamp that does not read. Of two paths that
// differ only in letter case the first is kept.
std::optional<StateList> DecodeStateFile(std::string_view bytes);

}  // namespace mv

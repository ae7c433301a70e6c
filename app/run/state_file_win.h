#pragma once
// Reading and writing a job's two-way state file (format: state_file.h).

#include <optional>
#include <string>

#include "app/run/state_list.h"

namespace mv {

// The state of the last run: the file's entries, with the file's last-write
// time (local OLE date) as the state date. Nothing when the file does not
// exist, cannot be read or is damaged; the run then starts with an empty
// state and does not delete.
std::optional<TwoWayState> LoadProt(const std::wstring& file);

// Writes the list to a temporary file in the same folder (creating missing
// folders first) and then puts it in place of `file`, so a failure leaves the
// previous file intact. False on failure.
bool SaveProt(const StateList& list, const std::wstring& file);

}  // namespace mv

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

// The last-write time of the state file is the next run's state date: folders
// created before it count as known to the last run. A completed run stamps the
// file with the time of saving. A cancelled run may not have reached every
// folder created since the state it started from, so its save keeps that
// state's stamp (or, when it started without a state file, a stamp older than
// any folder), and the next run still sees those folders as new.
enum class StateStamp { SavedNow, KeepPrevious };

// Writes the list to a temporary file in the same folder (creating missing
// folders first) and then puts it in place of `file`, so a failure leaves the
// previous file intact. False on failure (also when the stamp cannot be kept).
bool SaveProt(const StateList& list, const std::wstring& file, StateStamp stamp = StateStamp::SavedNow);

}  // namespace mv

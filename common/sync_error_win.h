#pragma once
#include <string>

#include "common/sync_error.h"

namespace mv {

// Fills the record from the calling thread's last error, which it reads first:
// `Api` is the given text, `Code` the error and `Msg` the system's message for
// it without trailing blanks, line breaks and full stops.
void SetSyncError(const std::wstring& api, TSyncError& err);
// The same for an error code read elsewhere.
void SetSyncErrorCode(const std::wstring& api, std::uint32_t code, TSyncError& err);
// The system's message for an error code, trimmed as above.
std::wstring SystemMessage(std::uint32_t code);

}  // namespace mv

/*
 * Formats an error record as one line; code 0xFFFFFFFF prints as -1.
 */
#include "common/sync_error.h"

namespace mv {

std::wstring TSyncError::Format() const {
  return Api + L": " + Msg + L" [Code " + std::to_wstring(static_cast<std::int32_t>(Code)) + L"]";
}

}  // namespace mv

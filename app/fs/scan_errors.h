#pragma once
// How the folder scan treats a failed enumeration step, and the warning line
// it reports for one.

#include <cstdint>
#include <exception>
#include <string>

#include "common/language.h"
#include "common/sync_error.h"

namespace mv {

inline constexpr std::uint32_t kErrorNoMoreFiles = 18;

enum class ScanErrorKind {
  Transient,  // network or device trouble: retried once after a second, then ends the scan
  Lasting,    // anything else, no access included: the pass ends with a warning line
};

ScanErrorKind ClassifyScanError(std::uint32_t code);

// Str279 + folder without its trailing backslash + Str280 + " (" + error + ")".
std::wstring ScanWarningLine(const LangStrings& strings, const std::wstring& folderWithBackslash, const TSyncError& error);

// Thrown through every level of a scan when a network failure persists; the
// run catches it and records Message() as a warning.
class ScanNetworkFailure : public std::exception {
 public:
  ScanNetworkFailure(std::wstring message, TSyncError error) : message_(std::move(message)), error_(std::move(error)) {}
  const char* what() const noexcept override { return "persistent network failure during a folder scan"; }
  const std::wstring& Message() const { return message_; }
  const TSyncError& Error() const { return error_; }

 private:
  std::wstring message_;
  TSyncError error_;
};

}  // namespace mv

#pragma once
#include "shadowhost/host_session.h"

namespace mv {

// Appends each line, with the local date and time before it, to the log file
// as UTF-8 with CR LF. The file is opened for every line; a log that cannot
// be written (or an empty path) loses the line and nothing else.
class FileHostLog final : public HostLog {
 public:
  explicit FileHostLog(std::wstring path) : path_(std::move(path)) {}
  void Line(const std::wstring& text) override;

 private:
  std::wstring path_;
};

}  // namespace mv

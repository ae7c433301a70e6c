#pragma once
// One row of a job's action list in a single call, for tests and galleries.

#include <string>

#include "app/jobs/job_definition.h"

namespace mv::test {

inline JobAction ActionRow(ActionTime time, ActionKind kind, std::wstring file = L"", std::wstring params = L"",
                           std::wstring from = L"", std::wstring additional = L"") {
  JobAction a;
  a.time = time;
  a.kind = kind;
  a.file = std::move(file);
  a.params = std::move(params);
  a.from = std::move(from);
  a.additional = std::move(additional);
  return a;
}

}  // namespace mv::test

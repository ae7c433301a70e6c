/*
 * Checks job names so that each one names exactly one key below the Jobs key, compares names the
 * way the registry does, and builds the registry paths of the Jobs key and of one job's key.
 */
#include "app/jobs/job_name.h"

#include "common/registry.h"
#include "common/text_fold.h"

namespace mv {

std::optional<JobName> JobName::FromKeyName(std::wstring_view keyName) {
  // A backslash would reach a deeper key, and a NUL would end the name early when the registry
  // reads it as a C string.
  if (keyName.empty() || keyName.find(L'\\') != std::wstring_view::npos ||
      keyName.find(L'\0') != std::wstring_view::npos)
    return std::nullopt;
  return JobName(std::wstring(keyName));
}

std::optional<JobName> JobName::Make(std::wstring_view text) {
  if (text.find_first_of(kForbiddenJobNameChars) != std::wstring_view::npos) return std::nullopt;
  return FromKeyName(text);
}

bool JobName::SameKeyAs(const JobName& other) const { return RegistryNamesEqual(text_, other.text_); }

std::optional<TypedName> RejectForbiddenJobNameChar(const std::wstring& text, std::size_t caret) {
  return RejectLastForbiddenChar(text, caret, kForbiddenJobNameChars);
}

std::wstring JobsKeyPath() { return RegPath(kProgramKey, L"Jobs"); }

std::wstring JobKeyPath(const JobName& job) { return RegPath(JobsKeyPath(), job.Text()); }

}  // namespace mv

#pragma once
// A job is identified by the name of its registry key below the Jobs key. A
// JobName can only be made from a text that names exactly one key there, so no
// input can reach a key other than the job's own.

#include <optional>
#include <string>
#include <string_view>

#include "app/jobs/typed_name.h"

namespace mv {

// The sixteen characters a job name may not contain.
inline constexpr std::wstring_view kForbiddenJobNameChars = L"\"#%&'*/:<>?\\{|}~";

class JobName {
 public:
  // A name the user gives: not empty, none of the forbidden characters, no NUL.
  static std::optional<JobName> Make(std::wstring_view text);
  // A name read back from the registry's list of job keys. Such a key may have
  // been made outside the program with characters the program would refuse;
  // it is accepted as long as it names a single key.
  static std::optional<JobName> FromKeyName(std::wstring_view keyName);

  const std::wstring& Text() const { return text_; }
  // Compares as the registry compares key names (case-insensitively).
  bool SameKeyAs(const JobName& other) const;

 private:
  explicit JobName(std::wstring text) : text_(std::move(text)) {}
  std::wstring text_;
};

// What the job name field does after each change (RejectLastForbiddenChar
// with the job name's characters; the caller beeps). Nothing when the text is
// clean.
std::optional<TypedName> RejectForbiddenJobNameChar(const std::wstring& text, std::size_t caret);

std::wstring JobsKeyPath();
std::wstring JobKeyPath(const JobName& job);

}  // namespace mv

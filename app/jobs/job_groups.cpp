/*
 * Reads and writes each group's collapsed flag as a Boolean named after the group under the
 * program's Groups key. A rename writes false under the new name only after deleting the old value
 * succeeds.
 */
#include "app/jobs/job_groups.h"

#include "common/reg_values.h"

namespace mv {

std::wstring GroupsKeyPath() { return RegPath(kProgramKey, L"Groups"); }

bool IsGroupCollapsed(Registry& reg, const std::wstring& group) {
  return RegValues(reg, GroupsKeyPath()).BoolOr(group, false);
}

bool SetGroupCollapsed(Registry& reg, const std::wstring& group, bool collapsed) {
  return RegValues(reg, GroupsKeyPath()).SetBool(group, collapsed);
}

bool RenameGroupState(Registry& reg, const std::wstring& oldName, const std::wstring& newName) {
  const RegValues groups(reg, GroupsKeyPath());
  return groups.Delete(oldName) && groups.SetBool(newName, false);
}

}  // namespace mv

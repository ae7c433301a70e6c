#pragma once
// The Groups key: one Boolean per job group, true while the group is shown
// collapsed in the job list. A group without a value is expanded.

#include <string>

#include "common/registry.h"

namespace mv {

std::wstring GroupsKeyPath();

bool IsGroupCollapsed(Registry& reg, const std::wstring& group);
bool SetGroupCollapsed(Registry& reg, const std::wstring& group, bool collapsed);
// A renamed group loses its old value and starts expanded under the new name.
bool RenameGroupState(Registry& reg, const std::wstring& oldName, const std::wstring& newName);

}  // namespace mv

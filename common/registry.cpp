/*
 * Joins registry path pieces; an empty piece adds no stray backslash.
 */
#include "common/registry.h"

namespace mv {

std::wstring RegPath(const std::wstring& parent, const std::wstring& child) {
  if (parent.empty()) return child;
  if (child.empty()) return parent;
  return parent + L'\\' + child;
}

}  // namespace mv

// core_tests runs the registry and job store suites on the in-memory registry.

#include "tests/shared/registry_param.h"
#include "tests/support/memory_registry.h"

namespace mv::test {

std::vector<RegistryKind> RegistriesUnderTest() {
  return {{"Memory", [] { return std::unique_ptr<Registry>(std::make_unique<MemoryRegistry>()); }}};
}

}  // namespace mv::test

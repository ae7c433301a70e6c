// win_tests runs the registry and job store suites on the real registry of the
// test prefix, starting each test without the program key.

#include "common/registry_win.h"
#include "tests/shared/registry_param.h"

namespace mv::test {

std::vector<RegistryKind> RegistriesUnderTest() {
  return {{"Win32", [] {
             auto reg = std::make_unique<Win32Registry>();
             EXPECT_TRUE(reg->DeleteTree(kProgramKey));
             return std::unique_ptr<Registry>(std::move(reg));
           }}};
}

}  // namespace mv::test

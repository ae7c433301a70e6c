#pragma once
// Suites that must hold for every Registry implementation take one of these as
// their parameter: the in-memory registry in core_tests, the real registry
// under Wine in win_tests.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/registry.h"

namespace mv::test {

struct RegistryKind {
  std::string name;
  // Makes a registry in which the program key does not exist yet.
  std::function<std::unique_ptr<Registry>()> makeEmpty;
};

inline void PrintTo(const RegistryKind& kind, std::ostream* os) { *os << kind.name; }

inline std::string RegistryKindName(const ::testing::TestParamInfo<RegistryKind>& info) { return info.param.name; }

class RegistryTest : public ::testing::TestWithParam<RegistryKind> {
 protected:
  void SetUp() override { registry_ = GetParam().makeEmpty(); }
  Registry& Reg() { return *registry_; }

 private:
  std::unique_ptr<Registry> registry_;
};

// The registries a test program checks; each test program defines it.
std::vector<RegistryKind> RegistriesUnderTest();

// Runs a RegistryTest suite on every registry of the test program.
#define MV_INSTANTIATE_FOR_REGISTRIES(suite)                                                        \
  INSTANTIATE_TEST_SUITE_P(Each, suite, ::testing::ValuesIn(::mv::test::RegistriesUnderTest()), \
                           ::mv::test::RegistryKindName)

}  // namespace mv::test

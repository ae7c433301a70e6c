/*
 * Checks how the update server setting is read: a host with an optional port. When the registry
 * holds nothing usable, a built-in host on port 443 is used instead.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/shell/update_server.h"
#include "tests/support/memory_registry.h"

namespace mv::test {
namespace {

TEST(UpdateServerTest, ParsesHostAndPort) {
  struct Case {
    const wchar_t* setting;
    std::optional<UpdateServer> server;
  };
  // Without a port, 443 is used. A port must be all digits in 1..65535, and a host must be given,
  // contain no blanks and carry no scheme prefix.
  const Case cases[] = {
      {L"updates.example.org", UpdateServer{L"updates.example.org", 443}},
      {L"localhost:8443", UpdateServer{L"localhost", 8443}},
      {L"localhost:65535", UpdateServer{L"localhost", 65535}},
      {L"localhost:0", std::nullopt},
      {L"localhost:65536", std::nullopt},
      {L"localhost:", std::nullopt},
      {L"localhost:84x", std::nullopt},
      {L":8443", std::nullopt},
      {L"", std::nullopt},
      {L"https://localhost", std::nullopt},
      {L"local host", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseUpdateServer(c.setting), c.server) << c.setting;
}

TEST(UpdateServerTest, MakersServerUnlessAUsableOneIsStored) {
  MemoryRegistry registry;
  // An empty registry and an unparsable stored value both give the built-in host.
  EXPECT_EQ(ReadUpdateServer(registry), (UpdateServer{kMakerUpdateHost, 443}));
  registry.WriteText(kProgramKey, kUpdateServerValue, L"bad host");
  EXPECT_EQ(ReadUpdateServer(registry), (UpdateServer{kMakerUpdateHost, 443}));
  registry.WriteText(kProgramKey, kUpdateServerValue, L"localhost:8443");
  EXPECT_EQ(ReadUpdateServer(registry), (UpdateServer{L"localhost", 8443}));
}

}  // namespace
}  // namespace mv::test

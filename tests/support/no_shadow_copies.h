#pragma once
// A shadow-copy connector that never connects, so a source another program
// holds simply fails to copy. Used by tests and benchmark programs alike.

#include <string>

#include "app/fs/shadow_copy_state.h"

namespace mv::test {

class NoShadowCopies final : public ShadowCopyConnector {
 public:
  void ConnectVSS(const std::wstring&, ShadowCopyState&) override {}
};

}  // namespace mv::test

#pragma once
// A shadow-copy connector for benchmark programs: it never connects, so a
// source another program holds simply fails to copy.

#include <string>

#include "app/fs/shadow_copy_state.h"

namespace mv::bench {

class NoShadowCopies final : public ShadowCopyConnector {
 public:
  void ConnectVSS(const std::wstring&, ShadowCopyState&) override {}
};

}  // namespace mv::bench

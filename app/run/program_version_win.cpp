#include "app/run/program_version_win.h"

#include <windows.h>

namespace mv {

ProgramVersion RunningProgramVersion() {
  const HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(VS_VERSION_INFO), MAKEINTRESOURCEW(16));
  if (!found) return {};
  const HGLOBAL loaded = LoadResource(nullptr, found);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) return {};
  const std::span<const std::uint8_t> bytes(static_cast<const std::uint8_t*>(data), SizeofResource(nullptr, found));
  return VersionFromVersionResource(bytes).value_or(ProgramVersion{});
}

}  // namespace mv

/*
 * Finds the running program's own version resource and hands its bytes to the parsers in
 * program_version.h. When any step fails, the version falls back to all zeros.
 */
#include "app/run/program_version_win.h"

#include <windows.h>

namespace mv {

namespace {

// The running program's version resource; empty when it has none.
std::span<const std::uint8_t> OwnVersionResource() {
  const HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(VS_VERSION_INFO), MAKEINTRESOURCEW(16));
  if (!found) return {};
  // A null module handle means the running program's own module. The locked data stays valid while
  // that module is loaded, so the span can outlive this function.
  const HGLOBAL loaded = LoadResource(nullptr, found);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) return {};
  return {static_cast<const std::uint8_t*>(data), SizeofResource(nullptr, found)};
}

}  // namespace

ProgramVersion RunningProgramVersion() {
  return VersionFromVersionResource(OwnVersionResource()).value_or(ProgramVersion{});
}

FileVersion RunningFileVersion() { return FileVersionFromVersionResource(OwnVersionResource()).value_or(FileVersion{}); }

}  // namespace mv

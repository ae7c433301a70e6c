#pragma once
// Opening the file a copy reads, and finding it in the run's shadow copy.

#include <windows.h>

#include <string>

#include "app/fs/shadow_copy_state.h"
#include "common/handles_win.h"

namespace mv {

// Opens a file for the copy's reads (GENERIC_READ, shared for reading and
// writing, backup semantics). On failure the handle is invalid and error holds
// the system's error code.
UniqueFileHandle OpenCopySource(const std::wstring& path, DWORD& error);

// Where liveSource can be read in the run's snapshot: the snapshot root
// followed by the path without its drive part. Connects to the shadow-copy
// helper at most once per run, and only for a removable or fixed drive.
// Empty when no snapshot of the source's drive is in use.
std::wstring SnapshotSourcePath(const std::wstring& liveSource, ShadowCopyState& shadow,
                                ShadowCopyConnector& connector);

}  // namespace mv

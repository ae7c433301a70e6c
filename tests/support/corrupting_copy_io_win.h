#pragma once
// A CopyIo that writes every chunk with its first byte changed, as a failing
// disk might: the copy succeeds, and only a verification can tell.

#include <string>

#include "app/fs/copy_io_win.h"

namespace mv::test {

class CorruptingCopyIo final : public CopyIo {
 public:
  bool Read(HANDLE file, void* buffer, DWORD length, DWORD& bytesRead) override {
    return ReadFile(file, buffer, length, &bytesRead, nullptr) != FALSE;
  }
  bool Write(HANDLE file, const void* data, DWORD length, DWORD& bytesWritten) override {
    std::string bytes(static_cast<const char*>(data), length);
    if (!bytes.empty()) bytes[0] = static_cast<char>(bytes[0] ^ 0x5A);
    return WriteFile(file, bytes.data(), length, &bytesWritten, nullptr) != FALSE;
  }
};

}  // namespace mv::test

/*
 * Passes the copy loop's reads and writes straight to ReadFile and WriteFile through one shared
 * SystemIo instance.
 */
#include "app/fs/copy_io_win.h"

namespace mv {

namespace {

class SystemIo final : public CopyIo {
 public:
  bool Read(HANDLE file, void* buffer, DWORD length, DWORD& bytesRead) override {
    // The count is zeroed first, so it reads zero unless the call reports bytes.
    bytesRead = 0;
    return ReadFile(file, buffer, length, &bytesRead, nullptr) != FALSE;
  }
  bool Write(HANDLE file, const void* data, DWORD length, DWORD& bytesWritten) override {
    bytesWritten = 0;
    return WriteFile(file, data, length, &bytesWritten, nullptr) != FALSE;
  }
};

}  // namespace

CopyIo& SystemCopyIo() {
  static SystemIo io;
  return io;
}

}  // namespace mv

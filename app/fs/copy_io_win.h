#pragma once
// The reads and writes of the copy loop. The product passes them straight to
// the system; tests stand in to make a read or a write fail part-way.

#include <windows.h>

namespace mv {

class CopyIo {
 public:
  virtual ~CopyIo() = default;
  // As ReadFile: false on failure, with the thread's last error set.
  virtual bool Read(HANDLE file, void* buffer, DWORD length, DWORD& bytesRead) = 0;
  // As WriteFile: false on failure, with the thread's last error set.
  virtual bool Write(HANDLE file, const void* data, DWORD length, DWORD& bytesWritten) = 0;
};

// ReadFile and WriteFile.
CopyIo& SystemCopyIo();

}  // namespace mv

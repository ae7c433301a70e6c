#pragma once
// The data buffer of file copies, kept from one copy to the next. A fresh
// buffer of a megabyte or more costs more to obtain than copying a small file
// takes, so a run hands the same buffer to all its copies.
//
// It holds two chunks, so that a copy can read into one while the digest of
// the other is still being computed.

#include <cstdint>
#include <memory>
#include <span>

namespace mv {

struct CopyChunks {
  std::span<std::uint8_t> first;
  std::span<std::uint8_t> second;
};

class CopyBuffer {
 public:
  // Two chunks of exactly `chunkBytes` bytes each, contents unspecified; both
  // empty when that much memory cannot be had. Reallocated only when the size
  // changes.
  CopyChunks Get(std::uint32_t chunkBytes);

 private:
  std::unique_ptr<std::uint8_t[]> data_;
  std::uint32_t chunkBytes_ = 0;
};

}  // namespace mv

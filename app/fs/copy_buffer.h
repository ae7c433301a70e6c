#pragma once
// The data buffer of file copies, kept from one copy to the next. A fresh
// buffer of a megabyte or more costs more to obtain than copying a small file
// takes, so a run hands the same buffer to all its copies.

#include <cstdint>
#include <memory>
#include <span>

namespace mv {

class CopyBuffer {
 public:
  // A buffer of exactly `bytes` bytes, contents unspecified; empty when that
  // much memory cannot be had. Reallocated only when the size changes.
  std::span<std::uint8_t> Get(std::uint32_t bytes);

 private:
  std::unique_ptr<std::uint8_t[]> data_;
  std::uint32_t size_ = 0;
};

}  // namespace mv

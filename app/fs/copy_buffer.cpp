#include "app/fs/copy_buffer.h"

#include <new>

namespace mv {

std::span<std::uint8_t> CopyBuffer::Get(std::uint32_t bytes) {
  if (size_ != bytes || !data_) {
    data_.reset();
    size_ = 0;
    // Not zero-filled: a small file touches only the pages it uses.
    data_.reset(new (std::nothrow) std::uint8_t[bytes]);
    if (!data_) return {};
    size_ = bytes;
  }
  return {data_.get(), size_};
}

}  // namespace mv

#include "app/fs/copy_buffer.h"

#include <new>

namespace mv {

CopyChunks CopyBuffer::Get(std::uint32_t chunkBytes) {
  if (chunkBytes_ != chunkBytes || !data_) {
    data_.reset();
    chunkBytes_ = 0;
    // Not zero-filled: a small file touches only the pages it uses, and a
    // copy without a digest never touches the second chunk.
    data_.reset(new (std::nothrow) std::uint8_t[2 * static_cast<std::size_t>(chunkBytes)]);
    if (!data_) return {};
    chunkBytes_ = chunkBytes;
  }
  return {{data_.get(), chunkBytes_}, {data_.get() + chunkBytes_, chunkBytes_}};
}

}  // namespace mv

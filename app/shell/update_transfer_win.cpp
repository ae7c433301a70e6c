#include "app/shell/update_transfer_win.h"

#include "common/handles_win.h"

namespace mv {

UpdateTransfer::~UpdateTransfer() {
  Cancel();
  Join();
}

void UpdateTransfer::Join() {
  if (worker_.joinable()) worker_.join();
}

void UpdateTransfer::StartToMemory(HttpsRequest request) { Start(std::move(request), INVALID_HANDLE_VALUE); }

bool UpdateTransfer::StartToFile(HttpsRequest request, const std::wstring& targetPath) {
  const HANDLE file = CreateFileW(targetPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                  nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  Start(std::move(request), file);
  return true;
}

std::uint64_t UpdateTransfer::TakeProgress() {
  progressPosted_ = false;
  return received_;
}

void UpdateTransfer::Start(HttpsRequest request, HANDLE file) {
  Cancel();
  Join();
  cancel_ = false;
  received_ = 0;
  progressPosted_ = false;
  body_.clear();
  const unsigned number = ++number_;
  worker_ = std::thread([this, request = std::move(request), file, number] {
    UniqueHandle<FileHandleTraits> target(file);
    const BodySink sink = [&](const std::uint8_t* data, std::size_t length) {
      if (target) {
        DWORD written = 0;
        if (!WriteFile(target.Get(), data, static_cast<DWORD>(length), &written, nullptr) || written != length)
          return false;
      } else {
        body_.append(reinterpret_cast<const char*>(data), length);
      }
      received_ += length;
      if (!progressPosted_.exchange(true)) Post(TransferEvent::Progress, number);
      return true;
    };
    try {
      outcome_ = FetchHttps(request, sink, cancel_);
    } catch (...) {  // no exception leaves the thread (an answer too large for memory)
      outcome_ = FetchOutcome::Failed;
    }
    target.Reset();
    Post(TransferEvent::Finished, number);
  });
}

}  // namespace mv

/*
 * Runs each transfer on its own thread with a fresh Run that the thread holds through its own
 * shared pointer, so a worker let go by Abandon writes only into its old Run. Events carry the
 * transfer's number so the window can drop those of earlier transfers.
 */
#include "app/shell/update_transfer_win.h"

#include "common/handles_win.h"

namespace mv {

void UpdateTransfer::Abandon() {
  if (!worker_.joinable()) return;
  run_->cancel = true;
  worker_.detach();
}

void UpdateTransfer::Join() {
  if (worker_.joinable()) worker_.join();
}

void UpdateTransfer::StartToMemory(HttpsRequest request) { Start(std::move(request), INVALID_HANDLE_VALUE); }

bool UpdateTransfer::StartToFile(HttpsRequest request, const std::wstring& targetPath) {
  // Share mode 0 with CREATE_ALWAYS: an existing file is truncated, and no one else can open it
  // while the worker writes.
  const HANDLE file = CreateFileW(targetPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                  nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  Start(std::move(request), file);
  return true;
}

std::uint64_t UpdateTransfer::TakeProgress() {
  run_->progressPosted = false;
  return run_->received;
}

void UpdateTransfer::Start(HttpsRequest request, HANDLE file) {
  Abandon();
  run_ = std::make_shared<Run>();
  const unsigned number = ++number_;
  worker_ = std::thread([run = run_, window = window_, message = message_, request = std::move(request), file,
                         number] {
    const auto post = [&](TransferEvent event) {
      PostMessageW(window, message, static_cast<WPARAM>(event), static_cast<LPARAM>(number));
    };
    UniqueHandle<FileHandleTraits> target(file);
    const BodySink sink = [&](const std::uint8_t* data, std::size_t length) {
      if (target) {
        DWORD written = 0;
        if (!WriteFile(target.Get(), data, static_cast<DWORD>(length), &written, nullptr) || written != length)
          return false;
      } else {
        run->body.append(reinterpret_cast<const char*>(data), length);
      }
      run->received += length;
      // Only one Progress message waits at a time: the flag stays set until TakeProgress clears
      // it.
      if (!run->progressPosted.exchange(true)) post(TransferEvent::Progress);
      return true;
    };
    try {
      run->outcome = FetchHttps(request, sink, run->cancel);
    } catch (...) {  // no exception leaves the thread (an answer too large for memory)
      run->outcome = FetchOutcome::Failed;
    }
    // The file is closed before Finished is posted, so the window finds it complete and closed
    // when it judges it.
    target.Reset();
    post(TransferEvent::Finished);
  });
}

}  // namespace mv

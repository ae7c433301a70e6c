#pragma once
// A yes/no flag that one thread sets and others read: the run's cancel and
// pause, which the windows set on the main thread and the copy workers read
// between chunks. It reads and assigns like a bool.

#include <atomic>

namespace mv {

class SharedFlag {
 public:
  SharedFlag(bool value = false) : value_(value) {}  // NOLINT: reads like a bool
  SharedFlag(const SharedFlag& other) : value_(other.Get()) {}
  SharedFlag& operator=(const SharedFlag& other) { return *this = other.Get(); }
  SharedFlag& operator=(bool value) {
    value_.store(value, std::memory_order_release);
    return *this;
  }

  bool Get() const { return value_.load(std::memory_order_acquire); }
  operator bool() const { return Get(); }  // NOLINT: reads like a bool

 private:
  std::atomic<bool> value_;
};

}  // namespace mv

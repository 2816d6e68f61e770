// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "io/io_result.h"

namespace zig {

// Owns one open file descriptor and closes it on the way out.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  ~UniqueFd() { Reset(); }
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.Release()) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
      Reset();
      fd_ = other.Release();
    }
    return *this;
  }

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  void Reset();

 private:
  int fd_ = -1;
};

// The system's English text for an errno value.
std::string SystemReason(int error);

// Opens path without waiting for the other end of a pipe: a pipe that nobody
// reads or writes would otherwise hold the program forever. The descriptor is
// blocking again once open, so reads and writes behave as usual.
UniqueFd OpenWithoutWaiting(const std::string& path, int flags);

// Writes every byte, going on after interruptions and short writes. On
// failure errno holds the reason.
bool WriteAll(int fd, std::string_view bytes);

// The folder that holds path.
std::string FolderOf(const std::string& path);

}  // namespace zig

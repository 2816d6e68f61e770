// SPDX-License-Identifier: MIT
#include "cli/standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iostream>
#include <streambuf>

namespace zig::cli {
namespace {

// The stream library reports a failed write only as a bad stream; by the
// time the run ends, errno says nothing about it any more. This buffer
// writes the descriptor itself and keeps the reason of the first failure.
// After one, it takes nothing more, so the stream stays bad.
class DescriptorBuffer : public std::streambuf {
 public:
  explicit DescriptorBuffer(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }

  int error() const { return error_; }

 protected:
  int_type overflow(int_type ch) override {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(ch);
      pbump(1);
    }
    return traits_type::not_eof(ch);
  }

  int sync() override { return Drain() ? 0 : -1; }

 private:
  bool Drain() {
    if (error_ != 0) return false;
    const char* next = pbase();
    while (next < pptr()) {
      const ssize_t written = ::write(fd_, next, static_cast<std::size_t>(pptr() - next));
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) {
        error_ = written < 0 ? errno : EIO;
        return false;
      }
      next += written;
    }
    setp(buffer_, buffer_ + sizeof buffer_);
    return true;
  }

  int fd_;
  int error_ = 0;
  char buffer_[1 << 14];
};

// Never destroyed: the stream library flushes std::cout after every static
// object of this file is gone.
DescriptorBuffer& Buffer() {
  static DescriptorBuffer* const buffer = new DescriptorBuffer(STDOUT_FILENO);
  return *buffer;
}

}  // namespace

void StartStandardOutput() {
  std::signal(SIGPIPE, SIG_IGN);
  std::cout.rdbuf(&Buffer());
}

int StandardOutputError() {
  return Buffer().error();
}

}  // namespace zig::cli

// SPDX-License-Identifier: MIT
#include "io/posix_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zig {

// Wraps the POSIX calls for opening, closing and writing files and turns errno values into
// messages. OpenWithoutWaiting and WriteAll leave their reason in errno, so a caller must read it
// before making another system call.
void UniqueFd::Reset() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::string SystemReason(int error) {
  return std::strerror(error);
}

IoResult SystemFailure(std::string_view what, int error) {
  return Failure(std::string(what) + ": " + SystemReason(error), error);
}

UniqueFd OpenWithoutWaiting(const std::string& path, int flags) {
  UniqueFd fd(::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC));
  if (!fd.valid()) return fd;
  const int status = ::fcntl(fd.get(), F_GETFL);
  if (status < 0 || ::fcntl(fd.get(), F_SETFL, status & ~O_NONBLOCK) != 0) {
    // Reset closes the descriptor, and close may overwrite errno, so the reason is kept aside and
    // put back.
    const int error = errno;
    fd.Reset();
    errno = error;
  }
  return fd;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  // For "/a" the part before the slash is empty, but the folder is the root.
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace zig

// SPDX-License-Identifier: MIT
#include "io/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "io/posix_file.h"

namespace zig {

namespace {

// Why a file of this kind is not read; ok for a regular file.
IoResult KindRefused(const struct stat& info) {
  if (S_ISREG(info.st_mode)) return {};
  if (S_ISDIR(info.st_mode)) return SystemFailure("cannot read", EISDIR);
  return Failure("cannot read: not a regular file");
}

}  // namespace

IoResult ReadFileStart(const std::string& path, std::size_t limit, std::string& bytes) {
  bytes.clear();
  // Looked at before it is opened, since opening a device can already do
  // something; and again once open, in case the name changed hands.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return SystemFailure("cannot open", errno);
  if (IoResult refused = KindRefused(info); !refused.ok) return refused;
  const UniqueFd in = OpenWithoutWaiting(path, O_RDONLY);
  if (!in.valid()) return SystemFailure("cannot open", errno);
  if (::fstat(in.get(), &info) != 0) return SystemFailure("cannot read", errno);
  if (IoResult refused = KindRefused(info); !refused.ok) return refused;
  bytes.resize(limit);
  std::size_t got = 0;
  while (got < limit) {
    const ssize_t n = ::read(in.get(), bytes.data() + got, limit - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      bytes.clear();
      return SystemFailure("cannot read", error);
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return {};
}

}  // namespace zig

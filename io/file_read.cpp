#include "io/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "io/posix_file.h"

namespace zig {

namespace {

// Why a file of this kind is not read, or nothing for a regular file.
const char* KindRefused(const struct stat& info) {
  if (S_ISREG(info.st_mode)) return nullptr;
  if (S_ISDIR(info.st_mode)) return "cannot read: Is a directory";
  return "cannot read: not a regular file";
}

}  // namespace

IoResult ReadFileStart(const std::string& path, std::size_t limit, std::string& bytes) {
  bytes.clear();
  // Looked at before it is opened, since opening a device can already do
  // something; and again once open, in case the name changed hands.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return Failure("cannot open: " + SystemReason(errno));
  if (const char* refused = KindRefused(info)) return Failure(refused);
  const UniqueFd in = OpenWithoutWaiting(path, O_RDONLY);
  if (!in.valid()) return Failure("cannot open: " + SystemReason(errno));
  if (::fstat(in.get(), &info) != 0) return Failure("cannot read: " + SystemReason(errno));
  if (const char* refused = KindRefused(info)) return Failure(refused);
  bytes.resize(limit);
  std::size_t got = 0;
  while (got < limit) {
    const ssize_t n = ::read(in.get(), bytes.data() + got, limit - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      bytes.clear();
      return Failure("cannot read: " + SystemReason(error));
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return {};
}

}  // namespace zig

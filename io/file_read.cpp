#include "io/file_read.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "io/posix_file.h"

namespace zig {

IoResult ReadFileStart(const std::string& path, std::size_t limit, std::string& bytes) {
  bytes.clear();
  const UniqueFd in = OpenWithoutWaiting(path, O_RDONLY);
  if (!in.valid()) return Failure("cannot open: " + SystemReason(errno));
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

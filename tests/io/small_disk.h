// SPDX-License-Identifier: MIT
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <string>

#include "io/io_test_support.h"

namespace zig::test {

// A folder on a small memory file system of its own, to run out of room in.
// Mounting needs root; where the system refuses, mounted() is false and the
// test skips.
class SmallDisk {
 public:
  // flags as for mount(2), such as MS_RDONLY.
  explicit SmallDisk(const char* size = "64k", unsigned long flags = 0) {
    mounted_ = ::mount("tmpfs", folder_.path().c_str(), "tmpfs", flags,
                       (std::string("size=") + size).c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(folder_.path().c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  std::string File(const std::string& name) const { return folder_.File(name); }
  std::string path() const { return folder_.path().string(); }

  // Fills the disk with a file of its own until only about `left` bytes are
  // free.
  void FillLeaving(long long left) {
    struct statvfs info {};
    if (::statvfs(path().c_str(), &info) != 0) return;
    const long long free = static_cast<long long>(info.f_bavail) * info.f_frsize;
    const int fd = ::open(File("filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string block(4096, 'f');
    for (long long written = 0; written + left < free;) {
      const ssize_t n =
          ::write(fd, block.data(), std::min<long long>(block.size(), free - left - written));
      if (n <= 0) break;
      written += n;
    }
    ::close(fd);
  }

 private:
  TempDir folder_;
  bool mounted_ = false;
};

}  // namespace zig::test

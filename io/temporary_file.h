// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <utility>

#include "io/io_result.h"
#include "io/posix_file.h"

namespace zig {

// A new file in a folder that takes a save's contents before it replaces the
// target by a rename. Where the system allows it the file has no name until
// just before that rename, so a program killed while writing it leaves
// nothing behind; elsewhere it is a hidden file named after the process
// (".zigguret-<pid>-<n>.tmp"), which RemoveStaleTemporaries clears away
// once that process is gone.
class TemporaryFile {
 public:
  // Creates the file in folder; on failure the result is not valid and errno
  // holds the reason.
  static TemporaryFile Create(const std::string& folder);

  TemporaryFile(TemporaryFile&& other) noexcept
      : folder_(std::move(other.folder_)),
        fd_(std::move(other.fd_)),
        path_(std::exchange(other.path_, {})) {}
  TemporaryFile& operator=(TemporaryFile&&) = delete;
  ~TemporaryFile() { Discard(); }

  bool valid() const { return fd_.valid(); }
  int fd() const { return fd_.get(); }

  // Closes the file and renames it over target. On failure the file is
  // gone and the result names the step that failed.
  IoResult Replace(const std::string& target);

  // Removes the file; nothing of it stays.
  void Discard();

 private:
  explicit TemporaryFile(std::string folder) : folder_(std::move(folder)) {}
  bool GiveName();

  std::string folder_;
  UniqueFd fd_;
  std::string path_;  // empty while the file has no name
};

// Removes the hidden temporaries in folder that were left by processes that
// no longer run, whoever owns them, as far as the folder lets this user.
void RemoveStaleTemporaries(const std::string& folder);

}  // namespace zig

// SPDX-License-Identifier: MIT
#include "io/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>

namespace zig {
namespace {

constexpr char kPrefix[] = ".zigguret-";
constexpr char kSuffix[] = ".tmp";
constexpr int kAttempts = 100;

// A short name of its own, so a target name near the length limit still
// leaves room for it.
std::string TemporaryName(pid_t pid, int attempt) {
  return kPrefix + std::to_string(pid) + "-" + std::to_string(attempt) + kSuffix;
}

// The process a name of TemporaryName's form belongs to, or 0 for any other
// name.
pid_t OwnerOfName(const char* name) {
  long pid = 0;
  int attempt = 0;
  int end = 0;
  const std::string format = std::string(kPrefix) + "%ld-%d" + kSuffix + "%n";
  if (std::sscanf(name, format.c_str(), &pid, &attempt, &end) != 2 || name[end] != '\0' ||
      pid <= 0) {
    return 0;
  }
  return TemporaryName(static_cast<pid_t>(pid), attempt) == name ? static_cast<pid_t>(pid) : 0;
}

// Files without a name need the system's support and, to be named later, a
// way to reach the open file by a path.
bool CanCreateUnnamed() {
  static const bool procMounted = ::access("/proc/self/fd", X_OK) == 0;
  return procMounted;
}

bool Unsupported(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

}  // namespace

TemporaryFile TemporaryFile::Create(const std::string& folder) {
  TemporaryFile temp(folder);
  if (CanCreateUnnamed()) {
    temp.fd_ = UniqueFd(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (temp.fd_.valid() || !Unsupported(errno)) return temp;
  }
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string path = folder + "/" + TemporaryName(::getpid(), attempt);
    temp.fd_ = UniqueFd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (temp.fd_.valid()) {
      temp.path_ = path;
      break;
    }
    if (errno != EEXIST) break;
  }
  return temp;
}

bool TemporaryFile::GiveName() {
  if (!path_.empty()) return true;
  const std::string self = "/proc/self/fd/" + std::to_string(fd_.get());
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string path = folder_ + "/" + TemporaryName(::getpid(), attempt);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      path_ = path;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

IoResult TemporaryFile::Replace(const std::string& target) {
  auto fail = [this](const char* what) {
    const int error = errno;
    Discard();
    return SystemFailure(what, error);
  };
  // Named only now, so that the name exists for as short a time as can be.
  if (!GiveName()) return fail("cannot replace");
  if (::close(fd_.Release()) != 0) return fail("cannot write");
  if (::rename(path_.c_str(), target.c_str()) != 0) return fail("cannot replace");
  path_.clear();
  return {};
}

void TemporaryFile::Discard() {
  fd_.Reset();
  if (!path_.empty()) ::unlink(path_.c_str());
  path_.clear();
}

void RemoveStaleTemporaries(const std::string& folder) {
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), &::closedir);
  if (!listing) return;
  const int folderFd = ::dirfd(listing.get());
  while (const dirent* entry = ::readdir(listing.get())) {
    const pid_t pid = OwnerOfName(entry->d_name);
    if (pid == 0 || pid == ::getpid()) continue;
    // Only once their process has gone: a save under way in another program
    // keeps its file. Whoever owns the file: a save over another user's file
    // hands its temporary to that user before naming it, so a save killed
    // there leaves a file of theirs. The folder's rules (a sticky folder
    // keeps others' files) decide whether this user may remove it.
    struct stat info {};
    if (::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(info.st_mode)) {
      continue;
    }
    if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
    ::unlinkat(folderFd, entry->d_name, 0);
  }
}

}  // namespace zig

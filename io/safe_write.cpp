// SPDX-License-Identifier: MIT
#include "io/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include "io/posix_file.h"
#include "io/temporary_file.h"

namespace zig {
namespace {

// The name of the file that a dangling symbolic link at path names, found
// as open() would find it, so that a save through the link creates that file
// and the link itself stays as it is.
bool FollowDanglingLinks(std::string& path) {
  for (int hop = 0; hop < 40; ++hop) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    std::string named(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.c_str(), named.data(), named.size());
    if (length < 0) return false;
    named.resize(static_cast<std::size_t>(length));
    path = named.front() == '/' ? named : FolderOf(path) + "/" + named;
  }
  errno = ELOOP;
  return false;
}

// The real path of an existing file reached through links, so that the
// replacement takes the place of the file and not of a link to it.
bool ResolveExisting(std::string& path) {
  std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                       &std::free);
  if (!resolved) return false;
  path = resolved.get();
  return true;
}

// A failure of the step `what` for the reason errno holds now.
IoResult FailedStep(const char* what) {
  return SystemFailure(what, errno);
}

// The reason a folder takes no new file when it is missing, or a file
// stands in its path: the first part of the path that is no folder, named,
// so that a typing slip in a long path shows at once.
IoResult NoSuchFolder(const std::string& folder, int error) {
  std::string missing = folder;
  for (;;) {
    struct stat st {};
    const std::size_t slash = missing.find_last_of('/');
    const std::string above = slash == std::string::npos ? "." : missing.substr(0, slash);
    const bool aboveExists = ::stat(above.empty() ? "/" : above.c_str(), &st) == 0;
    if (aboveExists && !S_ISDIR(st.st_mode)) {
      return Failure(above + " is not a folder", ENOTDIR);
    }
    if (aboveExists || above == missing || slash == std::string::npos || above.empty()) break;
    missing = above;
  }
  struct stat st {};
  if (::stat(missing.c_str(), &st) == 0) {
    if (!S_ISDIR(st.st_mode)) return Failure(missing + " is not a folder", ENOTDIR);
    return SystemFailure("cannot create temporary file", error);
  }
  return Failure("the folder " + missing + " does not exist", ENOENT);
}

// A device or a pipe (/dev/null, a FIFO) takes the bytes as they come; a
// rename would put a plain file in its place.
IoResult WriteToDevice(const std::string& path, std::string_view bytes) {
  const UniqueFd out = OpenWithoutWaiting(path, O_WRONLY | O_TRUNC);
  if (!out.valid()) return FailedStep("cannot open");
  if (!WriteAll(out.get(), bytes)) return FailedStep("cannot write");
  return {};
}

// Overwrites a regular file where it stands, for the cases a replacement
// cannot serve. Not atomic: the new contents go out in one write over the
// old ones, which on a full disk still fit where the old bytes were, and only
// then is the file cut to their length.
IoResult WriteFileInPlace(const std::string& path, std::string_view bytes) {
  const UniqueFd out = OpenWithoutWaiting(path, O_WRONLY);
  if (!out.valid()) return FailedStep("cannot open");
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        ::pwrite(out.get(), bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return FailedStep("cannot write");
    done += static_cast<std::size_t>(n);
  }
  if (::ftruncate(out.get(), static_cast<off_t>(bytes.size())) != 0) {
    return FailedStep("cannot write");
  }
  if (::fsync(out.get()) != 0) return FailedStep("cannot flush");
  return {};
}

bool TakeOwnerOf(int fd, const struct stat& old) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return false;
  if (now.st_uid == old.st_uid && now.st_gid == old.st_gid) return true;
  return ::fchown(fd, old.st_uid, old.st_gid) == 0;
}

void FlushFolder(const std::string& folder) {
  // Makes the renames durable; a failure here no longer endangers data.
  const UniqueFd folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folderFd.valid()) ::fsync(folderFd.get());
}

bool Holds(const std::vector<std::string>& folders, const std::string& folder) {
  // A batch writes to one folder or a few: the newest is looked at first.
  for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
    if (*it == folder) return true;
  }
  return false;
}

// What a write leaves to its batch.
struct BatchPart {
  std::vector<std::string>* swept = nullptr;    // null: clear stale temporaries
  std::vector<std::string>* toFlush = nullptr;  // null: flush the folder now
};

IoResult WriteFile(const std::string& path, std::string_view bytes, const BatchPart& batch);

}  // namespace

IoResult WriteFileAtomically(const std::string& path, std::string_view bytes) {
  return WriteFile(path, bytes, {});
}

IoResult SafeWriteBatch::Write(const std::string& path, std::string_view bytes) {
  return WriteFile(path, bytes, {&swept_, &toFlush_});
}

void SafeWriteBatch::Finish() {
  for (const std::string& folder : toFlush_) FlushFolder(folder);
  toFlush_.clear();
}

namespace {

IoResult WriteFile(const std::string& path, std::string_view bytes, const BatchPart& batch) {
  if (path.empty()) return SystemFailure("cannot create", ENOENT);
  std::string target = path;
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (!replacing && !FollowDanglingLinks(target)) return FailedStep("cannot open");
  if (replacing && S_ISDIR(old.st_mode)) return SystemFailure("cannot replace", EISDIR);
  // A file the user may not write to stays protected, as it would against
  // writing in place.
  if (replacing && ::access(target.c_str(), W_OK) != 0) return FailedStep("cannot open");
  // Opened by the name given: a link such as /dev/stdout may lead to a pipe
  // that has no path of its own.
  if (replacing && !S_ISREG(old.st_mode)) return WriteToDevice(target, bytes);
  if (replacing && !ResolveExisting(target)) return WriteFileInPlace(path, bytes);
  // A rename would give the one name a new file and leave the other names
  // with the old one: a file known by several names is written where it is.
  if (replacing && old.st_nlink > 1) return WriteFileInPlace(target, bytes);

  const std::string folder = FolderOf(target);
  if (batch.swept == nullptr || !Holds(*batch.swept, folder)) {
    RemoveStaleTemporaries(folder);
    if (batch.swept != nullptr) batch.swept->push_back(folder);
  }
  TemporaryFile temp = TemporaryFile::Create(folder);
  if (!temp.valid()) {
    // A folder that takes no new file (no write permission on it) still lets
    // a writable file in it be written, as a plain write would.
    if (replacing && (errno == EACCES || errno == EPERM)) return WriteFileInPlace(target, bytes);
    if (errno == ENOENT || errno == ENOTDIR) return NoSuchFolder(folder, errno);
    return FailedStep("cannot create temporary file");
  }

  auto fail = [&temp](const char* what) {
    const IoResult failure = FailedStep(what);
    temp.Discard();
    return failure;
  };
  if (replacing) {
    // The new file takes the owner, group and mode of the one it replaces.
    // Only root may give a file to another user, and a user may only give it
    // a group of their own; where the system refuses, the old file is
    // written where it is, which keeps all three.
    if (!TakeOwnerOf(temp.fd(), old)) {
      if (errno != EPERM) return fail("cannot set owner");
      temp.Discard();
      return WriteFileInPlace(target, bytes);
    }
    // After the owner, since a change of owner clears the set-id bits.
    if (::fchmod(temp.fd(), old.st_mode & 07777) != 0) return fail("cannot set mode");
  }
  if (!WriteAll(temp.fd(), bytes)) return fail("cannot write");
  if (::fsync(temp.fd()) != 0) return fail("cannot flush");
  const IoResult replaced = temp.Replace(target);
  if (!replaced.ok) return replaced;

  if (batch.toFlush == nullptr) {
    FlushFolder(folder);
  } else if (!Holds(*batch.toFlush, folder)) {
    batch.toFlush->push_back(folder);
  }
  return {};
}

}  // namespace
}  // namespace zig

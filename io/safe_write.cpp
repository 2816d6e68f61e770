#include "io/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "io/posix_file.h"

namespace zig {
namespace {

// A save through a symbolic link replaces the file it points at and keeps
// the link.
std::string ResolveTarget(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                       &std::free);
  return resolved ? std::string(resolved.get()) : path;
}

IoResult WriteInPlace(const std::string& path, std::string_view bytes) {
  const UniqueFd out = OpenWithoutWaiting(path, O_WRONLY | O_TRUNC);
  if (!out.valid()) return Failure("cannot open: " + SystemReason(errno));
  if (!WriteAll(out.get(), bytes)) return Failure("cannot write: " + SystemReason(errno));
  return {};
}

}  // namespace

IoResult WriteFileAtomically(const std::string& path, std::string_view bytes) {
  if (path.empty()) return Failure("cannot create: " + SystemReason(ENOENT));
  const std::string target = ResolveTarget(path);

  // The new file takes the permissions of the one it replaces, or those a
  // plain create would give it.
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (replacing && S_ISDIR(old.st_mode)) return Failure("cannot replace: " + SystemReason(EISDIR));
  // A file the user may not write to stays protected, as it would against
  // writing in place.
  if (replacing && ::access(target.c_str(), W_OK) != 0) {
    return Failure("cannot open: " + SystemReason(errno));
  }
  // A device or a pipe (/dev/null, a FIFO) takes the bytes as they come; a
  // rename would put a plain file in its place.
  if (replacing && !S_ISREG(old.st_mode)) return WriteInPlace(target, bytes);

  UniqueFd temp;
  std::string tempPath;
  for (int attempt = 0; attempt < 100 && !temp.valid(); ++attempt) {
    // A short name of its own, so a target name near the length limit still
    // leaves room for it.
    tempPath = FolderOf(target) + "/.zigguret-" + std::to_string(::getpid()) + "-" +
               std::to_string(attempt) + ".tmp";
    temp = UniqueFd(::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!temp.valid() && errno != EEXIST) break;
  }
  if (!temp.valid()) return Failure("cannot create temporary file: " + SystemReason(errno));

  auto fail = [&tempPath](const char* what) {
    const int error = errno;
    ::unlink(tempPath.c_str());
    return Failure(std::string(what) + ": " + SystemReason(error));
  };
  if (replacing && ::fchmod(temp.get(), old.st_mode & 07777) != 0) return fail("cannot set mode");
  if (!WriteAll(temp.get(), bytes)) return fail("cannot write");
  if (::fsync(temp.get()) != 0) return fail("cannot flush");
  if (::close(temp.Release()) != 0) return fail("cannot write");
  if (::rename(tempPath.c_str(), target.c_str()) != 0) return fail("cannot replace");

  // Make the rename itself durable; a failure here no longer endangers data.
  const UniqueFd folder(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.valid()) ::fsync(folder.get());
  return {};
}

}  // namespace zig

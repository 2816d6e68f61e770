#include "cli/output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "cli/command.h"
#include "cli/messages.h"
#include "io/safe_write.h"

namespace zig::cli {
namespace {

std::string CannotWrite(int error) {
  return std::string("cannot write: ") + std::strerror(error);
}

int WriteStandardOutput(std::string_view bytes) {
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
      std::fflush(stdout) != 0) {
    return FileError(OutputName("-"), CannotWrite(errno), kExitWriteFailed);
  }
  return kExitOk;
}

// A private folder for one scratch file, removed with what it holds.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::error_code ignored;
    std::string pattern =
        (std::filesystem::temp_directory_path(ignored) / "zigguret-cli.XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

int WriteOutput(const std::string& out, std::string_view bytes) {
  if (out == "-") return WriteStandardOutput(bytes);
  const IoResult result = WriteFileAtomically(out, bytes);
  return result.ok ? kExitOk : FileError(out, result.message, kExitWriteFailed);
}

int WriteOutput(const std::string& out,
                const std::function<IoResult(const std::string& path)>& write) {
  if (out != "-") {
    const IoResult result = write(out);
    return result.ok ? kExitOk : FileError(out, result.message, kExitWriteFailed);
  }
  const ScratchFolder scratch;
  if (scratch.path().empty()) {
    return FileError(OutputName(out),
                     std::string("cannot create temporary folder: ") + std::strerror(errno),
                     kExitWriteFailed);
  }
  const std::string file = scratch.path() + "/output";
  const IoResult result = write(file);
  if (!result.ok) return FileError(OutputName(out), result.message, kExitWriteFailed);
  std::ifstream in(file, std::ios::binary);
  if (!in) return FileError(OutputName(out), "cannot read the temporary file", kExitWriteFailed);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return WriteStandardOutput(bytes);
}

int FinishStandardOutput(int exitCode) {
  errno = 0;
  std::cout.flush();
  const bool failed = std::fflush(stdout) != 0 || std::ferror(stdout) || !std::cout;
  // A failure already reported keeps its code and its one message.
  if (!failed || exitCode != kExitOk) return exitCode;
  const int error = errno != 0 ? errno : EIO;
  return FileError(OutputName("-"), CannotWrite(error), kExitWriteFailed);
}

}  // namespace zig::cli

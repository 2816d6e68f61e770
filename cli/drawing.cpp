#include "cli/drawing.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace zig::cli {
namespace {

// The module sits at the same place relative to zigguret-cli in the build
// tree and in an installed tree.
std::string ModulePath() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return ZIG_DRAWING_MODULE;
  return (self.parent_path() / ZIG_DRAWING_MODULE).lexically_normal().string();
}

}  // namespace

IoResult DrawToBytes(Drawing drawing, const std::string& format, const PuzzleState& puzzle,
                     std::string& bytes) {
  // Loaded once and never closed: Qt keeps process-wide state until exit.
  static void* const module = ::dlopen(ModulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    const char* reason = ::dlerror();
    return IoResult{false, std::string("cannot load the drawing module: ") +
                               (reason != nullptr ? reason : ModulePath())};
  }
  const auto draw = reinterpret_cast<DrawEntry>(::dlsym(module, kDrawEntryName));
  if (draw == nullptr) return IoResult{false, "the drawing module has no entry point"};
  IoResult result;
  draw(static_cast<int>(drawing), format.c_str(), puzzle, bytes, result);
  return result;
}

}  // namespace zig::cli

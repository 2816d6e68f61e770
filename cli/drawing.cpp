/*
 * Forwards a drawing request to a shared module through its single entry point, and turns a failed
 * load or lookup into a failed IoResult.
 */
#include "cli/drawing.h"

#include <dlfcn.h>

#include "compose/module_path.h"

namespace zig::cli {

IoResult DrawToBytes(Drawing drawing, const std::string& format, const PuzzleState& puzzle,
                     std::string& bytes) {
  // Loaded once and never closed: Qt keeps process-wide state until exit.
  static void* const module =
      ::dlopen(compose::PrivateModulePath(kDrawModuleFile).c_str(), RTLD_NOW | RTLD_LOCAL);
  // The static handle keeps a failed load too, so a later call lands here without a new dlopen;
  // dlerror may then return null, and the file name serves as the reason.
  if (module == nullptr) {
    const char* reason = ::dlerror();
    return IoResult{false, std::string("cannot load the drawing module: ") +
                               (reason != nullptr ? reason : kDrawModuleFile)};
  }
  const auto draw = reinterpret_cast<DrawEntry>(::dlsym(module, kDrawEntryName));
  if (draw == nullptr) return IoResult{false, "the drawing module has no entry point"};
  IoResult result;
  draw(static_cast<int>(drawing), format.c_str(), puzzle, bytes, result);
  return result;
}

}  // namespace zig::cli

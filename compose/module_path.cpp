// SPDX-License-Identifier: MIT
#include "compose/module_path.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace zig::compose {
namespace {

// Where the module may be for a program in folder: beside it as installed
// (bin/../lib/...), then under the two folders above it, so that a program
// in games/ or games/bin/ of a prefix, or in a folder of the build tree,
// finds the prefix's modules; no higher, where another tree's could lie.
std::vector<std::filesystem::path> Candidates(const std::filesystem::path& folder,
                                              const char* fileName) {
  std::vector<std::filesystem::path> candidates = {
      (folder / ZIG_MODULES_FROM_BINDIR / fileName).lexically_normal()};
  constexpr int kLevelsUp = 2;
  std::filesystem::path above = folder;
  for (int level = 0; level < kLevelsUp && above.has_relative_path(); ++level) {
    above = above.parent_path();
    candidates.push_back((above / ZIG_MODULE_DIR / fileName).lexically_normal());
  }
  return candidates;
}

}  // namespace

std::string PrivateModulePath(const char* fileName) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return (std::filesystem::path(ZIG_MODULES_FROM_BINDIR) / fileName).string();
  const std::vector<std::filesystem::path> candidates = Candidates(self.parent_path(), fileName);
  for (const std::filesystem::path& candidate : candidates) {
    if (std::filesystem::is_regular_file(candidate, error)) return candidate.string();
  }
  // None there: the loader's message names the usual place.
  return candidates.front().string();
}

}  // namespace zig::compose

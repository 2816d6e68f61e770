/*
 * Joins the module's relative path to the directory of the running executable, read from
 * /proc/self/exe, and folds dot segments without consulting the file system.
 */
#include "compose/module_path.h"

#include <filesystem>
#include <system_error>

namespace zig::compose {

std::string PrivateModulePath(const char* fileName) {
  const std::filesystem::path relative = std::filesystem::path(ZIG_MODULE_DIR) / fileName;
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return relative.string();
  return (self.parent_path() / relative).lexically_normal().string();
}

}  // namespace zig::compose

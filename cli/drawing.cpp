// SPDX-License-Identifier: MIT
#include "cli/drawing.h"

#include <dlfcn.h>

#include <new>

#include "compose/module_path.h"

namespace zig::cli {
namespace {

// The module's entry point called name, or a failure saying why there is none.
void* FindEntry(const char* name, IoResult& failure) {
  // Loaded once and never closed: Qt keeps process-wide state until exit.
  static void* const module =
      ::dlopen(compose::PrivateModulePath(kDrawModuleFile).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    const char* reason = ::dlerror();
    failure = IoResult{false, std::string("cannot load the drawing module: ") +
                                  (reason != nullptr ? reason : kDrawModuleFile)};
    return nullptr;
  }
  void* entry = ::dlsym(module, name);
  if (entry == nullptr) failure = IoResult{false, "the drawing module has no entry point"};
  return entry;
}

}  // namespace

IoResult DrawToBytes(Drawing drawing, const std::string& format, const PuzzleState& puzzle,
                     std::string& bytes, Paper paper) {
  IoResult result;
  const auto draw = reinterpret_cast<DrawEntry>(FindEntry(kDrawEntryName, result));
  if (draw == nullptr) return result;
  if (!draw(static_cast<int>(drawing), format.c_str(), static_cast<int>(paper), puzzle, bytes,
            result)) {
    throw std::bad_alloc();
  }
  return result;
}

IoResult BookToPdf(const Booklet& booklet, std::string& pdf) {
  IoResult result;
  const auto book = reinterpret_cast<BookEntry>(FindEntry(kBookEntryName, result));
  if (book == nullptr) return result;
  if (!book(booklet, pdf, result)) throw std::bad_alloc();
  return result;
}

}  // namespace zig::cli

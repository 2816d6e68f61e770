#include "compose/sat_search.h"

#include <dlfcn.h>

#include "compose/module_path.h"
#include "compose/sat_engine.h"

// Defined where the engine is linked in; left null otherwise.
extern "C" __attribute__((weak)) void zig_sat_find_solutions(
    const zig::PuzzleState& puzzle, int limit, const zig::compose::Deadline& deadline,
    const std::vector<zig::compose::Field>& known, zig::compose::SearchResult& result);

namespace zig::compose {
namespace {

SatEntry LoadEngine() {
  if (zig_sat_find_solutions != nullptr) return &zig_sat_find_solutions;
  // Loaded once and never closed: the engine keeps no state between calls,
  // and the next call would only load it again.
  void* const module = ::dlopen(PrivateModulePath(kSatModuleFile).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) return nullptr;
  return reinterpret_cast<SatEntry>(::dlsym(module, kSatEntryName));
}

}  // namespace

SearchResult KnownSolutionsUpTo(const std::vector<Field>& known, int limit) {
  SearchResult result;
  for (const Field& field : known) {
    if (static_cast<int>(result.solutions.size()) < limit) result.solutions.push_back(field);
  }
  return result;
}

SearchResult FindSolutionsBySat(const PuzzleState& puzzle, int limit, const Deadline& deadline,
                                const std::vector<Field>& known) {
  static const SatEntry engine = LoadEngine();
  SearchResult result;
  if (engine == nullptr) {
    // An installation without the module: the question stays open, as when
    // the time runs out, with the solutions already known kept.
    result = KnownSolutionsUpTo(known, limit);
    result.finished = static_cast<int>(result.solutions.size()) >= limit;
    return result;
  }
  engine(puzzle, limit, deadline, known, result);
  return result;
}

}  // namespace zig::compose

// SPDX-License-Identifier: MIT
#include "compose/sat_search.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include "compose/module_path.h"
#include "compose/sat_engine.h"
#include "solver/trial_engine.h"

// Defined where the engine is linked in; left null otherwise.
extern "C" __attribute__((weak)) void zig_sat_find_solutions(
    const zig::PuzzleState& puzzle, bool fieldDeduced, int limit,
    const zig::compose::Deadline& deadline, const std::vector<zig::compose::Field>& known,
    zig::compose::SearchResult& result);

namespace zig::compose {
namespace {

struct Loaded {
  SatEntry entry = nullptr;
  Cutoff failure = Cutoff::kEngineMissing;  // why entry is null
};

// A module that could not be mapped for want of memory may load on a later
// try, once memory is free again; a missing or broken one never does. The
// loader tells the two apart only in its message, which names the mapping
// that failed (or, for some steps, the error itself).
bool ForWantOfMemory() {
  const char* const message = ::dlerror();
  if (message == nullptr) return false;
  return std::strstr(message, "failed to map segment") != nullptr ||
         std::strstr(message, std::strerror(ENOMEM)) != nullptr;
}

Loaded LoadEngine() {
  if (zig_sat_find_solutions != nullptr) return {&zig_sat_find_solutions};
  // Kept loaded once loaded: the engine keeps no state between calls, and
  // the next call would only load it again.
  void* const module = ::dlopen(PrivateModulePath(kSatModuleFile).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr)
    return {nullptr, ForWantOfMemory() ? Cutoff::kMemory : Cutoff::kEngineMissing};
  const auto entry = reinterpret_cast<SatEntry>(::dlsym(module, kSatEntryName));
  if (entry == nullptr) ::dlclose(module);
  return {entry};
}

// The engine, loaded on first use; a load that failed for want of memory is
// tried again on the next use.
Loaded Engine() {
  static std::mutex mutex;
  static Loaded loaded;
  static bool settled = false;
  const std::lock_guard lock(mutex);
  if (!settled) {
    loaded = LoadEngine();
    settled = loaded.entry != nullptr || loaded.failure != Cutoff::kMemory;
  }
  return loaded;
}

}  // namespace

SearchResult KnownSolutionsUpTo(const std::vector<Field>& known, int limit) {
  SearchResult result;
  for (const Field& field : known) {
    if (static_cast<int>(result.solutions.size()) < limit) result.solutions.push_back(field);
  }
  return result;
}

namespace {

SearchResult Find(const PuzzleState& puzzle, bool fieldDeduced, int limit, const Deadline& deadline,
                  const std::vector<Field>& known) {
  const Loaded engine = Engine();
  SearchResult result;
  if (engine.entry == nullptr) {
    // The question stays open, with the solutions already known kept.
    result = KnownSolutionsUpTo(known, limit);
    result.finished = static_cast<int>(result.solutions.size()) >= limit;
    result.cutoff = engine.failure;
    return result;
  }
  engine.entry(puzzle, fieldDeduced, limit, deadline, known, result);
  return result;
}

}  // namespace

SearchResult FindSolutionsBySat(const PuzzleState& puzzle, int limit, const Deadline& deadline,
                                const std::vector<Field>& known) {
  if (!CluesInRange(puzzle)) return Find(puzzle, false, limit, deadline, known);
  // The solver's sweeps take a few hundred microseconds and rule out most
  // heights the clues forbid, which the engine then never encodes: on a
  // large field its start costs far less than from the bare clues.
  PuzzleState deduced = puzzle;
  for (auto& column : deduced.cells) {
    for (CellRecord& cell : column) cell = CellRecord{};
  }
  TrialOptions options;
  options.levelCap = 0;
  SolveInPlace(deduced, options);
  return Find(deduced, true, limit, deadline, known);
}

SearchResult FindSolutionsBySatFromDeduced(const PuzzleState& deduced, int limit,
                                           const Deadline& deadline,
                                           const std::vector<Field>& known) {
  return Find(deduced, true, limit, deadline, known);
}

}  // namespace zig::compose

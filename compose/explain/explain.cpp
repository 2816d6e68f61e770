// SPDX-License-Identifier: MIT
#include "compose/explain/explain.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "compose/exact_search.h"
#include "compose/explain/rules.h"
#include "compose/sat_search.h"
#include "solver/reference/reference_solver.h"
#include "solver/trial_engine.h"
#include "solver/trial_probe.h"

namespace zig::compose::explain {
namespace {

// Of the suppositions that end in a contradiction, this many are followed
// in full, and the one with the shortest chain is told: a person follows a
// short chain, and a few more chains cost little beside the search.
constexpr int kChainsCompared = 4;

// Placements of the exact search before the clues' solutions are sought by
// dearer routes: the composer's clue sets need a few dozen at most, and at
// 12x12 this many cost a few milliseconds where the clues leave the lines
// most open.
constexpr std::uint64_t kQuickBranchings = 64;
// How often the race of the routes looks at the caller's stop flag.
constexpr std::chrono::milliseconds kStopLooks{2};

bool Cancelled(const ExplainOptions& options) {
  return (options.cancel != nullptr && options.cancel->load(std::memory_order_relaxed)) ||
         options.deadline.Passed();
}

void Report(const ExplainOptions& options, int done, int total) {
  if (options.progress) options.progress(done, total);
}

// Every candidate of every empty cell: cells with fewer candidates first
// (a supposition in a cell of two heights is the one a person tries), then
// column by column, lowest height first.
std::vector<Fact> TrialOrder(const Grid& grid) {
  std::vector<Fact> order;
  for (int count = 2; count <= grid.n; ++count) {
    for (int c = 0; c < grid.n; ++c) {
      for (int r = 0; r < grid.n; ++r) {
        if (grid.value[c][r] != 0 || CountHeights(grid.cand[c][r]) != count) continue;
        for (int v = 1; v <= grid.n; ++v) {
          if ((grid.cand[c][r] & Bit(v)) != 0) order.push_back({c, r, v});
        }
      }
    }
  }
  return order;
}

// Asks the solver, whose sweeps reach the same field as the rules, whether
// a supposition ends in a contradiction; the readable chain is built only
// for the supposition that is told.
class Probe {
 public:
  explicit Probe(const Grid& grid) : probe_(StoredField(grid)) {}

  bool Contradicts(Fact fact) { return probe_.Contradicts(fact.column, fact.row, fact.height); }

  std::optional<CellAt> FailingCell(Fact fact, const ExplainOptions& options) {
    CellAt cell{};
    if (!probe_.FailingCell(fact.column, fact.row, fact.height, cell, options.cancel))
      return std::nullopt;
    return cell;
  }

 private:
  static const PuzzleState& StoredField(const Grid& grid) {
    thread_local PuzzleState field;
    StoreInto(grid, field);
    return field;
  }

  TrialProbe probe_;
};

Step TrialStep(Rule rule, Fact tried, std::vector<Step> chain) {
  Step step;
  step.rule = rule;
  step.tried = tried;
  step.cells.push_back({tried.column, tried.row});
  step.excludes.push_back(tried);
  step.height = tried.height;
  step.chain = std::move(chain);
  return step;
}

bool FindTrial(const Grid& grid, const std::vector<Fact>& order, const ExplainOptions& options,
               Step& step) {
  Probe probe(grid);
  int compared = 0;
  bool found = false;
  const int total = static_cast<int>(order.size());
  for (int i = 0; i < total && compared < kChainsCompared; ++i) {
    if (Cancelled(options)) return false;
    if ((i & 15) == 0) Report(options, i, total);
    if (!probe.Contradicts(order[i])) continue;
    bool contradicted = false;
    std::vector<Step> chain = SupposeAndFollow(grid, order[i], contradicted);
    if (!contradicted) continue;
    ++compared;
    if (!found || chain.size() < step.chain.size()) {
      step = TrialStep(Rule::kTrial, order[i], std::move(chain));
      found = true;
    }
  }
  return found;
}

// The orders in which a chain may take its rules. The rules' contradiction
// checks see only towers that stand, so whether a chain meets its
// contradiction can depend on which rule spoke first; the simplest-first
// chain is told when it gets there, else one in the solver's pass order,
// each pass first one step at a time, then every step of a pass before the
// next, as the solver's sweep takes them.
enum class ChainOrder { kSimplestFirst, kPassOrder, kSweeps };

constexpr Rule kPassRules[] = {Rule::kOnlyHeight, Rule::kOnlyPlace, Rule::kPair,
                               Rule::kStaircase,  Rule::kClueTwo,   Rule::kHiddenTallest};

bool FindInPassOrder(const Grid& grid, Step& step) {
  for (Rule rule : kPassRules) {
    if (FindStep(grid, rule, step)) return true;
  }
  return false;
}

// Follows the steps from a grid until none applies; false when a
// contradiction came first.
bool FollowToEnd(Grid& grid, std::vector<Step>& chain,
                 ChainOrder order = ChainOrder::kSimplestFirst) {
  Step step;
  auto take = [&](const Step& taken) {
    ApplyStep(grid, taken);
    chain.push_back(taken);
  };
  auto contradicted = [&] {
    if (!FindContradiction(grid, step)) return false;
    chain.push_back(step);
    return true;
  };
  while (!IsFull(grid)) {
    if (contradicted()) return false;
    if (order == ChainOrder::kSweeps) {
      bool changed = false;
      for (Rule rule : kPassRules) {
        while (FindStep(grid, rule, step)) {
          take(step);
          changed = true;
          if (contradicted()) return false;
        }
      }
      if (!changed) return true;
      continue;
    }
    const bool found = order == ChainOrder::kSimplestFirst ? FindSimplestStep(grid, step)
                                                           : FindInPassOrder(grid, step);
    if (!found) return true;
    take(step);
  }
  return !contradicted();
}

std::vector<Step> FollowSupposition(const Grid& grid, Fact supposition, bool& contradicted,
                                    ChainOrder order) {
  Grid inner = grid;
  Place(inner, supposition.column, supposition.row, supposition.height);
  std::vector<Step> chain;
  contradicted = !FollowToEnd(inner, chain, order);
  return chain;
}

// What one pass of the solver changed, as one step of its rule: the towers
// it placed and the heights it took beyond what those towers take.
bool PassStep(Grid& mine, const PuzzleState& solver, Rule rule, Step& step) {
  step = Step{};
  step.rule = rule;
  step.bySweep = true;
  const int n = mine.n;
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      const int v = solver.cells[c][r].value;
      if (v > 0 && mine.value[c][r] == 0) step.places.push_back({c, r, v});
    }
  }
  for (const Fact& fact : step.places) Place(mine, fact.column, fact.row, fact.height);
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      if (mine.value[c][r] != 0) continue;
      for (int v = 1; v <= n; ++v) {
        if ((mine.cand[c][r] & Bit(v)) != 0 && solver.cells[c][r].excluded(v) != 0) {
          step.excludes.push_back({c, r, v});
          mine.cand[c][r] &= static_cast<std::uint16_t>(~Bit(v));
        }
      }
    }
  }
  for (const Fact& fact : step.places) step.cells.push_back({fact.column, fact.row});
  for (const Fact& fact : step.excludes) {
    if (step.cells.empty() || !(step.cells.back() == CellAt{fact.column, fact.row})) {
      step.cells.push_back({fact.column, fact.row});
    }
  }
  return !step.places.empty() || !step.excludes.empty();
}

// The last resort of a chain: the solver's own sweeps, a step per pass
// that changed something, which meet every contradiction the solver meets.
std::vector<Step> FollowBySweeps(const Grid& grid, Fact supposition, bool& contradicted,
                                 Grid* end = nullptr) {
  using Pass = void (*)(PuzzleState&);
  constexpr Pass kPasses[] = {reference::FillSingleCandidates, reference::FillSinglePositions,
                              reference::ExcludePairs,         reference::ApplyStaircases,
                              reference::ApplyClueTwo,         reference::ApplyHiddenTallest};
  auto solver = std::make_unique<PuzzleState>();
  StoreInto(grid, *solver);
  reference::PlaceValue(*solver, supposition.column, supposition.row, supposition.height);
  Grid mine = grid;
  Place(mine, supposition.column, supposition.row, supposition.height);
  std::vector<Step> chain;
  contradicted = false;
  Step step;
  do {
    solver->changeCount = 0;
    for (std::size_t i = 0; i < std::size(kPasses) && solver->status != STATUS_NO_SOLUTION; ++i) {
      kPasses[i](*solver);
      if (PassStep(mine, *solver, kPassRules[i], step)) chain.push_back(step);
    }
    reference::CheckClues(*solver);
    if (solver->status == STATUS_NO_SOLUTION) {
      contradicted = FindContradiction(mine, step);
      if (contradicted) chain.push_back(step);
      return chain;
    }
  } while (solver->changeCount != 0 && solver->emptyCount > 0);
  if (end != nullptr) *end = mine;
  return chain;
}

// The chain of a supposition after which no height fits the failing cell:
// the steps it leads to, each height of that cell ruled out by a
// supposition of its own, and the empty cell. The steps are the simplest
// first, or the solver's sweeps, which reach the very field its trials saw.
bool DeepChain(const Grid& grid, Fact supposition, CellAt failing, bool bySweeps,
               std::vector<Step>& chain) {
  chain.clear();
  Grid inner = grid;
  if (bySweeps) {
    bool contradicted = false;
    chain = FollowBySweeps(grid, supposition, contradicted, &inner);
    if (contradicted) return false;
  } else {
    Place(inner, supposition.column, supposition.row, supposition.height);
    if (!FollowToEnd(inner, chain)) return false;
  }
  const std::uint16_t heights = inner.cand[failing.column][failing.row];
  for (int v = 1; v <= grid.n; ++v) {
    if ((heights & Bit(v)) == 0) continue;
    const Fact tried{failing.column, failing.row, v};
    bool contradicted = false;
    std::vector<Step> innerChain = SupposeAndFollow(inner, tried, contradicted);
    if (!contradicted) return false;
    Step innerTrial = TrialStep(Rule::kTrial, tried, std::move(innerChain));
    ApplyStep(inner, innerTrial);
    chain.push_back(std::move(innerTrial));
  }
  Step end;
  end.rule = Rule::kNoHeight;
  end.cells.push_back(failing);
  end.lines = {{true, failing.column}, {false, failing.row}};
  chain.push_back(std::move(end));
  return true;
}

bool FindDeepTrial(const Grid& grid, const std::vector<Fact>& order, const ExplainOptions& options,
                   Step& step) {
  Probe probe(grid);
  const int total = static_cast<int>(order.size());
  for (int i = 0; i < total; ++i) {
    if (Cancelled(options)) return false;
    Report(options, i, total);
    const std::optional<CellAt> failing = probe.FailingCell(order[i], options);
    if (!failing) continue;
    std::vector<Step> chain;
    if (!DeepChain(grid, order[i], *failing, false, chain) &&
        !DeepChain(grid, order[i], *failing, true, chain)) {
      continue;
    }
    step = TrialStep(Rule::kDeepTrial, order[i], std::move(chain));
    return true;
  }
  return false;
}

using Answer = std::optional<std::vector<Field>>;

// The solver's solve from the clues alone (the towers entered play no
// part), where it finishes: every round of a finished solve rules a
// candidate out by a contradiction, so the field it ends on is the clues'
// only one. Where it is stuck, what it deduced goes on to the SAT engine,
// whose start then costs a fraction of what the bare clues cost it. Any
// other end answers nothing.
Answer BySolver(const PuzzleState& puzzle, const Deadline& deadline) {
  if (!CluesInRange(puzzle)) return std::nullopt;
  PuzzleState work = puzzle;
  for (auto& column : work.cells) {
    for (CellRecord& cell : column) cell = CellRecord{};
  }
  TrialOptions options;
  options.levelCap = 1;
  options.stop = deadline.StopFlag();
  options.deadline = deadline.End();
  const SolveEnd end = SolveInPlace(work, options).end;
  if (end == SolveEnd::kSolved) {
    Field field = FieldOf(work);
    if (!IsSolution(puzzle, field)) return std::nullopt;
    return std::vector<Field>{field};
  }
  if (end != SolveEnd::kStuck && end != SolveEnd::kCapReached) return std::nullopt;
  SearchResult search = FindSolutionsBySatFromDeduced(work, 2, deadline);
  if (!search.finished) return std::nullopt;
  return std::move(search.solutions);
}

// The exact search to the end. Beside the other routes it neither hands
// over to the SAT engine nor asks the solver for a proof: both run beside
// it already, and the proof, with trials of level two, can cost a search
// that needs a few hundred placements ten times its own work.
Answer BySearch(const PuzzleState& puzzle, const Deadline& deadline, bool alone) {
  SearchLimits limits;
  limits.deadline = deadline;
  if (!alone) {
    limits.handOver = UINT64_MAX;
    limits.askSolver = false;
  }
  SearchResult search = FindSolutions(puzzle, limits);
  if (!search.finished && search.solutions.size() < 2) return std::nullopt;
  return std::move(search.solutions);
}

Answer BySat(const PuzzleState& puzzle, const Deadline& deadline, const std::vector<Field>& known) {
  SearchResult search = FindSolutionsBySat(puzzle, 2, deadline, known);
  if (!search.finished) return std::nullopt;
  return std::move(search.solutions);
}

// Clues the quick search leaves open go to three routes at once, and the
// first answer is taken. Where the clues keep most lines open, the exact
// search costs a fraction of a millisecond a placement for thousands of
// placements at 12x12, and the solver may need trials of level two for
// seconds, while clause learning answers in a few tenths of a second; but
// the SAT engine's start alone costs tens of milliseconds, more than the
// exact search or the solver's solve with trials of level one need on most
// of the rest.
Answer RaceForSolutions(const PuzzleState& puzzle, const Deadline& deadline,
                        const std::vector<Field>& known) {
  std::atomic<bool> over{false};
  const Deadline shared = deadline.StoppedBy(&over);
  const std::function<Answer()> routes[] = {
      [&] { return BySolver(puzzle, shared); },
      [&] { return BySearch(puzzle, shared, false); },
      [&] { return BySat(puzzle, shared, known); },
  };
  std::mutex mutex;
  std::condition_variable ended;
  Answer answer;
  int running = 0;
  std::vector<std::thread> threads;
  for (const std::function<Answer()>& route : routes) {
    try {
      const std::lock_guard lock(mutex);
      threads.emplace_back([&] {
        Answer found = route();
        {
          const std::lock_guard ending(mutex);
          if (found && !answer) answer = std::move(found);
          --running;
        }
        ended.notify_all();
      });
      ++running;
    } catch (const std::system_error&) {
      // No thread to spare: the routes begun go on without this one.
    }
  }
  if (threads.empty()) return BySearch(puzzle, deadline, true);
  {
    // The caller's stop flag reaches the routes through this thread.
    std::unique_lock lock(mutex);
    while (!answer && running > 0 && !deadline.Passed()) ended.wait_for(lock, kStopLooks);
  }
  over.store(true, std::memory_order_relaxed);
  for (std::thread& thread : threads) thread.join();
  // A route that could not start leaves the question open where the rest
  // found nothing.
  if (!answer && threads.size() < std::size(routes) && !deadline.Passed())
    return BySearch(puzzle, deadline, true);
  return answer;
}

}  // namespace

std::string_view VerdictId(Verdict verdict) {
  switch (verdict) {
    case Verdict::kExplained:
      return "explained";
    case Verdict::kStuck:
      return "stuck";
    case Verdict::kSeveral:
      return "several";
    case Verdict::kNone:
      return "none";
    case Verdict::kMistake:
      return "mistake";
    case Verdict::kCancelled:
    default:
      return "cancelled";
  }
}

std::vector<Step> SupposeAndFollow(const Grid& grid, Fact supposition, bool& contradicted) {
  for (ChainOrder order :
       {ChainOrder::kSimplestFirst, ChainOrder::kPassOrder, ChainOrder::kSweeps}) {
    std::vector<Step> chain = FollowSupposition(grid, supposition, contradicted, order);
    if (contradicted) return chain;
  }
  return FollowBySweeps(grid, supposition, contradicted);
}

bool NextStep(const Grid& grid, Step& step, const ExplainOptions& options) {
  if (FindSimplestStep(grid, step)) return true;
  if (options.rulesOnly) return false;
  const std::vector<Fact> order = TrialOrder(grid);
  return FindTrial(grid, order, options, step) || FindDeepTrial(grid, order, options, step);
}

std::optional<Field> SolvedBySolver(const PuzzleState& puzzle, const Deadline& deadline) {
  if (!CluesInRange(puzzle)) return std::nullopt;
  PuzzleState work = puzzle;
  TrialOptions options;
  // Trials of level two take the solver longer on a large field than the
  // exact search takes; below them it finishes in milliseconds.
  options.levelCap = 1;
  options.stop = deadline.StopFlag();
  options.deadline = deadline.End();
  if (SolveInPlace(work, options).end != SolveEnd::kSolved) return std::nullopt;
  Field field = FieldOf(work);
  if (!IsSolution(puzzle, field)) return std::nullopt;
  return field;
}

std::optional<std::vector<Field>> SolutionsOf(const PuzzleState& puzzle, const Deadline& deadline) {
  // Almost every clue set the composer makes is settled by the exact search
  // within a few placements, sooner than the solver's solve first needs
  // trials at all.
  SearchLimits quick;
  quick.branchings = kQuickBranchings;
  quick.deadline = deadline;
  SearchResult search = FindSolutions(puzzle, quick);
  if (search.finished) return std::move(search.solutions);
  if (deadline.Passed()) return std::nullopt;
  return RaceForSolutions(puzzle, deadline, search.solutions);
}

std::optional<std::vector<Field>> SearchedSolutionsOf(const PuzzleState& puzzle,
                                                      const Deadline& deadline) {
  SearchLimits limits;
  limits.deadline = deadline;
  SearchResult search = FindSolutions(puzzle, limits);
  if (!search.finished && search.solutions.size() < 2) return std::nullopt;
  return std::move(search.solutions);
}

Explanation Explain(const PuzzleState& puzzle, const ExplainOptions& options) {
  Explanation result;
  if (options.solution != nullptr) {
    result.solution = *options.solution;
  } else {
    const std::optional<std::vector<Field>> solutions =
        SolutionsOf(puzzle, options.deadline.StoppedBy(options.cancel));
    if (!solutions) {
      result.verdict = Cancelled(options) ? Verdict::kCancelled : Verdict::kStuck;
      return result;
    }
    if (solutions->size() >= 2) {
      result.verdict = Verdict::kSeveral;
      return result;
    }
    if (solutions->empty()) {
      result.verdict = Verdict::kNone;
      return result;
    }
    result.solution = solutions->front();
  }
  const Field& solution = *result.solution;
  Grid grid = GridOfClues(puzzle);
  const int n = grid.n;
  if (options.useTowers) {
    for (int c = 0; c < n; ++c) {
      for (int r = 0; r < n; ++r) {
        const int v = puzzle.cells[c][r].value;
        if (v <= 0) continue;
        if (v != solution.height[c][r]) {
          result.verdict = Verdict::kMistake;
          result.mistake = CellAt{c, r};
          return result;
        }
        Place(grid, c, r, v);
      }
    }
  }
  if (options.known != nullptr && options.known->n == n) {
    for (int c = 0; c < n; ++c) {
      for (int r = 0; r < n; ++r) {
        const int v = options.known->value[c][r];
        if (options.knownTowers && v != 0 && grid.value[c][r] == 0 && v == solution.height[c][r]) {
          Place(grid, c, r, v);
        }
        if (grid.value[c][r] != 0 || options.known->value[c][r] != 0) continue;
        grid.cand[c][r] &=
            static_cast<std::uint16_t>(options.known->cand[c][r] | Bit(solution.height[c][r]));
      }
    }
  }
  result.start = grid;
  result.verdict = Verdict::kExplained;
  while (options.maxSteps < 0 || static_cast<int>(result.steps.size()) < options.maxSteps) {
    if (IsFull(grid)) {
      result.finished = true;
      break;
    }
    Step step;
    if (!NextStep(grid, step, options)) {
      result.verdict = Cancelled(options) ? Verdict::kCancelled : Verdict::kStuck;
      break;
    }
    ApplyStep(grid, step);
    result.steps.push_back(std::move(step));
  }
  result.end = grid;
  return result;
}

}  // namespace zig::compose::explain

namespace zig::compose::explain {

std::optional<int> LevelOfPuzzle(const PuzzleState& puzzle, const Field& solution,
                                 const Deadline& deadline) {
  // A path that needs a supposition, or gets stuck, is rated by the
  // techniques alone, so its suppositions (the costly part of a path on a
  // large field) need not be found.
  ExplainOptions options;
  options.solution = &solution;
  options.deadline = deadline;
  options.rulesOnly = true;
  const Explanation path = Explain(puzzle, options);
  if (path.verdict == Verdict::kCancelled || deadline.Passed()) return std::nullopt;
  if (path.verdict == Verdict::kExplained && path.finished) {
    return LevelOf(path.start, Summarize(path.steps));
  }
  if (path.verdict != Verdict::kStuck) return std::nullopt;
  return LevelByTechniques(path.start);
}

}  // namespace zig::compose::explain

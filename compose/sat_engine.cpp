// SPDX-License-Identifier: MIT
#include "compose/sat_engine.h"

#include <z3++.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

namespace zig::compose {
namespace {

// Interrupts the SAT solver from a thread of its own once the deadline
// passes, as long as the watch lives: the solver looks at no clock of ours,
// and a deadline may also end early by its stop flag.
class Watch {
 public:
  Watch(z3::context& context, const Deadline& deadline)
      : thread_([this, &context, deadline] { Run(context, deadline); }) {}
  ~Watch() {
    {
      const std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;

 private:
  void Run(z3::context& context, const Deadline& deadline) {
    std::unique_lock lock(mutex_);
    while (!done_) {
      if (deadline.Passed()) {
        context.interrupt();
        return;
      }
      wake_.wait_for(lock, std::chrono::milliseconds(2));
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread thread_;  // last: starts once the rest is ready
};

// The clauses of one puzzle, and the flags whose model is a field.
class SatModel {
 public:
  SatModel(z3::context& context, const PuzzleState& puzzle, bool fieldDeduced)
      : n_(puzzle.boardSize), context_(context), solver_(context_, "QF_FD"), flags_(context_) {
    for (int c = 0; c < n_; ++c) {
      for (int r = 0; r < n_; ++r) {
        for (int v = 1; v <= n_; ++v) {
          if (fieldDeduced && !Deduced(puzzle.cells[c][r], v)) {
            flags_.push_back(context_.bool_val(false));
            continue;
          }
          const std::string name =
              "h" + std::to_string(c) + "_" + std::to_string(r) + "_" + std::to_string(v);
          flags_.push_back(context_.bool_const(name.c_str()));
        }
      }
    }
    AddLatinRules();
    for (Side side : kSides) {
      const LineRecord* lines = SideLines(puzzle, side);
      for (int i = 0; i < n_; ++i) {
        if (lines[i].clue > 0) AddClue(side, i, lines[i].clue);
      }
    }
  }

  // Rules out the field, so that the next check finds another.
  void Exclude(const Field& field) {
    z3::expr_vector differs(context_);
    for (int c = 0; c < n_; ++c) {
      for (int r = 0; r < n_; ++r) differs.push_back(!Flag(c, r, field.height[c][r]));
    }
    solver_.add(z3::mk_or(differs));
  }

  // The next field, or nothing: `decided` is false when the deadline came
  // first, or the solver gave up for want of memory (the only bound it has
  // besides the interruption).
  bool Next(const Deadline& deadline, Field& field, bool& decided) {
    decided = false;
    if (deadline.Passed()) return false;
    z3::check_result answer = z3::unknown;
    {
      const Watch watch(context_, deadline);
      answer = solver_.check();
    }
    if (answer == z3::unknown) return false;
    decided = true;
    if (answer == z3::unsat) return false;
    const z3::model model = solver_.get_model();
    field = Field{};
    field.n = n_;
    for (int c = 0; c < n_; ++c) {
      for (int r = 0; r < n_; ++r) {
        for (int v = 1; v <= n_; ++v) {
          if (model.eval(Flag(c, r, v), true).is_true())
            field.height[c][r] = static_cast<std::int8_t>(v);
        }
      }
    }
    return true;
  }

 private:
  // Whether a height stays open in a cell the solver has been through.
  static bool Deduced(const CellRecord& cell, int height) {
    return cell.value > 0 ? cell.value == height : cell.excluded(height) == 0;
  }

  // A height ruled out stands as the constant false, which no rule lists.
  bool Open(int column, int row, int height) const { return !Flag(column, row, height).is_false(); }

  z3::expr Flag(int column, int row, int height) const {
    return flags_[static_cast<unsigned>((column * n_ + row) * n_ + height - 1)];
  }

  void ExactlyOne(const z3::expr_vector& flags) {
    if (flags.empty()) {
      solver_.add(context_.bool_val(false));
      return;
    }
    solver_.add(z3::atleast(flags, 1));
    solver_.add(z3::atmost(flags, 1));
  }

  // One height per cell; each height once per column and once per row.
  void AddLatinRules() {
    for (int c = 0; c < n_; ++c) {
      for (int r = 0; r < n_; ++r) {
        z3::expr_vector heights(context_);
        for (int v = 1; v <= n_; ++v) {
          if (Open(c, r, v)) heights.push_back(Flag(c, r, v));
        }
        ExactlyOne(heights);
      }
    }
    for (int i = 0; i < n_; ++i) {
      for (int v = 1; v <= n_; ++v) {
        z3::expr_vector inColumn(context_);
        z3::expr_vector inRow(context_);
        for (int j = 0; j < n_; ++j) {
          if (Open(i, j, v)) inColumn.push_back(Flag(i, j, v));
          if (Open(j, i, v)) inRow.push_back(Flag(j, i, v));
        }
        ExactlyOne(inColumn);
        ExactlyOne(inRow);
      }
    }
  }

  // The tower at position p is seen when no tower before it is as tall.
  // reach[v] stands for "some tower up to the current position is at least
  // v", one fresh flag per position and height, so that the count stays
  // linear in the size of the line. Where the heights still open settle it
  // (every tower up to here at most 5, or one of them surely 7 or more), the
  // flag is left out, and so is a tower's place in the count once whether
  // it is seen is settled: what the solver deduced first leaves the engine
  // far fewer flags to start from.
  void AddClue(Side side, int line, int clue) {
    const std::string prefix =
        "s" + std::to_string(SideIndex(side)) + "_" + std::to_string(line) + "_";
    z3::expr_vector seen(context_);
    int surelySeen = 1;  // the first tower
    std::vector<z3::expr> reach;
    int surely = 0;    // reach[v] holds for every v up to this
    int possibly = 0;  // and for none above this
    for (int p = 1; p <= n_; ++p) {
      const CellAt cell = CellFromSide(n_, side, line, p);
      int lowest = 0;
      int highest = 0;
      for (int v = n_; v >= 1; --v) {
        if (!Open(cell.column, cell.row, v)) continue;
        lowest = v;
        if (highest == 0) highest = v;
      }
      if (p > 1 && lowest > possibly) {
        ++surelySeen;
      } else if (p > 1) {
        z3::expr_vector shows(context_);
        for (int v = surely + 1; v <= n_; ++v) {
          if (!Open(cell.column, cell.row, v)) continue;
          const z3::expr tower = Flag(cell.column, cell.row, v);
          shows.push_back(v > possibly ? tower : tower && !reach[static_cast<unsigned>(v - 1)]);
        }
        if (!shows.empty()) seen.push_back(z3::mk_or(shows));
      }
      if (p == n_) break;
      const int nextSurely = std::max(surely, lowest);
      const int nextPossibly = std::max(possibly, highest);
      std::vector<z3::expr> next;
      for (int v = 1; v <= n_; ++v) {
        if (v <= nextSurely || v > nextPossibly) {
          next.push_back(context_.bool_val(v <= nextSurely));
          continue;
        }
        z3::expr_vector atLeast(context_);
        for (int w = v; w <= n_; ++w) {
          if (Open(cell.column, cell.row, w)) atLeast.push_back(Flag(cell.column, cell.row, w));
        }
        if (v <= possibly) atLeast.push_back(reach[static_cast<unsigned>(v - 1)]);
        const std::string name = prefix + std::to_string(p) + "_" + std::to_string(v);
        next.push_back(context_.bool_const(name.c_str()));
        solver_.add(next.back() == z3::mk_or(atLeast));
      }
      reach = std::move(next);
      surely = nextSurely;
      possibly = nextPossibly;
    }
    const int rest = clue - surelySeen;
    if (rest < 0 || rest > static_cast<int>(seen.size())) {
      solver_.add(context_.bool_val(false));
    } else if (!seen.empty()) {
      std::vector<int> ones(seen.size(), 1);
      solver_.add(z3::pbeq(seen, ones.data(), rest));
    }
  }

  int n_;
  z3::context& context_;
  z3::solver solver_;
  z3::expr_vector flags_;  // [column][row][height - 1]
};

// A context of the solver's own making: the library's wrapper would use a
// context that could not be made (for want of memory) as if it were there.
class OwnContext {
 public:
  OwnContext() {
    const Z3_config config = Z3_mk_config();
    if (config == nullptr) return;
    raw_ = Z3_mk_context_rc(config);
    Z3_del_config(config);
    if (raw_ != nullptr) wrapped_.emplace(raw_);
  }
  ~OwnContext() {
    wrapped_.reset();
    if (raw_ != nullptr) Z3_del_context(raw_);
  }
  OwnContext(const OwnContext&) = delete;
  OwnContext& operator=(const OwnContext&) = delete;

  // Null when the context could not be made.
  z3::context* Get() { return wrapped_ ? &(*wrapped_)() : nullptr; }

 private:
  Z3_context raw_ = nullptr;
  std::optional<z3::scoped_context> wrapped_;
};

void Search(z3::context& context, const PuzzleState& puzzle, bool fieldDeduced, int limit,
            const Deadline& deadline, const std::vector<Field>& known, SearchResult& result) {
  SatModel model(context, puzzle, fieldDeduced);
  for (const Field& field : known) model.Exclude(field);
  while (static_cast<int>(result.solutions.size()) < limit) {
    Field field;
    bool decided = false;
    const bool found = model.Next(deadline, field, decided);
    if (!decided) {
      result.finished = false;
      result.cutoff = deadline.Passed() ? CutoffOf(deadline) : Cutoff::kMemory;
      return;
    }
    if (!found) return;
    result.solutions.push_back(field);
    model.Exclude(field);
  }
}

SearchResult SolveBySat(const PuzzleState& puzzle, bool fieldDeduced, int limit,
                        const Deadline& deadline, const std::vector<Field>& known) {
  SearchResult result = KnownSolutionsUpTo(known, limit);
  if (!CluesInRange(puzzle) || static_cast<int>(result.solutions.size()) >= limit) return result;
  // Whatever goes wrong below comes of too little memory: a context or an
  // expression that could not be made, a watch thread that could not start,
  // or the solver's own allocations. The engine then answers nothing more,
  // and the program goes on.
  const auto memoryOut = [&result] {
    result.finished = false;
    result.cutoff = Cutoff::kMemory;
  };
  try {
    OwnContext context;
    if (context.Get() == nullptr) {
      memoryOut();
      return result;
    }
    Search(*context.Get(), puzzle, fieldDeduced, limit, deadline, known, result);
  } catch (const z3::exception&) {
    // Also what an interruption may end in, when the deadline passed.
    memoryOut();
    if (deadline.Passed()) result.cutoff = CutoffOf(deadline);
  } catch (const std::bad_alloc&) {
    memoryOut();
  } catch (const std::system_error&) {
    memoryOut();
  }
  return result;
}

}  // namespace
}  // namespace zig::compose

extern "C" __attribute__((visibility("default"))) void zig_sat_find_solutions(
    const zig::PuzzleState& puzzle, bool fieldDeduced, int limit,
    const zig::compose::Deadline& deadline, const std::vector<zig::compose::Field>& known,
    zig::compose::SearchResult& result) {
  // No exception may leave the module: the program can carry a C++ runtime
  // of its own, which cannot safely catch what this one throws.
  try {
    result = zig::compose::SolveBySat(puzzle, fieldDeduced, limit, deadline, known);
  } catch (const std::bad_alloc&) {
    result.finished = false;
    result.cutoff = zig::compose::Cutoff::kMemory;
  }
}

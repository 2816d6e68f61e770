#include "compose/generator.h"

#include <chrono>
#include <memory>

#include "compose/deadline.h"
#include "compose/exact_search.h"
#include "compose/latin_square.h"
#include "compose/random_source.h"

namespace zig::compose {
namespace {

constexpr int kCountCap = kGenerateCountCap;
// A count that needs more placements than this is taken as the cap, so that
// one hard count cannot hold up the improvement, the same on every machine.
constexpr std::uint64_t kCountBudget = 500;
// Changes tried without a better count before a fresh square is taken.
constexpr int kPatience = 1500;
// Orders of clue removal tried on one unique square for the grade asked.
constexpr int kRemovalOrders = 6;

class Generator {
 public:
  Generator(const GenerateOptions& options, const GenerateProgressFn& progress)
      : options_(options),
        progress_(progress),
        random_(options.seed),
        deadline_(Deadline::AfterSeconds(options.seconds).StoppedBy(options.stop)),
        work_(std::make_unique<PuzzleState>()) {}

  GenerateResult Run() {
    const int n = options_.n;
    if (n < kMinBoard || n > kMaxBoard || options_.count < 1) return result_;
    // Every puzzle made has one solution; these grades cannot be met.
    if (options_.grade == Grade::kSeveral || options_.grade == Grade::kNone) return result_;
    MakeCreationPuzzle(n, *work_);
    while (result_.puzzlesMade < options_.count) {
      const auto start = std::chrono::steady_clock::now();
      GeneratedPuzzle made;
      if (!MakeOne(made)) {
        result_.timedOut = !result_.stopped;
        return result_;
      }
      made.seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      ++result_.puzzlesMade;
      if (options_.keepPuzzles) result_.puzzles.push_back(made);
      result_.fewestSolutions = 0;
      if (!Report(1, &made)) break;
    }
    return result_;
  }

 private:
  bool MakeOne(GeneratedPuzzle& made) {
    for (;;) {
      Field square;
      if (!FindUniqueSquare(square)) return false;
      const int orders = options_.clues == ClueAmount::kMinimal ? kRemovalOrders : 1;
      for (int order = 0; order < orders; ++order) {
        PutAllClues(square, *work_);
        if (options_.clues == ClueAmount::kMinimal && !RemoveClues()) return false;
        const SolverRun run = RunSolver(*work_, &square);
        const Grade grade = GradeOf(1, run);
        if (options_.grade && *options_.grade != grade) continue;
        made.puzzle = *work_;
        made.solution = square;
        made.grade = grade;
        made.propagations = run.propagations;
        made.clueCount = ClueCount(*work_);
        return true;
      }
    }
  }

  // How far a square's clues are from deciding it: first the solutions, up
  // to the cap (the cap when the count ran out of budget), then the
  // candidates the clues leave before any branching, which still tells
  // squares apart when both have too many solutions to count.
  struct Score {
    int solutions;
    int candidates;
    bool operator<=(const Score& other) const {
      return solutions != other.solutions ? solutions < other.solutions
                                          : candidates <= other.candidates;
    }
  };

  // Keeps a second solution in `other` when the count found one.
  Score Measure(const Field& square, Field& other) {
    PutAllClues(square, *work_);
    const SearchResult found =
        FindSolutions(*work_, SearchLimits{kCountCap, kCountBudget, deadline_});
    other = Field{};
    for (const Field& field : found.solutions) {
      if (!(field == square)) {
        other = field;
        break;
      }
    }
    const int solutions = found.finished ? static_cast<int>(found.solutions.size()) : kCountCap;
    return {solutions, found.rootCandidates};
  }

  // Improves random squares until one's clues have a single solution.
  bool FindUniqueSquare(Field& square) {
    const int n = options_.n;
    int fewest = kCountCap + 1;
    while (!deadline_.Passed()) {
      square = RandomSquare(n, random_);
      Field other;
      Score score = Measure(square, other);
      int sinceBetter = 0;
      while (score.solutions > 1 && sinceBetter < kPatience) {
        if (deadline_.Passed()) return false;
        if (score.solutions < fewest) {
          fewest = score.solutions;
          result_.fewestSolutions = fewest;
          if (!Report(fewest, nullptr)) return false;
        }
        Field changed = square;
        Change(changed, other);
        Field changedOther;
        const Score changedScore = Measure(changed, changedOther);
        if (changedScore <= score && !(score <= changedScore)) {
          sinceBetter = 0;
        } else {
          ++sinceBetter;
        }
        // Equal scores are taken too, so that the square can drift across
        // plateaus.
        if (changedScore <= score) {
          square = changed;
          score = changedScore;
          other = changedOther;
        }
      }
      if (score.solutions == 1) {
        result_.fewestSolutions = 1;
        return true;
      }
    }
    return false;
  }

  // One random change of the square, most often where another solution of
  // its clues differs from it: that is where the clues fail to decide.
  void Change(Field& square, const Field& other) {
    const int n = options_.n;
    int column = random_.Below(n);
    int row = random_.Below(n);
    CellAt differing[kMaxBoard * kMaxBoard];
    int differ = 0;
    if (other.n == n) {
      for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
          if (other.height[c][r] != square.height[c][r]) differing[differ++] = {c, r};
        }
      }
    }
    if (differ > 0 && random_.Percent(80)) {
      const CellAt at = differing[random_.Below(differ)];
      column = at.column;
      row = at.row;
    }
    const int otherRow = (row + 1 + random_.Below(n - 1)) % n;
    const int otherColumn = (column + 1 + random_.Below(n - 1)) % n;
    switch (random_.Below(10)) {
      case 0:
        SwapRows(square, row, otherRow);
        break;
      case 1:
        SwapColumns(square, column, otherColumn);
        break;
      case 2:
        SwapHeights(square, square.height[column][row], 1 + random_.Below(n));
        break;
      case 3:
      case 4:
      case 5:
        SwitchRowCycle(square, row, otherRow, column);
        break;
      default:
        SwitchColumnCycle(square, column, otherColumn, row);
        break;
    }
  }

  // Takes clues away in a random order, each for good when the solution
  // stays the only one. False when the time ran out.
  bool RemoveClues() {
    const int n = options_.n;
    std::int8_t* clues[4 * kMaxBoard];
    int count = 0;
    for (Side side : kSides) {
      for (int i = 0; i < n; ++i) clues[count++] = &SideLines(*work_, side)[i].clue;
    }
    random_.Shuffle(clues, count);
    for (int i = 0; i < count; ++i) {
      const std::int8_t kept = *clues[i];
      *clues[i] = 0;
      const SearchResult found = FindSolutions(*work_, SearchLimits{2, UINT64_MAX, deadline_});
      if (!found.finished) return false;
      if (found.solutions.size() != 1) *clues[i] = kept;
    }
    return true;
  }

  static int ClueCount(const PuzzleState& puzzle) {
    int count = 0;
    for (Side side : kSides) {
      for (int i = 0; i < puzzle.boardSize; ++i) count += SideLines(puzzle, side)[i].clue > 0;
    }
    return count;
  }

  // False when the callback asked to stop.
  bool Report(int fewest, const GeneratedPuzzle* finished) {
    if (!progress_) return true;
    if (result_.stopped) return false;
    GenerateProgress progress;
    progress.puzzlesDone = result_.puzzlesMade;
    progress.fewestSolutions = fewest;
    progress.finished = finished;
    result_.stopped = !progress_(progress);
    return !result_.stopped;
  }

  const GenerateOptions& options_;
  const GenerateProgressFn& progress_;
  RandomSource random_;
  Deadline deadline_;
  std::unique_ptr<PuzzleState> work_;
  GenerateResult result_;
};

}  // namespace

void MakeCreationPuzzle(int n, PuzzleState& puzzle) {
  ResetPuzzle(puzzle);
  puzzle.boardSize = static_cast<std::int8_t>(n);
  puzzle.paintPhase = 2;
}

GenerateResult Generate(const GenerateOptions& options, const GenerateProgressFn& progress) {
  return Generator(options, progress).Run();
}

}  // namespace zig::compose

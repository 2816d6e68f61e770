#include "solver/auto_solve.h"

namespace zig {

void AutoSolve(PuzzleState& puzzle) { puzzle.status = STATUS_CANNOT_SOLVE; }

}  // namespace zig

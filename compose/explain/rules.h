// SPDX-License-Identifier: MIT
#pragma once

// The explaining solve's rules, each as a plain search of the grid for the
// first place where it applies. A rule's conclusions mean what the solver's
// passes mean, so that the two reach the same field once neither finds
// anything more; only the order in which the steps are taken differs.

#include "compose/explain/grid.h"
#include "compose/explain/step.h"

namespace zig::compose::explain {

// The first place, in a fixed scan order, where a rule of kClueOne ..
// kHiddenTallest changes the grid; false when it changes nothing anywhere.
bool FindStep(const Grid& grid, Rule rule, Step& step);

// The first step of the simplest rule that applies, trials not included.
bool FindSimplestStep(const Grid& grid, Step& step);

// A contradiction the grid already shows (an empty cell without heights, a
// clue the towers break); false when it shows none.
bool FindContradiction(const Grid& grid, Step& step);

// Places the step's towers and rules out its heights (a trial's exclusion is
// the height it tried).
void ApplyStep(Grid& grid, const Step& step);

}  // namespace zig::compose::explain

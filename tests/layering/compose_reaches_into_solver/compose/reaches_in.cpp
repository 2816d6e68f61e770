// SPDX-License-Identifier: MIT
// Fixture: the composer calling a pass of the solver directly.
#include "solver/auto_solve.h"
#include "solver/sweep.h"

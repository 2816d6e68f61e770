// SPDX-License-Identifier: MIT
// Fixture for the layering check: core may not include the paint.
#include "ui/paint_board.h"

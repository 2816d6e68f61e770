// SPDX-License-Identifier: MIT
// Fixture for the layering check: the composer works on the puzzle it is
// given and may not read files itself.
#include "io/data_file.h"

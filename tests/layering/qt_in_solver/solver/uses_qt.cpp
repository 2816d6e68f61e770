// SPDX-License-Identifier: MIT
// Fixture for the layering check: the solver may not include Qt.
#include <QString>

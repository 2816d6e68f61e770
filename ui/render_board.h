// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <optional>

#include "core/paint_work.h"
#include "core/puzzle_state.h"
#include "ui/paint_board.h"

namespace zig {

// The whole picture (layout::kPictureSize) the view paints for this state,
// made offscreen. Areas the paint leaves alone show white, as a freshly
// erased view does. The state is drawn as it stands; for the first paint
// after a reset or a load, run ApplyPendingPaintWork on it first and pass
// the work it returns. The mark is drawn as PaintBoard draws it.
QImage RenderBoardImage(const PuzzleState& puzzle, PaintWork work = {},
                        const std::optional<OtherSolutionMark>& mark = std::nullopt);

}  // namespace zig

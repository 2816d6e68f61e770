// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "core/puzzle_state.h"

namespace zig {

// What a button of the column does; each has its own picture on the sheet.
enum class ButtonAction : std::int8_t {
  kNone,           // no button: a mode only a damaged file can bring
  kToAnswerMode,   // "解答モードへ"
  kToCreateMode,   // "作成モードへ"
  kRestartAnswer,  // "最初に戻る"
  kClearAll,       // "全クリア"
  kUndo,           // "1つ戻る"
  kAutoSolve,      // "自動解答"
};

struct ModeButtons {
  ButtonAction lower = ButtonAction::kNone;
  ButtonAction upper = ButtonAction::kNone;
};

// The buttons each mode offers: what a press on them does and what the paint
// shows on them come from this one table.
constexpr ModeButtons ButtonsForMode(int mode) {
  switch (mode) {
    case MODE_CREATE:
      return {ButtonAction::kToAnswerMode, ButtonAction::kClearAll};
    case MODE_ANSWER_START:
      return {ButtonAction::kToCreateMode, ButtonAction::kAutoSolve};
    case MODE_ANSWERING:
      return {ButtonAction::kRestartAnswer, ButtonAction::kUndo};
    case MODE_AUTO_SOLVED:
      return {ButtonAction::kRestartAnswer, ButtonAction::kClearAll};
    default:
      return {};
  }
}

}  // namespace zig

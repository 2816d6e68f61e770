// SPDX-License-Identifier: MIT
#pragma once

// What the composer's commands tell the user, in the window's Japanese.

#include <QString>
#include <cstdint>
#include <optional>

#include "compose/examine.h"
#include "compose/generate_attempt.h"
#include "io/puzzle_text.h"

namespace zig {

// What a check of the puzzle found, worked out off the window's thread.
struct CheckOutcome {
  compose::Examination examination;
  bool answerMode = false;  // the towers entered are judged in the message
  int clueCount = 0;
};

// Runs the check the window's check command makes; the stop flag in the
// deadline ends it early.
CheckOutcome CheckPuzzle(const PuzzleState& puzzle, const compose::Deadline& deadline);

// Why a part of the check has no answer: "時間切れ" and the like.
QString CutoffWords(compose::Cutoff cutoff);

// The grade in plain words: "推論の繰り返しだけで解けます" and the like.
QString GradeWords(compose::Grade grade);

// "上 3列目", "右 2行目".
QString ClueName(const compose::ClueAt& clue);

// The message box text for a finished check.
QString CheckMessage(const CheckOutcome& outcome);

// Why a pasted text was refused, and that the puzzle stays as it was.
QString PasteRefusal(PuzzleTextError error);

// The honest end of a generation that made nothing; `refused` squares were
// refused for a pattern on the way.
QString GenerateFailure(bool stopped, int fewestSolutions, int refused = 0);

// The facts of a puzzle just made: size, grade, clue count, seed and what
// could still go.
QString GeneratedMessage(const compose::GeneratedPuzzle& made, std::uint64_t seed);

// What "minimal" meant, in words: "どのヒントも、取り除くと…".
QString MinimalityText(const compose::ClueMinimality& minimality);

// Why no puzzle can be made as asked.
QString ImpossibleRequestText(const compose::AttemptRequest& request);

}  // namespace zig

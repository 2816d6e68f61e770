// SPDX-License-Identifier: MIT
#pragma once

// zigguret-cli generate: new puzzles with exactly one solution, written as
// creation-mode data files.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "cli/command.h"
#include "compose/generator.h"
#include "compose/grade.h"
#include "io/booklet.h"

namespace zig::cli {

struct GenerateCommandOptions {
  int n = 6;
  std::uint64_t seed = 1;
  int count = 1;
  std::optional<compose::Grade> grade;  // unset: any
  std::optional<int> level;             // the explained path's level 1..5; unset: any
  compose::ClueAmount clues = compose::ClueAmount::kMinimal;
  compose::ClueSymmetry symmetry = compose::ClueSymmetry::kNone;
  double seconds = 60;
  int jobs = 0;  // threads; 0: compose::DefaultJobs
  // Rewrite one progress line in place at least once a second (for a
  // terminal); otherwise write a line only when the search got further.
  bool liveProgress = false;
  // The file ("-": standard output), or with a count above 1 the folder
  // (made when missing) that receives puzzle-001.zgt, puzzle-002.zgt, ...
  // Empty when only a book is made.
  std::string output;
  // The puzzle book made of the run's puzzles, laid out as bookLayout says;
  // empty: none.
  std::string book;
  BookOptions bookLayout;
};

// Reads --grade: sweeps, trials, deep, beyond or any.
std::optional<std::optional<compose::Grade>> ParseGradeOption(const std::string& text);
// Reads --clues: all, minimal, minimal-unique or fewest.
std::optional<compose::ClueAmount> ParseCluesOption(const std::string& text);
// Reads --symmetry: none, rotational or mirror.
std::optional<compose::ClueSymmetry> ParseSymmetryOption(const std::string& text);

// The file the index-th puzzle (0-based) of a run goes to.
std::string PuzzlePath(const GenerateCommandOptions& options, int index);

// Makes and writes the puzzles, each as soon as it is made, with a line on
// err for each (grade and seconds) and progress in between (elapsed time,
// squares tried, fewest solutions, puzzles of other grades). Returns 0 when
// all were written, 1 when one could not be, 2 for options out of range,
// kExitTimeUp when the time ran out first (err then says how many were
// written and what the search went through).
int RunGenerate(const GenerateCommandOptions& options, std::ostream& err);
// The same with out for an output of "-".
int RunGenerate(const GenerateCommandOptions& options, std::ostream& out, std::ostream& err);

// "puzzle 1/3: 12x12, 21 clues, grade deep, level 3 …, 4.20 s (no clue can go without
// needing harder solving; 5 more could go if harder solving is allowed)".
// The puzzle is the index-th (0-based) written; its level as the explaining
// solve rates it, unknown when unset.
std::string PuzzleLine(const compose::GeneratedPuzzle& made, const GenerateCommandOptions& options,
                       int index, std::optional<int> level);

// "12.3 s, 45 squares tried, fewest solutions 3, 2 unique puzzles of other
// grades, 3 squares refused for a pattern": what a run went through, the
// parts that apply.
std::string TallyText(const compose::GenerateTally& tally, bool gradeAsked);

}  // namespace zig::cli

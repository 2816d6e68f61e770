// SPDX-License-Identifier: MIT
#include "cli/puzzle_report.h"

#include <string_view>
#include <vector>

#include "core/status_messages.h"

namespace zig::cli {
namespace {

// Turns a puzzle state into plain text and its codes into short words. The helpers for names,
// clues and candidates read without changing anything, and the reports put their results together:
// PuzzleReport writes the heading lines, lets FieldReport add the board, then lists the history.
// Cells are stored as [column][row], so the field loops take rows outside to print line by line.
// Columns and rows are printed counted from 0.
std::string JoinNumbers(const std::vector<int>& values, const char* separator) {
  std::string out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += separator;
    out += std::to_string(values[i]);
  }
  return out;
}

}  // namespace

// Collects the heights from 1 to n whose excluded entry is 0: with n = 4 and heights 1 and 3
// excluded, the result is 2, 4. An empty result means either a tower or an empty cell with nothing
// left, so a caller that must tell them apart looks at value.
std::vector<int> Candidates(const CellRecord& cell, int n) {
  std::vector<int> out;
  if (cell.value != 0) return out;
  for (int v = 1; v <= n; ++v) {
    if (cell.excluded(v) == 0) out.push_back(v);
  }
  return out;
}

std::vector<int> Clues(const LineRecord* lines, int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(lines[i].clue);
  return out;
}

std::string ModeName(int mode) {
  switch (mode) {
    case MODE_CREATE:
      return "create";
    case MODE_ANSWER_START:
      return "answer-start";
    case MODE_ANSWERING:
      return "answering";
    case MODE_AUTO_SOLVED:
      return "auto-solved";
    default:
      return "unknown";
  }
}

std::string StatusName(int status) {
  switch (status) {
    case STATUS_NONE:
      return "none";
    case STATUS_NO_SOLUTION:
      return "no-solution";
    case STATUS_CANNOT_SOLVE:
      return "cannot-solve";
    case STATUS_READ_ERROR:
      return "read-error";
    case STATUS_SOLVING:
      return "solving";
    case STATUS_OTHER_SOLUTION:
      return "other-solution";
    default:
      return "unknown";
  }
}

std::string StatusMessage(int status) {
  std::string text = StatusLineText(status);
  // Trailing ASCII spaces and ideographic spaces (U+3000) go.
  constexpr std::string_view kIdeographicSpace = "\u3000";
  // Each pass takes one blank off the end, so mixed runs go too: after an ideographic space
  // followed by a plain one, the plain one goes first, then the three UTF-8 bytes of the other. A
  // text of blanks alone ends up empty and is returned.
  for (;;) {
    if (!text.empty() && text.back() == ' ') {
      text.pop_back();
    } else if (text.ends_with(kIdeographicSpace)) {
      text.resize(text.size() - kIdeographicSpace.size());
    } else {
      return text;
    }
  }
}

std::string StatusText(int status) {
  // Japanese goes through StatusMessage to lose its trailing blanks; the other text is returned as
  // StatusLineText gives it.
  if (ShownLanguage() == DisplayLanguage::Japanese) return StatusMessage(status);
  return StatusLineText(status, ShownLanguage());
}

// The status decides first, whatever the field holds; cells are read only under STATUS_NONE, and
// then one empty cell is enough for cannot-solve.
std::string OutcomeWord(const PuzzleState& p) {
  if (p.status == STATUS_NO_SOLUTION) return "no-solution";
  if (p.status != STATUS_NONE) return "cannot-solve";
  // Only a full field counts as solved, whatever the status says.
  for (int c = 0; c < p.boardSize; ++c) {
    for (int r = 0; r < p.boardSize; ++r) {
      if (p.cells[c][r].value == 0) return "cannot-solve";
    }
  }
  return "solved";
}

std::string FieldReport(const PuzzleState& p) {
  const int n = p.boardSize;
  std::string out = "field:\n";
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const int v = p.cells[c][r].value;
      const std::string text = v == 0 ? "." : std::to_string(v);
      out += std::string(3 - text.size(), ' ') + text;
    }
    out += "\n";
  }
  out += "candidates:\n";
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      if (p.cells[c][r].value != 0) continue;
      const std::vector<int> left = Candidates(p.cells[c][r], n);
      // A cell with no height left is still listed, as "none", so that a dead end shows.
      out += "  column " + std::to_string(c) + " row " + std::to_string(r) + ": " +
             (left.empty() ? "none" : JoinNumbers(left, " ")) + "\n";
    }
  }
  return out;
}

std::string PuzzleReport(const PuzzleState& p) {
  const int n = p.boardSize;
  std::string status = "status: " + std::to_string(p.status) + " " + StatusName(p.status);
  // A status without text adds nothing, not even the separating space.
  if (!StatusText(p.status).empty()) status += " " + StatusText(p.status);
  std::string out = "size: " + std::to_string(n) + "\n";
  out += "mode: " + std::to_string(p.mode) + " " + ModeName(p.mode) + "\n";
  out += status + "\n";
  out += "selected: " + std::to_string(p.selectedNumber) + "\n";
  out += "clues top: " + JoinNumbers(Clues(p.topLines, n), " ") + "\n";
  out += "clues bottom: " + JoinNumbers(Clues(p.bottomLines, n), " ") + "\n";
  out += "clues left: " + JoinNumbers(Clues(p.leftLines, n), " ") + "\n";
  out += "clues right: " + JoinNumbers(Clues(p.rightLines, n), " ") + "\n";
  out += FieldReport(p);
  out += "history: " + std::to_string(p.historyLength) + "\n";
  for (int i = 0; i < p.historyLength && i < kHistorySize; ++i) {
    // Entries are numbered from 1, unlike the columns and rows beside them.
    out += "  " + std::to_string(i + 1) + ": column " + std::to_string(p.historyColumn[i]) +
           " row " + std::to_string(p.historyRow[i]) + " previous " +
           std::to_string(p.historyPrevious[i]) + "\n";
  }
  return out;
}

}  // namespace zig::cli

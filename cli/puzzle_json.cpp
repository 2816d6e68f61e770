// SPDX-License-Identifier: MIT
#include "cli/puzzle_json.h"

#include <vector>

#include "cli/puzzle_report.h"

namespace zig::cli {

// Builds the JSON form of a puzzle and turns it into text. Cells are stored as [column][row] but
// go out as rows, so the row loop is the outer one. Names, clues and candidates come from the
// helpers the text report uses, which keeps the two outputs in step.
nlohmann::ordered_json PuzzleJson(const PuzzleState& p, const std::string& file) {
  const int n = p.boardSize;
  nlohmann::ordered_json field = nlohmann::ordered_json::array();
  nlohmann::ordered_json candidates = nlohmann::ordered_json::array();
  for (int r = 0; r < n; ++r) {
    std::vector<int> row;
    nlohmann::ordered_json rowCandidates = nlohmann::ordered_json::array();
    for (int c = 0; c < n; ++c) {
      row.push_back(p.cells[c][r].value);
      // A filled cell adds an empty list, so candidates keeps the same shape as field.
      rowCandidates.push_back(Candidates(p.cells[c][r], n));
    }
    field.push_back(row);
    candidates.push_back(rowCandidates);
  }
  nlohmann::ordered_json history = nlohmann::ordered_json::array();
  // Should historyLength exceed kHistorySize, the second test caps the entries there.
  for (int i = 0; i < p.historyLength && i < kHistorySize; ++i) {
    history.push_back({{"column", p.historyColumn[i]},
                       {"row", p.historyRow[i]},
                       {"previous", p.historyPrevious[i]}});
  }
  return {
      {"file", file},
      {"boardSize", n},
      {"mode", p.mode},
      {"modeName", ModeName(p.mode)},
      {"status", p.status},
      {"statusName", StatusName(p.status)},
      {"statusMessage", StatusMessage(p.status)},
      {"selectedNumber", p.selectedNumber},
      {"clues",
       {{"top", Clues(p.topLines, n)},
        {"bottom", Clues(p.bottomLines, n)},
        {"left", Clues(p.leftLines, n)},
        {"right", Clues(p.rightLines, n)}}},
      {"field", field},
      {"candidates", candidates},
      {"history", history},
  };
}

std::string JsonText(const nlohmann::ordered_json& object) {
  return object.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace zig::cli

// SPDX-License-Identifier: MIT
#include "io/booklet.h"

#include <algorithm>
#include <cstdio>

#include "core/sides.h"

namespace zig {
namespace {

// Page furniture, in millimetres. The margins are wider than any printer's
// unprintable edge, so nothing is cut off whatever prints it.
constexpr double kMargin = 12;
// ContentOf takes this band off the top only for a book with a title; without one the puzzles move
// up into it.
constexpr double kHeaderBand = 10;  // the title, when there is one
constexpr double kHeaderTextSize = 5;
constexpr double kFooterBand = 8;  // the page number
constexpr double kFooterTextSize = 3.5;
constexpr double kGutter = 6;         // between two slots
constexpr double kItemTitleBand = 6;  // the line above each figure
constexpr double kItemTitleSize = 3.5;
constexpr double kSolutionsHeadingBand = 10;  // "解答" (Solutions) above the solutions
// A clue's em as a share of the cell: two digits still fit the clue's cell.
constexpr double kClueShare = 0.65;
constexpr double kHeightShare = 0.6;  // a solution's heights
// A digit of the gothic font stands about 0.72 em high; its middle lies
// this far above the baseline.
constexpr double kDigitMiddle = 0.36;
// Few puzzles on a big page would otherwise grow to poster size; solutions
// stay small.
constexpr double kLargestCell = 16;
constexpr double kLargestSolutionCell = 6;
constexpr int kSolutionColumns = 3;
constexpr int kSolutionRows = 4;
// This is 12, so 30 solutions in a row take three pages, of 12, 12 and 6.
constexpr int kSolutionsPerPage = kSolutionColumns * kSolutionRows;

struct Grid {
  int columns = 1;
  int rows = 1;
};

// perPage should be one of kBookPerPageChoices; 1 and any value without a case get a single slot.
Grid GridFor(int perPage) {
  switch (perPage) {
    case 2:
      return {1, 2};
    case 4:
      return {2, 2};
    case 6:
      return {2, 3};
    case 9:
      return {3, 3};
    default:
      return {1, 1};
  }
}

// The area left for slots between header and footer. A 210 x 297 mm sheet leaves 186 x 265 mm at
// (12, 12), or with a title 186 x 255 mm at (12, 22).
BookRect ContentOf(const PaperSize& paper, bool titled) {
  const double header = titled ? kHeaderBand : 0;
  return {kMargin, kMargin + header, paper.widthMm - 2 * kMargin,
          paper.heightMm - 2 * kMargin - kFooterBand - header};
}

// Slots fill row by row from the left, with gutters only between them. In an area of 186 x 265 mm
// at (12, 12) a 2 x 3 grid has slots of 90 x 84.33 mm, and index 3 is column 1, row 1, so its
// corner is at (108, 102.33).
BookRect SlotOf(const BookRect& area, Grid grid, int index) {
  const double width = (area.width - (grid.columns - 1) * kGutter) / grid.columns;
  const double height = (area.height - (grid.rows - 1) * kGutter) / grid.rows;
  const int column = index % grid.columns;
  const int row = index / grid.columns;
  return {area.x + column * (width + kGutter), area.y + row * (height + kGutter), width, height};
}

// The heading comes off the top and off the height alike, so the bottom edge stays where the
// content ends.
BookRect SolutionArea(const BookRect& content) {
  return {content.x, content.y + kSolutionsHeadingBand, content.width,
          content.height - kSolutionsHeadingBand};
}

// The grid has a ring of clue cells round it, hence n + 2 cells each way. For n = 8 in a 90 x
// 84.33 mm slot the width allows 9 mm and the height, less the title, 7.83 mm; the smaller one
// wins.
double PuzzleCell(int n, const BookRect& slot) {
  const double across = slot.width / (n + 2);
  const double down = (slot.height - kItemTitleBand) / (n + 2);
  return std::min({across, down, kLargestCell});
}

// A solution is drawn without clues, so only its n cells share the slot.
double SolutionCell(int n, const BookRect& slot) {
  const double across = slot.width / n;
  const double down = (slot.height - kItemTitleBand) / n;
  return std::min({across, down, kLargestSolutionCell});
}

// y grows downwards, so adding to cy puts the baseline below the centre: 1.8 mm for a 5 mm digit.
void CentredNumber(BookCanvas& canvas, double cx, double cy, double size, int value) {
  const std::string text = std::to_string(value);
  canvas.Text(cx, cy + kDigitMiddle * size, size, BookCanvas::Anchor::kMiddle, text);
}

// The N x N grid: thin lines inside, a heavier frame round it.
void DrawGrid(BookCanvas& canvas, int n, double x, double y, double cell, double inner,
              double outer) {
  const double side = n * cell;
  // k leaves out 0 and n because the frame draws those edges; it comes last and covers the ends of
  // the thin lines.
  for (int k = 1; k < n; ++k) {
    canvas.Line(x + k * cell, y, x + k * cell, y + side, inner);
    canvas.Line(x, y + k * cell, x + side, y + k * cell, inner);
  }
  canvas.Frame(x, y, side, side, outer);
}

// place.y is the top of the upper clue cells, so the title's baseline ends up 6 - 3.5 = 2.5 mm
// above the figure.
void DrawPuzzleItem(const BookPuzzle& puzzle, const FigurePlace& place, BookCanvas& canvas) {
  // The title starts above the grid, not above the left clues.
  canvas.Text(place.x + place.cell, place.y - kItemTitleBand + kItemTitleSize, kItemTitleSize,
              BookCanvas::Anchor::kStart, PuzzleTitle(puzzle));
  DrawPuzzleFigure(puzzle, place.x, place.y, place.cell, canvas);
}

// With no clue cells on the left, the text starts at the grid's own edge. The number is what ties
// a solution to its puzzle.
void DrawSolutionItem(const BookPuzzle& puzzle, const FigurePlace& place, BookCanvas& canvas) {
  canvas.Text(place.x, place.y - kItemTitleBand + kItemTitleSize, kItemTitleSize,
              BookCanvas::Anchor::kStart, "No. " + std::to_string(puzzle.number));
  DrawSolutionFigure(puzzle, place.x, place.y, place.cell, canvas);
}

}  // namespace

// A null solution leaves the optional empty. Otherwise the heights are copied, so the caller's
// array need not outlive the call; it must hold boardSize columns, and cells beyond the board stay
// 0.
BookPuzzle MakeBookPuzzle(const PuzzleClues& clues, int number, std::string_view level,
                          const std::int8_t (*solution)[kMaxBoard]) {
  BookPuzzle puzzle;
  puzzle.clues = clues;
  puzzle.number = number;
  puzzle.level = std::string(level);
  if (solution != nullptr) {
    BookSolution heights;
    for (int column = 0; column < clues.boardSize; ++column) {
      for (int row = 0; row < clues.boardSize; ++row) {
        heights.height[column][row] = solution[column][row];
      }
    }
    puzzle.solution = heights;
  }
  return puzzle;
}

std::string_view BookSolutionsName(BookSolutions solutions) {
  switch (solutions) {
    case BookSolutions::kNone:
      return "none";
    case BookSolutions::kAfterEach:
      return "after-each";
    case BookSolutions::kEnd:
      break;
  }
  return "end";
}

// Compares with the names BookSolutionsName gives, so both directions share one spelling. The
// match is exact, and a new enumerator must be added to this list to be found.
std::optional<BookSolutions> BookSolutionsFromName(std::string_view name) {
  for (const BookSolutions solutions :
       {BookSolutions::kEnd, BookSolutions::kNone, BookSolutions::kAfterEach}) {
    if (name == BookSolutionsName(solutions)) return solutions;
  }
  return std::nullopt;
}

// Fits holds this against kLeastClueTextMm, so a readable cell is at least 5 / 0.65 = 7.69 mm: the
// 7.83 mm cell of an 8 x 8 puzzle gives 5.09 mm and just passes.
double ClueTextSize(int n, const BookRect& slot) {
  return kClueShare * PuzzleCell(n, slot);
}

namespace {

// Whether an n x n puzzle keeps its clue numbers readable on a page of
// perPage puzzles.
bool Fits(int n, int perPage, const BookRect& content) {
  // Every slot of a grid has the same size.
  return ClueTextSize(n, SlotOf(content, GridFor(perPage), 0)) >= kLeastClueTextMm;
}

}  // namespace

// Works from the board sizes alone. Items refer to puzzles by their index in sizes, so sizes must
// be in the order of the booklet's puzzles.
BookPlan PlanBook(std::span<const int> sizes, const BookOptions& options) {
  BookPlan plan;
  plan.paper = SizeOf(options.paper);
  const BookRect content = ContentOf(plan.paper, !options.title.empty());
  const Grid solutionGrid{kSolutionColumns, kSolutionRows};
  const BookRect solutionArea = SolutionArea(content);
  const int count = static_cast<int>(sizes.size());

  // Lays out the solutions of puzzles first up to, but not including, end. Slots count from the
  // start of each page, hence i - start, while the item keeps the puzzle's index in the whole
  // book.
  auto addSolutions = [&](int first, int end) {
    for (int start = first; start < end; start += kSolutionsPerPage) {
      BookPage page;
      page.solutions = true;
      page.perPage = kSolutionsPerPage;
      for (int i = start; i < std::min(end, start + kSolutionsPerPage); ++i) {
        page.items.push_back({true, i, SlotOf(solutionArea, solutionGrid, i - start)});
      }
      plan.pages.push_back(std::move(page));
    }
  };
  // Automatic: each page takes the grid that holds the most of the puzzles
  // that come next while they stay readable, the denser one of two that
  // hold as many; so small puzzles share their pages with more than the
  // largest ones do, and where a larger size follows, the page makes room.
  auto nextPage = [&](int start, int& perPage) {
    // A fixed number is taken as it is, without the readability test. A last page with fewer
    // puzzles keeps the same grid.
    if (options.perPage > 0) {
      perPage = options.perPage;
      return std::min(count, start + perPage);
    }
    // The fallback is one puzzle on its own page even if its clues come out too small. It also
    // makes the result greater than start, which the page loop needs in order to end.
    perPage = 1;
    int best = start + 1;
    for (auto choice = std::rbegin(kBookPerPageChoices); choice != std::rend(kBookPerPageChoices);
         ++choice) {
      // Stops at the first puzzle that would be unreadable in this grid; later ones are not pulled
      // forward, since the puzzles keep their order.
      int end = start;
      while (end < count && end - start < *choice && Fits(sizes[end], *choice, content)) ++end;
      // Choices run from dense to sparse, so the strict comparison leaves a tie with the denser
      // grid. perPage == 1 lets a first choice in that holds just one puzzle, where end only
      // equals best. For sizes 5, 6, 6, 6 on an untitled 210 x 297 mm sheet, the grid of 9 holds
      // one and is taken, then the grid of 6 holds all four and replaces it.
      if (end > start && (end > best || perPage == 1)) {
        perPage = *choice;
        best = end;
      }
    }
    return best;
  };
  for (int start = 0; start < count;) {
    BookPage page;
    const int end = nextPage(start, page.perPage);
    const Grid grid = GridFor(page.perPage);
    for (int i = start; i < end; ++i) {
      page.items.push_back({false, i, SlotOf(content, grid, i - start)});
    }
    plan.pages.push_back(std::move(page));
    // Added right after the puzzle page, with that page's range only, so the solutions directly
    // follow their puzzles.
    if (options.solutions == BookSolutions::kAfterEach) addSolutions(start, end);
    start = end;
  }
  if (options.solutions == BookSolutions::kEnd) addSolutions(0, count);
  return plan;
}

// The plan must come from this booklet's puzzles and options: item indices are used unchecked, and
// the content area is worked out again from the title to place the heading. Page numbers run on
// through the solution pages.
void DrawBook(const Booklet& booklet, const BookPlan& plan, BookCanvas& canvas) {
  const bool titled = !booklet.options.title.empty();
  const BookRect content = ContentOf(plan.paper, titled);
  int pageNumber = 0;
  for (const BookPage& page : plan.pages) {
    ++pageNumber;
    canvas.StartPage();
    if (titled) {
      canvas.Text(plan.paper.widthMm / 2, kMargin + kHeaderTextSize, kHeaderTextSize,
                  BookCanvas::Anchor::kMiddle, booklet.options.title);
    }
    // The heading stands in the band that SolutionArea kept free above the slots.
    if (page.solutions) {
      canvas.Text(content.x, content.y + kHeaderTextSize, kHeaderTextSize,
                  BookCanvas::Anchor::kStart,
                  booklet.options.language == DisplayLanguage::English ? "Solutions" : "解答");
    }
    for (const BookItem& item : page.items) {
      const BookPuzzle& puzzle = booklet.puzzles[static_cast<std::size_t>(item.puzzle)];
      const FigurePlace place = PlaceFigure(item, puzzle.clues.boardSize);
      if (item.solution) {
        DrawSolutionItem(puzzle, place, canvas);
      } else {
        DrawPuzzleItem(puzzle, place, canvas);
      }
    }
    canvas.Text(plan.paper.widthMm / 2, plan.paper.heightMm - kMargin, kFooterTextSize,
                BookCanvas::Anchor::kMiddle, std::to_string(pageNumber));
  }
}

// Centres the figure across the slot but keeps it at the top, under its title, so spare height
// stays below. A 78.33 mm figure in a 90 mm slot gets 5.83 mm on either side.
FigurePlace PlaceFigure(const BookItem& item, int n) {
  const BookRect& slot = item.slot;
  const double cell = item.solution ? SolutionCell(n, slot) : PuzzleCell(n, slot);
  const double size = item.solution ? SolutionFigureSize(n, cell) : PuzzleFigureSize(n, cell);
  return {slot.x + (slot.width - size) / 2, slot.y + kItemTitleBand, cell};
}

std::string PuzzleTitle(const BookPuzzle& puzzle) {
  const int n = puzzle.clues.boardSize;
  std::string title =
      "No. " + std::to_string(puzzle.number) + "  " + std::to_string(n) + "×" + std::to_string(n);
  if (!puzzle.level.empty()) title += "  " + puzzle.level;
  return title;
}

double PuzzleFigureSize(int n, double cellMm) {
  return (n + 2) * cellMm;
}

double SolutionFigureSize(int n, double cellMm) {
  return n * cellMm;
}

void DrawPuzzleFigure(const BookPuzzle& puzzle, double x, double y, double cellMm,
                      BookCanvas& canvas) {
  const int n = puzzle.clues.boardSize;
  // (x, y) is the corner of the clue ring, so the grid itself starts one cell further in, both
  // ways.
  const double gx = x + cellMm;
  const double gy = y + cellMm;
  const double side = n * cellMm;
  DrawGrid(canvas, n, gx, gy, cellMm, 0.2, 0.5);
  const double size = kClueShare * cellMm;
  const auto& clue = puzzle.clues.clue;
  for (int i = 0; i < n; ++i) {
    // The middle of cell i along a side; with 10 mm cells that is 5, 15, 25 and so on.
    const double along = (i + 0.5) * cellMm;
    const struct {
      int value;
      double cx, cy;
    } clues[] = {
        {clue[SideIndex(Side::kTop)][i], gx + along, gy - cellMm / 2},
        {clue[SideIndex(Side::kBottom)][i], gx + along, gy + side + cellMm / 2},
        {clue[SideIndex(Side::kLeft)][i], gx - cellMm / 2, gy + along},
        {clue[SideIndex(Side::kRight)][i], gx + side + cellMm / 2, gy + along},
    };
    for (const auto& entry : clues) {
      // A clue of 0 means none is given, and its place stays blank.
      if (entry.value > 0) CentredNumber(canvas, entry.cx, entry.cy, size, entry.value);
    }
  }
}

void DrawSolutionFigure(const BookPuzzle& puzzle, double x, double y, double cellMm,
                        BookCanvas& canvas) {
  const int n = puzzle.clues.boardSize;
  DrawGrid(canvas, n, x, y, cellMm, 0.15, 0.35);
  // Without a solution the figure is an empty grid.
  if (!puzzle.solution) return;
  const double size = kHeightShare * cellMm;
  for (int column = 0; column < n; ++column) {
    for (int row = 0; row < n; ++row) {
      CentredNumber(canvas, x + (column + 0.5) * cellMm, y + (row + 0.5) * cellMm, size,
                    puzzle.solution->height[column][row]);
    }
  }
}

}  // namespace zig

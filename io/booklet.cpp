#include "io/booklet.h"

#include <algorithm>
#include <cstdio>

#include "core/sides.h"

namespace zig {
namespace {

// Page furniture, in millimetres. The margins are wider than any printer's
// unprintable edge, so nothing is cut off whatever prints it.
constexpr double kMargin = 15;
constexpr double kHeaderBand = 10;  // the title, when there is one
constexpr double kHeaderTextSize = 5;
constexpr double kFooterBand = 8;  // the page number
constexpr double kFooterTextSize = 3.5;
constexpr double kGutter = 6;         // between two slots
constexpr double kItemTitleBand = 6;  // the line above each figure
constexpr double kItemTitleSize = 3.5;
constexpr double kSolutionsHeadingBand = 10;  // "解答" above the solutions
// A clue's em as a share of the cell: two digits still fit the clue's cell.
constexpr double kClueShare = 0.62;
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
constexpr int kSolutionsPerPage = kSolutionColumns * kSolutionRows;

struct Grid {
  int columns = 1;
  int rows = 1;
};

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

BookRect ContentOf(const PaperSize& paper, bool titled) {
  const double header = titled ? kHeaderBand : 0;
  return {kMargin, kMargin + header, paper.widthMm - 2 * kMargin,
          paper.heightMm - 2 * kMargin - kFooterBand - header};
}

BookRect SlotOf(const BookRect& area, Grid grid, int index) {
  const double width = (area.width - (grid.columns - 1) * kGutter) / grid.columns;
  const double height = (area.height - (grid.rows - 1) * kGutter) / grid.rows;
  const int column = index % grid.columns;
  const int row = index / grid.columns;
  return {area.x + column * (width + kGutter), area.y + row * (height + kGutter), width, height};
}

BookRect SolutionArea(const BookRect& content) {
  return {content.x, content.y + kSolutionsHeadingBand, content.width,
          content.height - kSolutionsHeadingBand};
}

double PuzzleCell(int n, const BookRect& slot) {
  const double across = slot.width / (n + 2);
  const double down = (slot.height - kItemTitleBand) / (n + 2);
  return std::min({across, down, kLargestCell});
}

double SolutionCell(int n, const BookRect& slot) {
  const double across = slot.width / n;
  const double down = (slot.height - kItemTitleBand) / n;
  return std::min({across, down, kLargestSolutionCell});
}

void CentredNumber(BookCanvas& canvas, double cx, double cy, double size, int value) {
  const std::string text = std::to_string(value);
  canvas.Text(cx, cy + kDigitMiddle * size, size, BookCanvas::Anchor::kMiddle, text);
}

// The N x N grid: thin lines inside, a heavier frame round it.
void DrawGrid(BookCanvas& canvas, int n, double x, double y, double cell, double inner,
              double outer) {
  const double side = n * cell;
  for (int k = 1; k < n; ++k) {
    canvas.Line(x + k * cell, y, x + k * cell, y + side, inner);
    canvas.Line(x, y + k * cell, x + side, y + k * cell, inner);
  }
  canvas.Frame(x, y, side, side, outer);
}

void DrawPuzzleItem(const BookPuzzle& puzzle, const FigurePlace& place, BookCanvas& canvas) {
  // The title starts above the grid, not above the left clues.
  canvas.Text(place.x + place.cell, place.y - kItemTitleBand + kItemTitleSize, kItemTitleSize,
              BookCanvas::Anchor::kStart, PuzzleTitle(puzzle));
  DrawPuzzleFigure(puzzle, place.x, place.y, place.cell, canvas);
}

void DrawSolutionItem(const BookPuzzle& puzzle, const FigurePlace& place, BookCanvas& canvas) {
  canvas.Text(place.x, place.y - kItemTitleBand + kItemTitleSize, kItemTitleSize,
              BookCanvas::Anchor::kStart, "No. " + std::to_string(puzzle.number));
  DrawSolutionFigure(puzzle, place.x, place.y, place.cell, canvas);
}

}  // namespace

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

std::optional<BookSolutions> BookSolutionsFromName(std::string_view name) {
  for (const BookSolutions solutions :
       {BookSolutions::kEnd, BookSolutions::kNone, BookSolutions::kAfterEach}) {
    if (name == BookSolutionsName(solutions)) return solutions;
  }
  return std::nullopt;
}

double ClueTextSize(int n, const BookRect& slot) {
  return kClueShare * PuzzleCell(n, slot);
}

int AutoPerPage(std::span<const int> sizes, const BookOptions& options) {
  const int largest = sizes.empty() ? kMinBoard : *std::max_element(sizes.begin(), sizes.end());
  const BookRect content = ContentOf(SizeOf(options.paper), !options.title.empty());
  for (auto choice = std::rbegin(kBookPerPageChoices); choice != std::rend(kBookPerPageChoices);
       ++choice) {
    // Every slot of a grid has the same size.
    if (ClueTextSize(largest, SlotOf(content, GridFor(*choice), 0)) >= kLeastClueTextMm) {
      return *choice;
    }
  }
  return 1;
}

BookPlan PlanBook(std::span<const int> sizes, const BookOptions& options) {
  BookPlan plan;
  plan.paper = SizeOf(options.paper);
  plan.perPage = options.perPage > 0 ? options.perPage : AutoPerPage(sizes, options);
  const BookRect content = ContentOf(plan.paper, !options.title.empty());
  const Grid grid = GridFor(plan.perPage);
  const Grid solutionGrid{kSolutionColumns, kSolutionRows};
  const BookRect solutionArea = SolutionArea(content);
  const int count = static_cast<int>(sizes.size());

  auto addSolutions = [&](int first, int end) {
    for (int start = first; start < end; start += kSolutionsPerPage) {
      BookPage page;
      page.solutions = true;
      for (int i = start; i < std::min(end, start + kSolutionsPerPage); ++i) {
        page.items.push_back({true, i, SlotOf(solutionArea, solutionGrid, i - start)});
      }
      plan.pages.push_back(std::move(page));
    }
  };
  for (int start = 0; start < count; start += plan.perPage) {
    const int end = std::min(count, start + plan.perPage);
    BookPage page;
    for (int i = start; i < end; ++i)
      page.items.push_back({false, i, SlotOf(content, grid, i - start)});
    plan.pages.push_back(std::move(page));
    if (options.solutions == BookSolutions::kAfterEach) addSolutions(start, end);
  }
  if (options.solutions == BookSolutions::kEnd) addSolutions(0, count);
  return plan;
}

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
    if (page.solutions) {
      canvas.Text(content.x, content.y + kHeaderTextSize, kHeaderTextSize,
                  BookCanvas::Anchor::kStart, "解答");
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
  const double gx = x + cellMm;
  const double gy = y + cellMm;
  const double side = n * cellMm;
  DrawGrid(canvas, n, gx, gy, cellMm, 0.2, 0.5);
  const double size = kClueShare * cellMm;
  const auto& clue = puzzle.clues.clue;
  for (int i = 0; i < n; ++i) {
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
      if (entry.value > 0) CentredNumber(canvas, entry.cx, entry.cy, size, entry.value);
    }
  }
}

void DrawSolutionFigure(const BookPuzzle& puzzle, double x, double y, double cellMm,
                        BookCanvas& canvas) {
  const int n = puzzle.clues.boardSize;
  DrawGrid(canvas, n, x, y, cellMm, 0.15, 0.35);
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

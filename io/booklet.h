// SPDX-License-Identifier: MIT
#pragma once

// A puzzle book: many puzzles laid out several to a page, numbered, with
// their solutions smaller at the back, after each page or not at all. The
// layout is plain arithmetic in millimetres from the top left of the page;
// what draws it (a PDF painter, an SVG writer) receives lines, frames and
// texts through a BookCanvas, so every output shows the same picture.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/display_language.h"
#include "core/puzzle_clues.h"
#include "core/puzzle_state.h"
#include "io/paper.h"

namespace zig {

// The heights of a puzzle's only solution, [column][row] like the field.
struct BookSolution {
  std::int8_t height[kMaxBoard][kMaxBoard] = {};
};

struct BookPuzzle {
  PuzzleClues clues;
  int number = 0;     // as printed, from 1
  std::string level;  // the difficulty in words; empty where not known
  std::optional<BookSolution> solution;
};

enum class BookSolutions {
  kEnd,        // all solutions after the last puzzle page
  kNone,       // no solutions
  kAfterEach,  // the solutions of each page on the page that follows it
};

// "end", "none", "after-each".
std::string_view BookSolutionsName(BookSolutions solutions);
std::optional<BookSolutions> BookSolutionsFromName(std::string_view name);

// The puzzles a page may hold.
inline constexpr int kBookPerPageChoices[] = {1, 2, 4, 6, 9};

struct BookOptions {
  Paper paper = Paper::kA4;
  int perPage = 0;  // one of kBookPerPageChoices; 0: on each page the most that keep clues readable
  BookSolutions solutions = BookSolutions::kEnd;
  std::string title;                                     // the header of every page; empty: none
  DisplayLanguage language = DisplayLanguage::Japanese;  // of the book's own words
};

struct Booklet {
  std::vector<BookPuzzle> puzzles;
  BookOptions options;
};

// A puzzle of a book from its clues, its number and difficulty in words,
// and the heights of its solution ([column][row]) when it has one.
BookPuzzle MakeBookPuzzle(const PuzzleClues& clues, int number, std::string_view level,
                          const std::int8_t (*solution)[kMaxBoard]);

// Where the drawing goes. Lengths are millimetres, y grows downwards.
class BookCanvas {
 public:
  enum class Anchor { kStart, kMiddle, kEnd };
  // Every page begins with this call, the first one too.
  virtual void StartPage() = 0;
  virtual void Line(double x1, double y1, double x2, double y2, double width) = 0;
  // The outline of a rectangle, the line centred on its edges.
  virtual void Frame(double x, double y, double w, double h, double width) = 0;
  // Text in the program's gothic font, size being the font's em; (x,
  // baseline) is where the anchor point of the text's baseline goes.
  virtual void Text(double x, double baseline, double size, Anchor anchor,
                    std::string_view utf8) = 0;

 protected:
  ~BookCanvas() = default;
};

struct BookRect {
  double x = 0, y = 0, width = 0, height = 0;
};

struct BookItem {
  bool solution = false;  // the puzzle's solution rather than the puzzle
  int puzzle = 0;         // index into the booklet's puzzles
  BookRect slot;          // the room it is drawn in
};

struct BookPage {
  bool solutions = false;  // a page of solutions, headed so
  int perPage = 1;         // the grid the items stand in: room for this many
  std::vector<BookItem> items;
};

struct BookPlan {
  PaperSize paper;
  std::vector<BookPage> pages;
};

// The em of the clue numbers of an n x n puzzle drawn in slot: 5 mm at
// least on every page the automatic choice makes.
double ClueTextSize(int n, const BookRect& slot);
inline constexpr double kLeastClueTextMm = 5;

// The pages, the puzzles and solutions on each and where they go, the
// puzzles in their order. Without a fixed number per page each page holds
// as many of the puzzles that come next as keep their clue numbers
// kLeastClueTextMm high. An empty list makes no page.
BookPlan PlanBook(std::span<const int> sizes, const BookOptions& options);

// Where an item's figure goes in its slot: the top left of the figure (of
// the clue boxes' outer edge for a puzzle, of the grid for a solution) and
// the cell size.
struct FigurePlace {
  double x = 0, y = 0, cell = 0;
};
FigurePlace PlaceFigure(const BookItem& item, int n);

// Draws every page of the plan.
void DrawBook(const Booklet& booklet, const BookPlan& plan, BookCanvas& canvas);

// The line above a puzzle: "No. 3  8×8  仮置き1段".
std::string PuzzleTitle(const BookPuzzle& puzzle);

// One figure on its own, as a picture file holds it: the puzzle with its
// clues, or the solution grid, at a cell size of cellMm with its top left at
// (x, y). FigureSize gives the width and height such a figure takes.
void DrawPuzzleFigure(const BookPuzzle& puzzle, double x, double y, double cellMm,
                      BookCanvas& canvas);
void DrawSolutionFigure(const BookPuzzle& puzzle, double x, double y, double cellMm,
                        BookCanvas& canvas);
double PuzzleFigureSize(int n, double cellMm);
double SolutionFigureSize(int n, double cellMm);

}  // namespace zig

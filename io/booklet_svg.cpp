// SPDX-License-Identifier: MIT
#include "io/booklet_svg.h"

#include <cstdio>

#include "core/font_families.h"

namespace zig {
namespace {

// Writes one puzzle, or its solution, as an SVG document of its own. PuzzleSvg has the booklet's
// figure functions draw on a canvas that gathers strokes and texts as two separate strings, and
// Document then wraps each in a group with the shared attributes. The viewBox has the same numbers
// as the size in millimetres, so one drawing unit is one millimetre.
constexpr double kPuzzleCell = 10;
constexpr double kSolutionCell = 8;

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  std::string result = text;
  // Short and exact: 12.500 -> 12.5, 3.000 -> 3.
  result.erase(result.find_last_not_of('0') + 1);
  if (result.back() == '.') result.pop_back();
  return result;
}

// Escapes what matters in element content. Quotes stay as they are, so the result is not meant for
// an attribute value.
std::string Escaped(std::string_view text) {
  std::string result;
  for (const char c : text) {
    switch (c) {
      case '&':
        result += "&amp;";
        break;
      case '<':
        result += "&lt;";
        break;
      case '>':
        result += "&gt;";
        break;
      default:
        result += c;
    }
  }
  return result;
}

class SvgCanvas final : public BookCanvas {
 public:
  // A single figure has no pages, and PuzzleSvg never goes through DrawBook.
  void StartPage() override {}

  void Line(double x1, double y1, double x2, double y2, double width) override {
    lines_ += "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) +
              "\" y2=\"" + Number(y2) + "\" stroke-width=\"" + Number(width) + "\"/>\n";
  }

  void Frame(double x, double y, double w, double h, double width) override {
    lines_ += "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(w) +
              "\" height=\"" + Number(h) + "\" stroke-width=\"" + Number(width) + "\"/>\n";
  }

  void Text(double x, double baseline, double size, Anchor anchor, std::string_view utf8) override {
    // Indexed by the enum's value, so the order must stay that of BookCanvas::Anchor.
    constexpr const char* kAnchors[] = {"start", "middle", "end"};
    texts_ += "<text x=\"" + Number(x) + "\" y=\"" + Number(baseline) + "\" font-size=\"" +
              Number(size) + "\" text-anchor=\"" + kAnchors[static_cast<int>(anchor)] + "\">" +
              Escaped(utf8) + "</text>\n";
  }

  // The stroke group comes first, so numbers are painted over lines whatever order they were drawn
  // in.
  std::string Document(double width, double height) const {
    const std::string w = Number(width), h = Number(height);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           w + "mm\" height=\"" + h + "mm\" viewBox=\"0 0 " + w + " " + h +
           "\">\n"
           "<g fill=\"none\" stroke=\"black\" stroke-linecap=\"square\">\n" +
           lines_ + "</g>\n<g fill=\"black\" font-family=\"" + kGothicFontFamily +
           ", monospace\">\n" + texts_ + "</g>\n</svg>\n";
  }

 private:
  std::string lines_;
  std::string texts_;
};

}  // namespace

std::string PuzzleSvg(const BookPuzzle& puzzle, bool solution) {
  SvgCanvas canvas;
  const int n = puzzle.clues.boardSize;
  const double size =
      solution ? SolutionFigureSize(n, kSolutionCell) : PuzzleFigureSize(n, kPuzzleCell);
  // A little room round the grid, so the frame's outer half is not cut.
  constexpr double kBorder = 1;
  if (solution) {
    DrawSolutionFigure(puzzle, kBorder, kBorder, kSolutionCell, canvas);
  } else {
    DrawPuzzleFigure(puzzle, kBorder, kBorder, kPuzzleCell, canvas);
  }
  // The border counts on both sides: an 8 x 8 puzzle is (8 + 2) * 10 + 2 = 102 mm wide and high,
  // its solution 66 mm.
  return canvas.Document(size + 2 * kBorder, size + 2 * kBorder);
}

}  // namespace zig

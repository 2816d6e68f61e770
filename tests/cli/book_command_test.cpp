// SPDX-License-Identifier: MIT
// zigguret-cli book and generate --book, read back from the PDF they write:
// its text (pdftotext) and its picture (pdftoppm).

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "compose/exact_search.h"
#include "core/puzzle_clues.h"
#include "core/sides.h"
#include "core/window_services.h"
#include "io/booklet.h"
#include "io/io_test_support.h"
#include "io/puzzle_text.h"

namespace zig {
namespace {

using test::ReadBytes;
using test::TempDir;

constexpr double kMmPerPoint = 25.4 / 72;

std::string Quoted(const std::string& word) {
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

int Shell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct CliRun {
  int exitCode = -1;
  std::string err;
};

// A word of the PDF's text and the middle of its box, in millimetres from
// the page's top left.
struct Word {
  double x = 0, y = 0;
  std::string text;
};

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

bool IsNumber(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

class BookCommandTest : public ::testing::Test {
 protected:
  CliRun Cli(const std::vector<std::string>& args, const std::string& input = "/dev/null") {
    std::string command = Quoted(ZIG_CLI_PATH);
    for (const std::string& arg : args) command += " " + Quoted(arg);
    const std::string err = dir_.File("stderr");
    command += " < " + Quoted(input) + " > /dev/null 2> " + Quoted(err);
    CliRun run;
    run.exitCode = Shell(command);
    run.err = ReadBytes(err);
    return run;
  }

  // Every page's words, as pdftotext places them.
  std::vector<std::vector<Word>> Words(const std::string& pdf) {
    const std::string html = dir_.File("words.html");
    EXPECT_EQ(Shell("pdftotext -bbox " + Quoted(pdf) + " " + Quoted(html)), 0);
    std::vector<std::vector<Word>> pages;
    std::istringstream lines(ReadBytes(html));
    for (std::string line; std::getline(lines, line);) {
      if (line.find("<page ") != std::string::npos) pages.emplace_back();
      if (pages.empty() || line.find("<word ") == std::string::npos) continue;
      // <word xMin="..." yMin="..." xMax="..." yMax="...">text</word>
      auto number = [&line](const char* name) {
        const std::size_t at = line.find(std::string(name) + "=\"");
        return at == std::string::npos ? 0.0 : std::stod(line.substr(at + std::strlen(name) + 2));
      };
      const std::size_t start = line.find('>') + 1;
      pages.back().push_back({(number("xMin") + number("xMax")) / 2 * kMmPerPoint,
                              (number("yMin") + number("yMax")) / 2 * kMmPerPoint,
                              line.substr(start, line.find("</word>") - start)});
    }
    return pages;
  }

  // Page `page` (from 1) rendered in grey at dpi.
  QImage Render(const std::string& pdf, int page, int dpi) {
    const std::string stem = dir_.File("page");
    const std::string number = std::to_string(page);
    EXPECT_EQ(Shell("pdftoppm -gray -png -singlefile -r " + std::to_string(dpi) + " -f " + number +
                    " -l " + number + " " + Quoted(pdf) + " " + Quoted(stem)),
              0);
    return QImage(QString::fromStdString(stem + ".png")).convertToFormat(QImage::Format_Grayscale8);
  }

  std::string Fixture(const std::string& name) const {
    return std::string(ZIG_BOOK_FIXTURES) + "/" + name;
  }

  TempDir dir_;
};

struct Expected {
  double x, y;
  int value;
};

// The numbers an item shows, where it shows them: a puzzle's clues round
// its grid, a solution's heights in its cells.
std::vector<Expected> NumbersOf(const BookItem& item, const PuzzleClues& clues,
                                const compose::Field& solution) {
  const int n = clues.boardSize;
  const FigurePlace place = PlaceFigure(item, n);
  const double c = place.cell;
  std::vector<Expected> numbers;
  if (item.solution) {
    for (int column = 0; column < n; ++column) {
      for (int row = 0; row < n; ++row) {
        numbers.push_back({place.x + (column + 0.5) * c, place.y + (row + 0.5) * c,
                           solution.height[column][row]});
      }
    }
    return numbers;
  }
  const double gx = place.x + c, gy = place.y + c, side = n * c;
  for (int i = 0; i < n; ++i) {
    const double along = (i + 0.5) * c;
    const Expected all[] = {
        {gx + along, gy - c / 2, clues.clue[SideIndex(Side::kTop)][i]},
        {gx + along, gy + side + c / 2, clues.clue[SideIndex(Side::kBottom)][i]},
        {gx - c / 2, gy + along, clues.clue[SideIndex(Side::kLeft)][i]},
        {gx + side + c / 2, gy + along, clues.clue[SideIndex(Side::kRight)][i]},
    };
    for (const Expected& e : all) {
      if (e.value > 0) numbers.push_back(e);
    }
  }
  return numbers;
}

struct FixturePuzzle {
  PuzzleClues clues;
  compose::Field solution;
};

std::vector<FixturePuzzle> ReadFixture(const std::vector<std::string>& lines) {
  std::vector<FixturePuzzle> puzzles;
  for (const std::string& line : lines) {
    const PuzzleTextResult read = ReadPuzzleText(line);
    EXPECT_EQ(read.error, PuzzleTextError::kNone) << line;
    PuzzleState puzzle;
    NoWindowServices window;
    StartPuzzleWithClues(puzzle, window, read.clues);
    const compose::SearchResult found = compose::FindSolutions(puzzle);
    EXPECT_EQ(found.solutions.size(), 1u) << line;
    puzzles.push_back(
        {read.clues, found.solutions.empty() ? compose::Field{} : found.solutions[0]});
  }
  return puzzles;
}

// Every number of every item stands where the plan puts it, once, and no
// other number stands in the item's figure.
void ExpectNumbersInPlace(const BookPlan& plan, const std::vector<FixturePuzzle>& puzzles,
                          const std::vector<std::vector<Word>>& pages) {
  ASSERT_EQ(pages.size(), plan.pages.size());
  for (std::size_t p = 0; p < plan.pages.size(); ++p) {
    for (const BookItem& item : plan.pages[p].items) {
      SCOPED_TRACE("page " + std::to_string(p + 1) + (item.solution ? " solution " : " puzzle ") +
                   std::to_string(item.puzzle + 1));
      const FixturePuzzle& puzzle = puzzles[static_cast<std::size_t>(item.puzzle)];
      const int n = puzzle.clues.boardSize;
      const FigurePlace place = PlaceFigure(item, n);
      const double size = (item.solution ? n : n + 2) * place.cell;
      int inFigure = 0;
      for (const Word& word : pages[p]) {
        inFigure += IsNumber(word.text) && word.x > place.x && word.x < place.x + size &&
                    word.y > place.y && word.y < place.y + size;
      }
      const std::vector<Expected> numbers = NumbersOf(item, puzzle.clues, puzzle.solution);
      EXPECT_EQ(inFigure, static_cast<int>(numbers.size()));
      for (const Expected& e : numbers) {
        int found = 0;
        for (const Word& word : pages[p]) {
          found += std::abs(word.x - e.x) < place.cell / 3 &&
                   std::abs(word.y - e.y) < place.cell / 3 && word.text == std::to_string(e.value);
        }
        EXPECT_EQ(found, 1) << "value " << e.value << " at " << e.x << ", " << e.y << " mm";
      }
    }
  }
}

std::vector<int> SizesOf(const std::vector<FixturePuzzle>& puzzles) {
  std::vector<int> sizes;
  for (const FixturePuzzle& puzzle : puzzles) sizes.push_back(puzzle.clues.boardSize);
  return sizes;
}

// Twelve puzzles of sizes 4 to 12, four to a page, solutions at the end:
// three pages of puzzles and one of solutions, every clue and every height
// in the PDF's text where it belongs, the titles numbered in order.
TEST_F(BookCommandTest, TwelvePuzzlesFourToAPageReadBackFromThePdf) {
  const std::string pdf = dir_.File("book.pdf");
  const CliRun run = Cli({"book", "-", "-o", pdf, "--per-page", "4"}, Fixture("puzzles.txt"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<FixturePuzzle> puzzles = ReadFixture(Lines(Fixture("puzzles.txt")));
  ASSERT_EQ(puzzles.size(), 12u);
  BookOptions options;
  options.perPage = 4;
  const BookPlan plan = PlanBook(SizesOf(puzzles), options);
  const auto pages = Words(pdf);
  ASSERT_EQ(pages.size(), 4u);
  ExpectNumbersInPlace(plan, puzzles, pages);
  // "No. k" above each puzzle and solution, k in order, and the page number.
  for (std::size_t p = 0; p < pages.size(); ++p) {
    std::vector<std::string> numbers;
    for (std::size_t w = 0; w + 1 < pages[p].size(); ++w) {
      if (pages[p][w].text == "No.") numbers.push_back(pages[p][w + 1].text);
    }
    std::vector<std::string> expected;
    for (const BookItem& item : plan.pages[p].items) {
      expected.push_back(std::to_string(item.puzzle + 1));
    }
    std::sort(numbers.begin(), numbers.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(numbers, expected) << "page " << p + 1;
    const auto lowest = std::max_element(pages[p].begin(), pages[p].end(),
                                         [](const Word& a, const Word& b) { return a.y < b.y; });
    EXPECT_EQ(lowest->text, std::to_string(p + 1));
  }
}

// The picture of a page matches the reference render at two resolutions,
// within what font rasterisation may change; another page does not.
TEST_F(BookCommandTest, PagesDrawnAsTheReferenceAtTwoResolutions) {
  const std::string pdf = dir_.File("book.pdf");
  ASSERT_EQ(
      Cli({"book", "-", "-o", pdf, "--per-page", "4", "--title", "問題集"}, Fixture("puzzles.txt"))
          .exitCode,
      0);
  // Pixels whose grey differs by more than a third of the scale, of all.
  auto differing = [](const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 1.0;
    long count = 0;
    for (int y = 0; y < a.height(); ++y) {
      const uchar* rowA = a.constScanLine(y);
      const uchar* rowB = b.constScanLine(y);
      for (int x = 0; x < a.width(); ++x) count += std::abs(rowA[x] - rowB[x]) > 85;
    }
    return static_cast<double>(count) / (a.width() * a.height());
  };
  for (const int dpi : {50, 100}) {
    SCOPED_TRACE(std::to_string(dpi) + " dpi");
    const QString reference =
        QString::fromStdString(Fixture("page1-" + std::to_string(dpi) + "dpi.png"));
    const QImage page = Render(pdf, 1, dpi);
    ASSERT_FALSE(page.isNull());
    if (std::getenv("ZIG_WRITE_BOOK_REFERENCES") != nullptr) page.save(reference);
    const QImage expected = QImage(reference).convertToFormat(QImage::Format_Grayscale8);
    ASSERT_FALSE(expected.isNull()) << reference.toStdString();
    EXPECT_EQ(page.size(), expected.size());
    EXPECT_LT(differing(page, expected), 0.002);
    EXPECT_GT(differing(Render(pdf, 2, dpi), expected), 0.01);
  }
}

struct RefusalCase {
  const char* name;
  std::vector<std::string> texts;  // standard input lines; none: the inputs below
  std::vector<std::string> inputs;
  const char* says;
};

// Nothing is written when a puzzle cannot go into the book, and the
// message names the puzzle; without solutions the same puzzles go in.
TEST_F(BookCommandTest, RefusesWhatCannotBeLaidOut) {
  std::filesystem::create_directory(dir_.File("empty"));
  // No clue at all: many solutions. Two 4s on top: none.
  const std::string several = "4:" + std::string(15, '/');
  const std::string none = "4:4/4" + std::string(14, '/');
  const RefusalCase cases[] = {
      {"several", {several}, {"-"}, "standard input line 1: the clues have several solutions"},
      {"none",
       {"4:/2//4/3//2///2/3///2//", none},
       {"-"},
       "standard input line 2: the clues have no solution"},
      {"unreadable", {}, {dir_.File("missing.zgt")}, "missing.zgt: cannot open"},
      {"not a puzzle text", {"hello"}, {"-"}, "standard input line 1: "},
      {"empty folder", {}, {dir_.File("empty")}, "no puzzles to lay out"},
      {"empty input", {"", "  "}, {"-"}, "no puzzles to lay out"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string input = dir_.File("input.txt");
    std::ofstream(input) << [&] {
      std::string text;
      for (const std::string& line : c.texts) text += line + "\n";
      return text;
    }();
    const std::string pdf = dir_.File("refused.pdf");
    std::filesystem::remove(pdf);
    std::vector<std::string> args{"book"};
    args.insert(args.end(), c.inputs.begin(), c.inputs.end());
    args.insert(args.end(), {"-o", pdf});
    const CliRun run = Cli(args, input);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(pdf));
    if (std::string(c.name) == "several" || std::string(c.name) == "none") {
      args.insert(args.end(), {"--solutions", "none"});
      EXPECT_EQ(Cli(args, input).exitCode, 0);
      EXPECT_EQ(Words(pdf).size(), 1u);
    }
  }
}

// generate --book lays out what it makes, as book lays out the files it
// wrote: a folder's files in name order.
TEST_F(BookCommandTest, GenerateLaysOutWhatItMakes) {
  const std::string made = dir_.File("made.pdf");
  const std::string folder = dir_.File("puzzles");
  const CliRun run = Cli({"generate", "7", "--count", "7", "--grade", "sweeps", "--seed", "3", "-o",
                          folder, "--book", made, "--solutions", "after-each", "--jobs", "2"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Pages of as many 7x7 puzzles as keep their clues 5 mm high on A4, each
  // followed by its solutions.
  BookOptions options;
  options.solutions = BookSolutions::kAfterEach;
  const std::size_t pages = PlanBook(std::vector<int>(7, 7), options).pages.size();
  EXPECT_NE(run.err.find("book: 7 puzzles, " + std::to_string(pages) + " pages -> " + made),
            std::string::npos)
      << run.err;
  const std::string laid = dir_.File("laid.pdf");
  ASSERT_EQ(Cli({"book", folder, "-o", laid, "--solutions", "after-each"}).exitCode, 0);
  std::vector<std::vector<std::string>> texts[2];
  int k = 0;
  for (const std::string& pdf : {made, laid}) {
    for (const auto& page : Words(pdf)) {
      texts[k].emplace_back();
      for (const Word& word : page) texts[k].back().push_back(word.text);
    }
    ++k;
  }
  EXPECT_EQ(texts[0].size(), pages);
  EXPECT_EQ(texts[0], texts[1]);
  // Without -o only the book is written.
  EXPECT_EQ(Cli({"generate", "4", "--seed", "1", "--book", dir_.File("alone.pdf")}).exitCode, 0);
  EXPECT_EQ(Words(dir_.File("alone.pdf")).size(), 2u);
}

// Letter and A4, for the book and the printed page; A4 unless asked.
TEST_F(BookCommandTest, PaperSizes) {
  const std::string puzzle = dir_.File("p.zgt");
  ASSERT_EQ(Cli({"new", "--from", "4:/2//4/3//2///2/3///2//", "-o", puzzle}).exitCode, 0);
  const struct {
    std::vector<std::string> args;
    const char* size;
  } cases[] = {
      {{"print", puzzle}, "width=\"595.000000\" height=\"842.000000\""},
      {{"print", puzzle, "--paper", "letter"}, "width=\"612.000000\" height=\"792.000000\""},
      {{"print", puzzle, "--paper", "a4"}, "width=\"595.000000\" height=\"842.000000\""},
      {{"book", puzzle}, "width=\"595.000000\" height=\"842.000000\""},
      {{"book", puzzle, "--paper", "letter"}, "width=\"612.000000\" height=\"792.000000\""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    const std::string pdf = dir_.File("paper.pdf");
    args.insert(args.end(), {"-o", pdf});
    SCOPED_TRACE(args[0] + " " + args.back());
    ASSERT_EQ(Cli(args).exitCode, 0);
    const std::string html = dir_.File("paper.html");
    ASSERT_EQ(Shell("pdftotext -bbox " + Quoted(pdf) + " " + Quoted(html)), 0);
    EXPECT_NE(ReadBytes(html).find(c.size), std::string::npos);
  }
  EXPECT_EQ(Cli({"print", puzzle, "-o", dir_.File("x.pdf"), "--paper", "a3"}).exitCode, 2);
}

// One SVG picture per puzzle and per solution, with the clues and the
// heights as text.
TEST_F(BookCommandTest, SvgPicturesOfEachPuzzleAndSolution) {
  const std::string folder = dir_.File("svg");
  ASSERT_EQ(Cli({"book", "-", "--format", "svg", "-o", folder}, Fixture("puzzles.txt")).exitCode,
            0);
  // Pictures go into a folder, never to standard output.
  EXPECT_EQ(Cli({"book", "-", "--format", "svg", "-o", "-"}, Fixture("puzzles.txt")).exitCode, 2);
  const std::vector<FixturePuzzle> puzzles = ReadFixture(Lines(Fixture("puzzles.txt")));
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "%03zu.svg", i + 1);
    const int n = puzzles[i].clues.boardSize;
    std::vector<int> clues, heights;
    for (const auto& [prefix, numbers] :
         {std::pair<std::string, std::vector<int>*>{"puzzle-", &clues},
          std::pair<std::string, std::vector<int>*>{"solution-", &heights}}) {
      const std::string svg = ReadBytes(folder + "/" + prefix + name);
      ASSERT_NE(svg.find("<svg "), std::string::npos) << prefix << name;
      // <text ...>12</text>
      for (std::size_t at = svg.find("<text "); at != std::string::npos;
           at = svg.find("<text ", at + 1)) {
        numbers->push_back(std::stoi(svg.substr(svg.find('>', at) + 1)));
      }
    }
    std::vector<int> expectedClues;
    for (int k = 0; k < n; ++k) {
      for (int side = 0; side < kSideCount; ++side) {
        if (puzzles[i].clues.clue[side][k] > 0)
          expectedClues.push_back(puzzles[i].clues.clue[side][k]);
      }
    }
    std::vector<int> expectedHeights;
    for (int column = 0; column < n; ++column) {
      for (int row = 0; row < n; ++row)
        expectedHeights.push_back(puzzles[i].solution.height[column][row]);
    }
    EXPECT_EQ(clues, expectedClues) << name;
    EXPECT_EQ(heights, expectedHeights) << name;
  }
}

}  // namespace
}  // namespace zig

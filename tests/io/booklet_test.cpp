// SPDX-License-Identifier: MIT
#include "io/booklet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "io/booklet_svg.h"

namespace zig {
namespace {

struct PageCountCase {
  int puzzles;
  int perPage;
  BookSolutions solutions;
  int pages;
};

// Puzzle pages hold perPage puzzles, solution pages twelve; after-each puts
// each page's solutions on the page after it.
TEST(BookletTest, PagesFollowTheCountTheGridAndWhereSolutionsGo) {
  const PageCountCase cases[] = {
      {12, 4, BookSolutions::kEnd, 4},       {12, 4, BookSolutions::kNone, 3},
      {12, 4, BookSolutions::kAfterEach, 6}, {13, 4, BookSolutions::kEnd, 6},
      {25, 9, BookSolutions::kEnd, 6},       {1, 1, BookSolutions::kAfterEach, 2},
      {24, 6, BookSolutions::kEnd, 6},       {0, 4, BookSolutions::kEnd, 0},
  };
  for (const PageCountCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.puzzles) + " puzzles, " + std::to_string(c.perPage) +
                 " a page, " + std::string(BookSolutionsName(c.solutions)));
    BookOptions options;
    options.perPage = c.perPage;
    options.solutions = c.solutions;
    const std::vector<int> sizes(static_cast<std::size_t>(c.puzzles), 6);
    const BookPlan plan = PlanBook(sizes, options);
    EXPECT_EQ(static_cast<int>(plan.pages.size()), c.pages);
    // Every puzzle once, and its solution once unless there are none.
    std::vector<int> shown(sizes.size()), solved(sizes.size());
    for (const BookPage& page : plan.pages) {
      for (const BookItem& item : page.items) {
        EXPECT_EQ(item.solution, page.solutions);
        ++(item.solution ? solved : shown)[static_cast<std::size_t>(item.puzzle)];
      }
    }
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      EXPECT_EQ(shown[i], 1);
      EXPECT_EQ(solved[i], c.solutions == BookSolutions::kNone ? 0 : 1);
    }
  }
}

bool Overlap(const BookRect& a, const BookRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The automatic choice is the most puzzles a page that keeps the clue
// numbers 5 mm high; every slot keeps clear of the paper's edge by more than
// any printer needs, and of the other slots.
TEST(BookletTest, AutomaticGridKeepsCluesReadableAndSlotsInsideTheMargins) {
  for (const Paper paper : {Paper::kA4, Paper::kLetter}) {
    for (const bool titled : {false, true}) {
      for (int n = kMinBoard; n <= kMaxBoard; ++n) {
        SCOPED_TRACE(std::string(PaperName(paper)) + (titled ? " titled " : " ") +
                     std::to_string(n));
        BookOptions options;
        options.paper = paper;
        if (titled) options.title = "問題集";
        const std::vector<int> sizes(9, n);
        const BookPlan plan = PlanBook(sizes, options);
        const BookPage& first = plan.pages.front();
        EXPECT_EQ(static_cast<int>(first.items.size()), first.perPage);
        // Every slot of a grid has the same size.
        EXPECT_GE(ClueTextSize(n, first.items.front().slot), kLeastClueTextMm);
        // One more puzzle a page would make them smaller than that.
        const auto* choice = std::find(std::begin(kBookPerPageChoices),
                                       std::end(kBookPerPageChoices), first.perPage);
        ASSERT_NE(choice, std::end(kBookPerPageChoices));
        if (choice + 1 != std::end(kBookPerPageChoices)) {
          options.perPage = *(choice + 1);
          const BookPlan denser = PlanBook(sizes, options);
          EXPECT_LT(ClueTextSize(n, denser.pages.front().items.front().slot), kLeastClueTextMm);
        }
        // Up to 12 x 12 goes at least two to a page.
        EXPECT_GE(first.perPage, 2);
        for (const BookPage& page : plan.pages) {
          for (std::size_t i = 0; i < page.items.size(); ++i) {
            const BookRect& slot = page.items[i].slot;
            EXPECT_GE(slot.x, 10);
            EXPECT_GE(slot.y, 10);
            EXPECT_LE(slot.x + slot.width, plan.paper.widthMm - 10);
            EXPECT_LE(slot.y + slot.height, plan.paper.heightMm - 10);
            for (std::size_t j = i + 1; j < page.items.size(); ++j) {
              EXPECT_FALSE(Overlap(slot, page.items[j].slot)) << i << " and " << j;
            }
          }
        }
      }
    }
  }
}

// In a book of mixed sizes each page is as dense as its own puzzles allow;
// the order stays.
TEST(BookletTest, MixedSizesShareAPageOnlyWithTheirNeighbours) {
  const std::vector<int> sizes{6, 6, 6, 6, 12, 12, 12, 6};
  BookOptions options;
  options.solutions = BookSolutions::kNone;
  const BookPlan plan = PlanBook(sizes, options);
  std::vector<std::vector<int>> pages;
  for (const BookPage& page : plan.pages) {
    pages.emplace_back();
    for (const BookItem& item : page.items) pages.back().push_back(item.puzzle);
  }
  EXPECT_EQ(pages, (std::vector<std::vector<int>>{{0, 1, 2, 3}, {4, 5}, {6, 7}}));
  EXPECT_EQ(plan.pages[0].perPage, 6);
  EXPECT_EQ(plan.pages[1].perPage, 2);
}

// The picture file names its size in millimetres and escapes what XML
// would read as markup.
TEST(BookletTest, SvgPictureIsSizedInMillimetres) {
  BookPuzzle puzzle;
  puzzle.clues.boardSize = 4;
  puzzle.clues.clue[0][1] = 2;
  const std::string svg = PuzzleSvg(puzzle, false);
  EXPECT_NE(svg.find("width=\"62mm\" height=\"62mm\" viewBox=\"0 0 62 62\""), std::string::npos)
      << svg;
  EXPECT_NE(svg.find(">2</text>"), std::string::npos);
  // No solution known: an empty grid, no numbers.
  EXPECT_EQ(PuzzleSvg(puzzle, true).find("<text"), std::string::npos);
}

// Keeps the texts a book draws.
class TextCanvas : public BookCanvas {
 public:
  void StartPage() override {}
  void Line(double, double, double, double, double) override {}
  void Frame(double, double, double, double, double) override {}
  void Text(double, double, double, Anchor, std::string_view utf8) override {
    texts.emplace_back(utf8);
  }
  std::vector<std::string> texts;
};

// The book's own words are in the language asked for; numbers and the
// puzzles' lines are the same in both.
TEST(BookletTest, TheSolutionsHeadingSpeaksTheBooksLanguage) {
  const std::pair<DisplayLanguage, const char*> cases[] = {{DisplayLanguage::Japanese, "解答"},
                                                           {DisplayLanguage::English, "Solutions"}};
  for (const auto& [language, heading] : cases) {
    SCOPED_TRACE(heading);
    Booklet booklet;
    booklet.options.perPage = 1;
    booklet.options.language = language;
    booklet.puzzles.push_back(BookPuzzle{});
    booklet.puzzles.back().clues.boardSize = 4;
    const std::vector<int> sizes{4};
    TextCanvas canvas;
    DrawBook(booklet, PlanBook(sizes, booklet.options), canvas);
    EXPECT_EQ(std::count(canvas.texts.begin(), canvas.texts.end(), heading), 1);
    for (const std::string& text : canvas.texts) {
      EXPECT_TRUE(text == heading || text.find("解答") == std::string::npos) << text;
    }
  }
}

}  // namespace
}  // namespace zig

#include "io/booklet.h"

#include <gtest/gtest.h>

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
// numbers of the largest size 5 mm high; every slot keeps clear of the
// paper's edge by more than any printer needs, and of the other slots.
TEST(BookletTest, AutomaticGridKeepsCluesReadableAndSlotsInsideTheMargins) {
  for (const Paper paper : {Paper::kA4, Paper::kLetter}) {
    for (const bool titled : {false, true}) {
      for (int n = kMinBoard; n <= kMaxBoard; ++n) {
        SCOPED_TRACE(std::string(PaperName(paper)) + (titled ? " titled " : " ") +
                     std::to_string(n));
        BookOptions options;
        options.paper = paper;
        if (titled) options.title = "問題集";
        const std::vector<int> sizes{kMinBoard, n,         kMinBoard, kMinBoard, kMinBoard,
                                     kMinBoard, kMinBoard, kMinBoard, kMinBoard};
        const BookPlan plan = PlanBook(sizes, options);
        const BookItem& first = plan.pages.front().items.front();
        // Every slot of a grid has the same size.
        EXPECT_GE(ClueTextSize(n, first.slot), kLeastClueTextMm);
        // One more puzzle a page would make them smaller than that.
        const auto* choice =
            std::find(std::begin(kBookPerPageChoices), std::end(kBookPerPageChoices), plan.perPage);
        ASSERT_NE(choice, std::end(kBookPerPageChoices));
        if (choice + 1 != std::end(kBookPerPageChoices)) {
          options.perPage = *(choice + 1);
          const BookPlan denser = PlanBook(sizes, options);
          EXPECT_LT(ClueTextSize(n, denser.pages.front().items.front().slot), kLeastClueTextMm);
        }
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
        EXPECT_GT(first.slot.width, 0);
      }
    }
  }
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

}  // namespace
}  // namespace zig

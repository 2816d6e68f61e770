// SPDX-License-Identifier: MIT
#include "ui/paint_board.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <memory>
#include <string>

#include "core/screen_layout.h"
#include "support/recording_window.h"
#include "ui/render_board.h"

namespace zig {
namespace {

namespace L = layout;
using test::RecordingWindow;

// A colour the paint never uses, so that anything left over shows.
constexpr QRgb kUnpainted = 0xFF010203;
// The colours are opaque 0xAARRGGBB values. Paint hands back RGB32 pictures, whose pixel() reports
// an alpha of 0xFF, so a constant without it would never match.
constexpr QRgb kTeal = 0xFF008080;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kYellow = 0xFFFFFF00;

// The state is zeroed apart from size and mode, which leaves paintPhase at 0.
// ApplyPendingPaintWork takes that as a new puzzle and resets the board, so a test that wants its
// contents kept on that path must set paintPhase first.
std::unique_ptr<PuzzleState> State(int n, int mode) {
  auto puzzle = std::make_unique<PuzzleState>();
  puzzle->boardSize = static_cast<std::int8_t>(n);
  puzzle->mode = static_cast<std::int8_t>(mode);
  return puzzle;
}

// Paints onto a picture prefilled with kUnpainted and does no pending work of its own, so the
// puzzle stays as given.
QImage Paint(const PuzzleState& puzzle, PaintWork work = {},
             QImage::Format format = QImage::Format_RGB32) {
  QImage image(L::kPictureSize.width, L::kPictureSize.height, format);
  image.fill(kUnpainted);
  QPainter painter(&image);
  PaintBoard(painter, puzzle, work);
  painter.end();
  // QImage equality also requires the same format, so each result is brought to RGB32 before it is
  // compared with pieces of the sheet.
  return image.convertToFormat(QImage::Format_RGB32);
}

// A paint as the view makes it: the state's pending work first.
QImage PaintAsTheView(PuzzleState& puzzle, RecordingWindow& window) {
  // This step may change the puzzle and send requests to the window, and the work it returns has
  // to reach PaintBoard, or a background that is due would not be drawn.
  const PaintWork work = ApplyPendingPaintWork(puzzle, window);
  return Paint(puzzle, work);
}

// Expected pictures are cut from the same sheet the paint uses, so the tests judge which sprite
// lands where and not how the sprites look.
const QImage& Sheet() {
  const QImage& sheet = SpriteSheet();
  EXPECT_FALSE(sheet.isNull()) << "sprite sheet not linked in";
  return sheet;
}

QImage Region(const QImage& image, L::Point at, L::Size size) {
  return image.copy(at.x, at.y, size.width, size.height);
}

constexpr L::Size kBoxSize{L::kBox, L::kBox};
constexpr L::Size kArrowSize{L::kArrow, L::kArrow};

std::string Where(int x, int y) {
  return std::to_string(x) + "," + std::to_string(y);
}

// First pixel of the rectangle that is not `rgb`, or "" if there is none.
std::string FirstOther(const QImage& image, QRect rect, QRgb rgb) {
  // QRect's right() and bottom() are the last pixels inside the rectangle, hence <= in both loops.
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      if (image.pixel(x, y) != rgb) return Where(x, y);
    }
  }
  return {};
}

int Count(const QImage& image, QRect rect, QRgb rgb) {
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) count += image.pixel(x, y) == rgb;
  }
  return count;
}

TEST(PaintBoardTest, CoversTheWholeViewForEveryBoardSizeAndMode) {
  for (int n = kMinBoard; n <= kMaxBoard; ++n) {
    for (int mode = MODE_CREATE; mode <= MODE_AUTO_SOLVED; ++mode) {
      auto puzzle = State(n, mode);
      const QImage image = Paint(*puzzle);
      std::string left;
      // The break leaves only the inner loop; the test on left.empty() ends the outer one, so the
      // first unpainted pixel is the one reported.
      for (int y = 0; y < image.height() && left.empty(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          if (image.pixel(x, y) == kUnpainted) {
            left = Where(x, y);
            break;
          }
        }
      }
      EXPECT_EQ(left, "") << "N " << n << " mode " << mode << " leaves a pixel unpainted";
    }
  }
}

TEST(PaintBoardTest, FieldGridLinesAndTheSeamsAroundThem) {
  for (int n : {4, 12}) {
    auto puzzle = State(n, MODE_CREATE);
    const QImage image = Paint(*puzzle);
    const int span = 24 * n;
    // N cells need N + 1 lines, 24 pixels apart from (80,100) on. For N 4 the column lines run
    // from x 80 to 176 and the row lines from y 100 to 196.
    for (int i = 0; i <= n; ++i) {
      EXPECT_EQ(FirstOther(image, QRect(QPoint(80 + 24 * i, 100), QPoint(80 + 24 * i, 100 + span)),
                           kBlack),
                "")
          << "N " << n << " column line " << i;
      EXPECT_EQ(FirstOther(image, QRect(QPoint(80, 100 + 24 * i), QPoint(80 + span, 100 + 24 * i)),
                           kBlack),
                "")
          << "N " << n << " row line " << i;
    }
    EXPECT_EQ(image.pixel(92, 112), kWhite) << "inside the first cell";
    // The columns and rows next to the grid belong to the teal panels.
    EXPECT_EQ(FirstOther(image, QRect(QPoint(79, 101), QPoint(79, 99 + span)), kTeal), "");
    // One pixel past the closing line, x 177 for N 4. The ends stop short of the outer row lines,
    // so the corners are not judged.
    EXPECT_EQ(FirstOther(image, QRect(QPoint(span + 81, 101), QPoint(span + 81, 99 + span)), kTeal),
              "");
    EXPECT_EQ(
        FirstOther(image, QRect(QPoint(81, span + 101), QPoint(span + 79, span + 101)), kTeal), "");
  }
}

TEST(PaintBoardTest, ClueBoxesAndArrowsFollowTheClue) {
  // Digit and arrow are separate expectations because they part ways at 13: the arrow lights for
  // any clue above 0, while the box has no figure to show and stays blank.
  struct Case {
    int clue;
    int digit;  // sheet row shown in the box
    bool arrow;
  };
  // N is 6: a clue above N still shows its figure up to 12; beyond the sheet
  // the box stays blank.
  const Case cases[] = {{0, 0, false}, {3, 3, true}, {12, 12, true}, {13, 0, true}, {-1, 0, false}};
  const int n = 6;
  for (const Case& c : cases) {
    struct Side {
      const char* name;
      LineRecord* line;
      L::Point box;
      L::Point arrow;
      L::Point arrowCell;
    };
    auto puzzle = State(n, MODE_CREATE);
    // Each side uses a different index, so a clue drawn at the wrong side or position shows up.
    // The pointers lead into the puzzle, and the clues are written through them before it is
    // painted.
    const Side sides[] = {
        {"top", &puzzle->topLines[1], L::TopClueBox(1), L::TopArrow(1), L::kSheetArrowDown},
        {"bottom", &puzzle->bottomLines[2], L::BottomClueBox(n, 2), L::BottomArrow(n, 2),
         L::kSheetArrowUp},
        {"left", &puzzle->leftLines[3], L::LeftClueBox(3), L::LeftArrow(3), L::kSheetArrowRight},
        {"right", &puzzle->rightLines[5], L::RightClueBox(n, 5), L::RightArrow(n, 5),
         L::kSheetArrowLeft},
    };
    for (const Side& side : sides) side.line->clue = static_cast<std::int8_t>(c.clue);
    const QImage image = Paint(*puzzle);
    for (const Side& side : sides) {
      EXPECT_EQ(Region(image, side.box, kBoxSize),
                Region(Sheet(), L::SheetClueDigit(c.digit), kBoxSize))
          << side.name << " clue " << c.clue;
      EXPECT_EQ(Region(image, side.arrow, kArrowSize),
                Region(Sheet(), c.arrow ? side.arrowCell : L::kSheetArrowPlain, kArrowSize))
          << side.name << " arrow for clue " << c.clue;
    }
  }
}

// What ANDing the given marks onto a blank cell must give.
QImage MarkedBlankCell(std::initializer_list<int> marks) {
  QImage expected = Region(Sheet(), L::SheetTowerDigit(0), kBoxSize);
  for (int k : marks) {
    const QImage mark = Region(Sheet(), L::SheetCandidateMark(k), kBoxSize);
    for (int y = 0; y < expected.height(); ++y) {
      for (int x = 0; x < expected.width(); ++x) {
        // White in a mark keeps the cell's pixel and a coloured pixel cuts it down, so white AND
        // red gives red. Several marks combine in any order.
        expected.setPixel(x, y, expected.pixel(x, y) & mark.pixel(x, y));
      }
    }
  }
  return expected;
}

// Flags are set up to kMaxBoard whatever the board size, so no height past N is left open by
// accident.
void ExcludeAllBut(CellRecord& cell, std::initializer_list<int> open) {
  for (int v = 1; v <= kMaxBoard; ++v) cell.excluded(v) = 1;
  for (int v : open) cell.excluded(v) = 0;
}

TEST(PaintBoardTest, CandidateMarksShowOpenHeightsUpToNineInEmptyCellsAfterAutoSolve) {
  // The view may paint on either kind of 32-bit surface.
  for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
    auto puzzle = State(12, MODE_AUTO_SOLVED);
    // Height 11 is open too but has no mark, since marks end at 9; only 1 and 5 are expected
    // below.
    ExcludeAllBut(puzzle->cells[3][4], {1, 5, 11});
    puzzle->cells[5][5].value = 7;  // flags all open, but a tower stands
    ExcludeAllBut(puzzle->cells[6][6], {});
    // With only 10 to 12 open, the cell looks the same as the one above with nothing open.
    ExcludeAllBut(puzzle->cells[7][8], {10, 11, 12});
    ExcludeAllBut(puzzle->cells[11][11], {9});
    const QImage image = Paint(*puzzle, {}, format);

    const QImage cell = Region(image, L::Cell(3, 4), kBoxSize);
    EXPECT_EQ(cell, MarkedBlankCell({1, 5})) << "format " << format;
    // The red of each mark lies inside its figure's place.
    int red = 0;
    for (int y = 0; y < cell.height(); ++y) {
      for (int x = 0; x < cell.width(); ++x) {
        if (cell.pixel(x, y) != kRed) continue;
        ++red;
        bool inFigure = false;
        for (int k : {1, 5}) {
          const L::Point o = L::CandidateFigureOffset(k);
          inFigure |= QRect(o.x, o.y, 5, 7).contains(x, y);
        }
        EXPECT_TRUE(inFigure) << "red at " << Where(x, y);
      }
    }
    // Without this, a cell with no red at all would pass the loop above, which judges only the red
    // pixels it meets.
    EXPECT_GT(red, 0);

    EXPECT_EQ(Region(image, L::Cell(5, 5), kBoxSize),
              Region(Sheet(), L::SheetTowerDigit(7), kBoxSize));
    EXPECT_EQ(Region(image, L::Cell(6, 6), kBoxSize), MarkedBlankCell({}));
    EXPECT_EQ(Region(image, L::Cell(7, 8), kBoxSize), MarkedBlankCell({}));
    EXPECT_EQ(Region(image, L::Cell(11, 11), kBoxSize), MarkedBlankCell({9}));
    // Every other cell has all flags open and shows marks 1..9.
    EXPECT_EQ(Region(image, L::Cell(0, 0), kBoxSize), MarkedBlankCell({1, 2, 3, 4, 5, 6, 7, 8, 9}));
  }
}

TEST(PaintBoardTest, CandidateMarksStopAtTheBoardSize) {
  // The zeroed flags leave 5 to 12 open as well, so only the board size can hold back the marks 5
  // to 9.
  auto puzzle = State(4, MODE_AUTO_SOLVED);
  const QImage image = Paint(*puzzle);
  EXPECT_EQ(Region(image, L::Cell(2, 1), kBoxSize), MarkedBlankCell({1, 2, 3, 4}));
}

TEST(PaintBoardTest, NoCandidateMarksOutsideTheAutoSolvedMode) {
  for (int mode : {0, 1, 2, 7}) {  // every mode but MODE_AUTO_SOLVED
    // All flags are open here, so marks would appear in every empty cell if the mode were not
    // checked.
    auto puzzle = State(6, mode);
    const QImage image = Paint(*puzzle);
    EXPECT_EQ(Region(image, L::Cell(2, 3), kBoxSize), MarkedBlankCell({})) << "mode " << mode;
  }
}

TEST(PaintBoardTest, NumberBarColoursByModeWithTheSelectionHighlighted) {
  struct Case {
    int mode;
    int selected;
    bool clueDigits;
  };
  // Selections 0 and 13 lie outside 1 to 6 and must highlight nothing, in the create mode's clue
  // digits as well as in the tower digits of the other modes.
  const Case cases[] = {
      {MODE_CREATE, 3, true},       {MODE_ANSWER_START, 1, false}, {MODE_ANSWERING, 6, false},
      {MODE_AUTO_SOLVED, 2, false}, {MODE_CREATE, 0, true},        {MODE_ANSWERING, 13, false},
  };
  const int n = 6;
  for (const Case& c : cases) {
    auto puzzle = State(n, c.mode);
    puzzle->selectedNumber = static_cast<std::int8_t>(c.selected);
    const QImage image = Paint(*puzzle);
    // The expected bar is one strip cut from the sheet starting at digit 1, which relies on the
    // digits lying there below each other in the same spacing as the boxes of the bar.
    QImage expected = Region(Sheet(), c.clueDigits ? L::SheetClueDigit(1) : L::SheetTowerDigit(1),
                             L::NumberBarSize(n));
    if (c.selected >= 1 && c.selected <= n) {
      // The painter goes out of scope at the end of this block, so it has finished with the
      // picture before the comparison.
      QPainter painter(&expected);
      const L::Point h = L::SheetHighlight(c.selected);
      // The strip has its own origin, so the box's place in the view is reduced by the top of the
      // bar.
      painter.drawImage(QPoint(0, L::NumberBox(n, c.selected).y - L::NumberBar(n).y), Sheet(),
                        QRect(h.x, h.y, 24, 24));
    }
    EXPECT_EQ(Region(image, L::NumberBar(n), L::NumberBarSize(n)), expected)
        << "mode " << c.mode << " selected " << c.selected;
  }
}

TEST(PaintBoardTest, ButtonsAndModeLabelByMode) {
  // Lower and upper are the y positions of the button pictures in the sheet, which share the
  // column kSheetButtonX. Answering and auto-solved modes differ only in the upper button.
  struct Case {
    int mode;
    int lower;
    int upper;
    L::Point label;
  };
  const Case cases[] = {
      {MODE_CREATE, L::kButtonToAnswer, L::kButtonClearAll, L::kSheetCreateLabel},
      {MODE_ANSWER_START, L::kButtonToCreate, L::kButtonAutoSolve, L::kSheetAnswerLabel},
      {MODE_ANSWERING, L::kButtonRestart, L::kButtonUndo, L::kSheetAnswerLabel},
      {MODE_AUTO_SOLVED, L::kButtonRestart, L::kButtonClearAll, L::kSheetAnswerLabel},
  };
  for (int n : {4, 9}) {
    for (const Case& c : cases) {
      auto puzzle = State(n, c.mode);
      const QImage image = Paint(*puzzle);
      EXPECT_EQ(Region(image, L::LowerButton(n), L::kButtonSize),
                Region(Sheet(), {L::kSheetButtonX, c.lower}, L::kButtonSize))
          << "N " << n << " mode " << c.mode;
      EXPECT_EQ(Region(image, L::UpperButton(n), L::kButtonSize),
                Region(Sheet(), {L::kSheetButtonX, c.upper}, L::kButtonSize))
          << "N " << n << " mode " << c.mode;
      EXPECT_EQ(Region(image, L::ModeLabel(n), L::kModeLabelSize),
                Region(Sheet(), c.label, L::kModeLabelSize))
          << "N " << n << " mode " << c.mode;
    }
  }
}

TEST(PaintBoardTest, UnknownModeDrawsNoButtonsAndTheAnswerLabel) {
  for (int mode : {4, -1, 127}) {
    auto puzzle = State(6, mode);
    const QImage image = Paint(*puzzle);
    for (L::Point button : {L::LowerButton(6), L::UpperButton(6)}) {
      // The rim of the button area belongs to the neighbouring panels.
      const QRect inner(button.x + 1, button.y + 1, L::kButtonSize.width - 2,
                        L::kButtonSize.height - 2);
      // The default work draws no background, so the filling colour must still be there untouched.
      EXPECT_EQ(FirstOther(image, inner, kUnpainted), "") << "mode " << mode;
    }
    EXPECT_EQ(Region(image, L::ModeLabel(6), L::kModeLabelSize),
              Region(Sheet(), L::kSheetAnswerLabel, L::kModeLabelSize));
  }
}

TEST(PaintBoardTest, FirstPaintStartsANewPuzzleAndFitsTheWindow) {
  // The outer window grows by 24 pixels each way per step of N: from 416x336 at N 4 to 464x384 at
  // N 6 is two steps, 48 pixels.
  struct Case {
    int n;
    const char* resize;
  };
  for (const Case& c :
       {Case{6, "resize 464x384"}, Case{4, "resize 416x336"}, Case{12, "resize 608x528"}}) {
    auto puzzle = std::make_unique<PuzzleState>();  // paintPhase 0, as at start
    puzzle->boardSize = static_cast<std::int8_t>(c.n);
    // Mode, status, clue and tower are set so that the reset has something to clear; of the values
    // set here only the board size may survive it.
    puzzle->mode = MODE_ANSWERING;
    puzzle->status = STATUS_CANNOT_SOLVE;
    puzzle->topLines[0].clue = 2;
    puzzle->cells[1][1].value = 3;
    RecordingWindow window;
    const QImage image = PaintAsTheView(*puzzle, window);

    // The whole list is compared, so the first paint may ask for the resize and nothing else, no
    // repaint in particular.
    EXPECT_EQ(window.calls, std::vector<std::string>{c.resize});
    EXPECT_EQ(puzzle->paintPhase, 2);
    EXPECT_EQ(puzzle->mode, MODE_CREATE);
    EXPECT_EQ(puzzle->status, STATUS_NONE);
    EXPECT_EQ(puzzle->topLines[0].clue, 0);
    EXPECT_EQ(puzzle->cells[1][1].value, 0);
    EXPECT_EQ(puzzle->boardSize, c.n);
    // What shows is the new puzzle.
    EXPECT_EQ(Region(image, L::TopClueBox(0), kBoxSize),
              Region(Sheet(), L::SheetClueDigit(0), kBoxSize));
    EXPECT_EQ(Region(image, L::Cell(1, 1), kBoxSize),
              Region(Sheet(), L::SheetTowerDigit(0), kBoxSize));
    EXPECT_EQ(Region(image, L::kTitlePos, L::kTitleSize),
              Region(Sheet(), L::kSheetTitle, L::kTitleSize));
    EXPECT_EQ(Region(image, L::ModeLabel(c.n), L::kModeLabelSize),
              Region(Sheet(), L::kSheetCreateLabel, L::kModeLabelSize));
  }
}

TEST(PaintBoardTest, PendingResizeFitsTheWindowWithoutTouchingThePuzzle) {
  auto puzzle = State(9, MODE_ANSWERING);
  // Phase 2 means the first paint is over. With State's phase 0 the puzzle would be reset and the
  // tower below lost.
  puzzle->paintPhase = 2;
  puzzle->resizePending = 1;
  puzzle->cells[2][2].value = 5;
  RecordingWindow window;
  PaintAsTheView(*puzzle, window);
  EXPECT_EQ(window.calls, std::vector<std::string>{"resize 536x456"});
  // The flag is cleared by the paint that serves it; otherwise every later paint would resize the
  // window again.
  EXPECT_EQ(puzzle->resizePending, 0);
  EXPECT_EQ(puzzle->paintPhase, 2);
  EXPECT_EQ(puzzle->cells[2][2].value, 5);

  // Nothing pending: no window request at all.
  RecordingWindow quiet;
  PaintAsTheView(*puzzle, quiet);
  EXPECT_TRUE(quiet.calls.empty());
}

TEST(PaintBoardTest, PhaseOneOnlyAddsTheBackground) {
  // With an unknown mode the button areas are painted by nothing but the
  // background rectangle.
  auto puzzle = State(6, 9);
  puzzle->paintPhase = 1;
  puzzle->topLines[2].clue = 4;
  puzzle->cells[0][0].value = 2;
  puzzle->status = STATUS_NO_SOLUTION;
  RecordingWindow window;
  const QImage image = PaintAsTheView(*puzzle, window);
  const L::Point button = L::UpperButton(6);
  // Under the default work this area keeps the filling colour, as the test of unknown modes shows,
  // so the teal can come only from the work of phase 1.
  EXPECT_EQ(FirstOther(image, QRect(button.x, button.y, 101, 35), kTeal), "");
  EXPECT_TRUE(window.calls.empty());
  EXPECT_EQ(puzzle->paintPhase, 2);
  EXPECT_EQ(puzzle->mode, 9);
  EXPECT_EQ(puzzle->topLines[2].clue, 4);
  EXPECT_EQ(puzzle->cells[0][0].value, 2);
  EXPECT_EQ(puzzle->status, STATUS_NO_SOLUTION);
}

TEST(PaintBoardTest, StatusLineShowsYellowTextOnlyForKnownMessages) {
  // The longest message ends well before x = 700; the text line is 16 high.
  const QRect line(30, 30, 670, 18);
  // The range runs past both ends of the worded statuses, so negative values and values beyond the
  // last message are tried as well.
  for (int status = -2; status <= 7; ++status) {
    auto puzzle = State(6, MODE_ANSWER_START);
    puzzle->status = static_cast<std::int8_t>(status);
    const QImage image = Paint(*puzzle);
    const bool worded = status >= STATUS_NO_SOLUTION && status <= STATUS_OTHER_SOLUTION;
    if (worded) {
      // Counting yellow pixels shows that there is text without tying the test to the letter
      // shapes of the font in use.
      EXPECT_GT(Count(image, line, kYellow), 20) << "status " << status;
      // The text starts at the left edge of the line.
      EXPECT_GT(Count(image, QRect(30, 30, 12, 18), kYellow), 0) << "status " << status;
    } else {
      EXPECT_EQ(FirstOther(image, line, kTeal), "") << "status " << status;
    }
  }
}

TEST(PaintBoardTest, MissingSheetLeavesTealWhereSpritesWouldBe) {
  auto puzzle = State(6, MODE_ANSWERING);
  puzzle->status = STATUS_READ_ERROR;
  puzzle->topLines[0].clue = 3;
  puzzle->cells[1][1].value = 4;
  QImage image(L::kPictureSize.width, L::kPictureSize.height, QImage::Format_RGB32);
  image.fill(kUnpainted);
  QPainter painter(&image);
  // A null image stands in for the sheet. The message is drawn as text and still appears, but the
  // grid lines and boxes come from sprites, so not even a black line may show.
  PaintBoard(painter, *puzzle, {}, QImage());
  painter.end();
  const QRect text(30, 30, 400, 18);
  EXPECT_GT(Count(image, text, kYellow), 20);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (text.contains(x, y)) continue;
      // ASSERT ends the test at the first wrong pixel instead of reporting each one of the whole
      // picture.
      ASSERT_EQ(image.pixel(x, y), kTeal) << Where(x, y);
    }
  }
}

TEST(PaintBoardTest, ValuesOutOfRangeStayInsideTheSheet) {
  // Such values only come from a damaged data file; the paint must neither
  // read beyond its arrays nor copy from outside the sheet.
  for (int n : {-128, 0, 3, 13, 127}) {
    auto puzzle = State(n, MODE_AUTO_SOLVED);
    puzzle->selectedNumber = 100;
    puzzle->status = 99;
    puzzle->cells[0][0].value = 13;
    puzzle->cells[1][0].value = -1;
    puzzle->cells[2][0].value = 127;
    puzzle->leftLines[0].clue = -128;
    puzzle->rightLines[1].clue = 127;
    puzzle->paintPhase = 2;
    puzzle->resizePending = 1;
    RecordingWindow window;
    const QImage image = PaintAsTheView(*puzzle, window);
    // Every size tried lies outside the valid range, so this short form of a clamp is enough:
    // -128, 0 and 3 become the smallest board, 13 and 127 the largest.
    const int clamped = n < kMinBoard ? kMinBoard : kMaxBoard;
    const L::Size outer = L::WindowSize(clamped);
    EXPECT_EQ(window.calls, std::vector<std::string>{"resize " + std::to_string(outer.width) + "x" +
                                                     std::to_string(outer.height)});
    for (int c = 0; c < 3; ++c) {
      // All flags are open in the auto-solved mode, so an empty cell would show marks here. A
      // value other than 0 suppresses them even when it is negative or has no picture.
      EXPECT_EQ(Region(image, L::Cell(c, 0), kBoxSize), MarkedBlankCell({}))
          << "N " << n << " cell " << c;
    }
    EXPECT_EQ(Region(image, L::LeftClueBox(0), kBoxSize),
              Region(Sheet(), L::SheetClueDigit(0), kBoxSize));
    // As with 13, a clue of 127 lights its arrow. The arrow is looked up at the clamped board
    // size, because that is where the right side is drawn.
    EXPECT_EQ(Region(image, L::RightArrow(clamped, 1), kArrowSize),
              Region(Sheet(), L::kSheetArrowLeft, kArrowSize));
  }
}

TEST(RenderBoardImageTest, PaintsTheStateAsItStands) {
  auto puzzle = State(6, MODE_ANSWERING);
  puzzle->topLines[0].clue = 5;
  // The state still has paintPhase 0, yet its clue is shown and kept: rendering does not run the
  // pending reset.
  const QImage image = RenderBoardImage(*puzzle);
  ASSERT_EQ(image.size(), QSize(1024, 800));
  EXPECT_EQ(Region(image.convertToFormat(QImage::Format_RGB32), L::TopClueBox(0), kBoxSize),
            Region(Sheet(), L::SheetClueDigit(5), kBoxSize));
  // A pending reset is left to whoever paints for a view.
  EXPECT_EQ(puzzle->paintPhase, 0);
  EXPECT_EQ(puzzle->topLines[0].clue, 5);

  // With the pending work done first it shows the first paint's picture.
  RecordingWindow window;
  const PaintWork work = ApplyPendingPaintWork(*puzzle, window);
  const QImage reset = RenderBoardImage(*puzzle, work);
  EXPECT_EQ(Region(reset.convertToFormat(QImage::Format_RGB32), L::TopClueBox(0), kBoxSize),
            Region(Sheet(), L::SheetClueDigit(0), kBoxSize));
}

TEST(PaintBoardTest, OtherSolutionMarkCirclesTheCellAndNamesItsHeight) {
  // Column 2, row 3, height 11, and 0 for the first solution's height, which means that none is
  // given.
  const OtherSolutionMark mark{2, 3, 11, 0};
  const Rect circle = L::OtherSolutionCircle(mark.column, mark.row);
  // The 2-pixel pen stands on the outline, so half of it may fall just outside.
  const QRect circleArea(circle.left - 1, circle.top - 1, circle.right - circle.left + 2,
                         circle.bottom - circle.top + 2);
  const QRect field(80, 100, L::Span(6) + 1, L::Span(6) + 1);
  const QRect heightText(L::kOtherSolutionHeightPos.x, L::kOtherSolutionHeightPos.y, 40, 18);
  struct Case {
    int status;
    bool withMark;
    bool marked;
  } const cases[] = {
      {STATUS_OTHER_SOLUTION, true, true},
      {STATUS_OTHER_SOLUTION, false, false},
      {STATUS_CANNOT_SOLVE, true, false},
      {STATUS_NONE, true, false},
  };
  for (const Case& c : cases) {
    // The answer-start mode shows no candidate marks, whose red would otherwise be counted along
    // with the circle's.
    auto puzzle = State(6, MODE_ANSWER_START);
    puzzle->status = static_cast<std::int8_t>(c.status);
    QImage image(L::kPictureSize.width, L::kPictureSize.height, QImage::Format_RGB32);
    image.fill(kUnpainted);
    QPainter painter(&image);
    PaintBoard(painter, *puzzle, {}, Sheet(),
               c.withMark ? std::optional<OtherSolutionMark>(mark) : std::nullopt);
    painter.end();
    const std::string what = "status " + std::to_string(c.status);
    // Red only on the circle, and all of it inside the cell's box.
    EXPECT_EQ(Count(image, field, kRed), Count(image, circleArea, kRed)) << what;
    EXPECT_EQ(Count(image, circleArea, kRed) > 40, c.marked) << what;
    EXPECT_EQ(FirstOther(image, heightText, kTeal) != "", c.marked) << what;
  }
}

// The first solution's height follows the second's after a slash, in the
// same yellow on teal, only where the mark carries one.
TEST(PaintBoardTest, OtherSolutionMarkNamesTheFirstSolutionsHeightToo) {
  // The second solution's height owns the space up to where the first one's text begins, so each
  // part can be judged by itself.
  const QRect second(L::kOtherSolutionHeightPos.x, L::kOtherSolutionHeightPos.y,
                     L::kOtherSolutionFirstHeightPos.x - L::kOtherSolutionHeightPos.x, 18);
  const QRect first(L::kOtherSolutionFirstHeightPos.x, L::kOtherSolutionFirstHeightPos.y, 48, 18);
  // 0 leaves the first height out, 4 and 12 try one and two digits. The second height stays 11,
  // the wide case for the gap before the slash.
  for (const int firstHeight : {0, 4, 12}) {
    auto puzzle = State(12, MODE_ANSWER_START);
    puzzle->status = STATUS_OTHER_SOLUTION;
    QImage image(L::kPictureSize.width, L::kPictureSize.height, QImage::Format_RGB32);
    image.fill(kUnpainted);
    QPainter painter(&image);
    PaintBoard(painter, *puzzle, {}, Sheet(), OtherSolutionMark{5, 7, 11, firstHeight});
    painter.end();
    const std::string what = "first height " + std::to_string(firstHeight);
    EXPECT_NE(FirstOther(image, second, kTeal), "") << what;
    // Two digits of the second height stay clear of the slash.
    EXPECT_EQ(FirstOther(image.copy(second), QRect(second.width() - 2, 0, 2, 18), kTeal), "")
        << what;
    EXPECT_EQ(FirstOther(image, first, kTeal) != "", firstHeight > 0) << what;
  }
}

// A note longer than the window's line ends at the window's edge, where the
// frame leaves the view; a short one is drawn as it is.
TEST(StatusNote, ALongNoteStopsAtTheWindowsEdge) {
  for (int n : {4, 8, 12}) {
    auto puzzle = State(n, 0);
    const QString longNote(200, QChar(u'8'));
    // The window's outer width includes its frame, so the view ends earlier; for N 4 the limit is
    // 416 - 8 = 408.
    const int room = L::WindowSize(n).width - 8;
    QImage image(L::kPictureSize.width, L::kPictureSize.height, QImage::Format_RGB32);
    image.fill(kUnpainted);
    QPainter painter(&image);
    DrawStatusNote(painter, *puzzle, longNote);
    painter.end();
    int rightmost = -1;
    for (int y = L::kStatusTextPos.y; y < L::kStatusTextPos.y + 20; ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) != kUnpainted) rightmost = std::max(rightmost, x);
      }
    }
    // The lower bound catches a note cut far too early, or not drawn at all, in which case
    // rightmost is still -1. For N 4 the last painted pixel must lie between 369 and 407.
    EXPECT_GT(rightmost, room - 40) << n;
    EXPECT_LT(rightmost, room) << n;

    QImage shortOne(image.size(), QImage::Format_RGB32);
    shortOne.fill(kUnpainted);
    // The copy is taken after the fill and before any drawing, so both pictures start out equal
    // and the two ways of drawing can be compared pixel by pixel.
    QImage drawnPlain = shortOne;
    QPainter notePainter(&shortOne);
    DrawStatusNote(notePainter, *puzzle, QStringLiteral("解:1"));
    notePainter.end();
    QPainter plainPainter(&drawnPlain);
    DrawStatusText(plainPainter, L::kStatusTextPos, QStringLiteral("解:1"));
    plainPainter.end();
    EXPECT_EQ(shortOne, drawnPlain) << n;
  }
}

}  // namespace
}  // namespace zig

// SPDX-License-Identifier: MIT
// The composer's commands in the real window: check, generate, copy and
// paste, undo by key, and the live solution count.
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSettings>
#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include "app/background_job.h"
#include "app/command_ids.h"
#include "app/generate_dialog.h"
#include "app/progress_run.h"
#include "app_fixture.h"
#include "compose/exact_search.h"
#include "core/mode_buttons.h"
#include "core/press_rules.h"
#include "core/puzzle_clues.h"
#include "io/data_file.h"
#include "io/puzzle_text.h"
#include "ui/paint_board.h"
#include "ui/render_board.h"

namespace zig::test {
namespace {

using namespace std::chrono_literals;

// Clues round a 4 by 4 board: top and bottom run by column from the left, left and right by row
// from the top, and 0 means no clue. The check's messages count from 1, so left[1] is named as row
// 2 there.
struct Clues4 {
  int top[4];
  int bottom[4];
  int left[4];
  int right[4];
};

// The rules picture's example: one solution, 4321 / 3412 / 1243 / 2134, and
// its top right clue follows from the others. Without the top clues it has
// two solutions; two 4s on top have none.
constexpr Clues4 kUnique = {{0, 2, 0, 4}, {3, 0, 2, 0}, {0, 2, 3, 0}, {0, 2, 0, 0}};
// Differs from kUnique only in its top clues. Tests turn it into a puzzle with one solution by
// putting the 2 back over column 1; the 4 over column 3 need not return, since it follows from the
// rest.
constexpr Clues4 kSeveral = {{0, 0, 0, 0}, {3, 0, 2, 0}, {0, 2, 3, 0}, {0, 2, 0, 0}};
// A 4 on top needs its column to read 1, 2, 3, 4 downwards. Two of them would put a 1 twice in the
// first row, so no solution can exist. The empty braces leave the other sides at 0.
constexpr Clues4 kNone = {{4, 4, 0, 0}, {}, {}, {}};

// Counts the pixels of pure red in a fixed area of 99 by 99 pixels, a little more than the 4 x 24
// pixels of a 4 by 4 board. It fits only pictures of that board size. The match is exact, so
// blended shades do not count, and callers compare with 0 or a loose lower bound.
int CountRed(const QImage& image) {
  int red = 0;
  for (int y = 99; y < 198; ++y) {
    for (int x = 79; x < 178; ++x) red += image.pixel(x, y) == qRgb(255, 0, 0);
  }
  return red;
}

// Fixture for tests that drive the one window through its commands and write straight to the
// global thePuzzle. The progress delay, the live count switch and background work outlast a single
// test, so the fixture sets the first on construction and puts all three back in TearDown.
class ComposerTest : public AppTest {
 protected:
  void TearDown() override {
    SetProgressDelay(previousDelay_);
    if (view().BackgroundWorkRunning() || LiveCountItem()->isChecked()) {
      // The command is a toggle: sent while the count is off it would switch it on and leave it so
      // for the next test, hence the look at the check mark first.
      if (LiveCountItem()->isChecked()) frame().OnCommand(ID_VIEW_LIVE_COUNT);
    }
    // Comes after the switch, so that work started by the test or by the toggle has ended before
    // the next test writes to thePuzzle.
    SettleBackgroundWork();
  }

  // A 4 by 4 puzzle in creation mode with these clues, as painted.
  static void Put(const Clues4& clues, int mode = MODE_CREATE) {
    // The whole state is replaced, so towers, history and status of an earlier test or loop round
    // cannot leak in. Size, mode and clues are written after ResetPuzzle, so whatever it sets
    // cannot override them.
    thePuzzle = PuzzleState{};
    ResetPuzzle(thePuzzle);
    thePuzzle.boardSize = 4;
    thePuzzle.paintPhase = 1;
    thePuzzle.resizePending = 1;
    thePuzzle.mode = static_cast<std::int8_t>(mode);
    for (int i = 0; i < 4; ++i) {
      thePuzzle.topLines[i].clue = static_cast<std::int8_t>(clues.top[i]);
      thePuzzle.bottomLines[i].clue = static_cast<std::int8_t>(clues.bottom[i]);
      thePuzzle.leftLines[i].clue = static_cast<std::int8_t>(clues.left[i]);
      thePuzzle.rightLines[i].clue = static_cast<std::int8_t>(clues.right[i]);
    }
    // The fields were written behind the view's back, so it has to be told to repaint, and the
    // window needs its turn at the events before a test clicks or looks at pixels.
    view().update();
    Settle();
  }

  // Finds the menu item by the start of its text, so anything that follows those words does not
  // matter. Gives null if no item matches; the live count test asserts against that before it uses
  // the item.
  static QAction* LiveCountItem() {
    for (QAction* action : frame().menuBar()->findChildren<QAction*>()) {
      if (action->text().startsWith(QStringLiteral("解の数を常に表示"))) return action;
    }
    return nullptr;
  }

  // The picture the view should show: the puzzle as painted, with the live
  // count's note on the status line.
  static QImage Expected(const QString& note) {
    // Draws from thePuzzle as it is at the call, so a test must make its change first and ask for
    // the picture afterwards. The conversion is needed because images of different formats never
    // compare equal.
    QImage image = RenderBoardImage(thePuzzle).convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    DrawStatusNote(painter, thePuzzle, note);
    // Ends the painting before the image is handed out, so that no painter is still active on it.
    painter.end();
    return image;
  }

  // Leaves no background work running, which TheOtherSolutionMarkWaitsForItsSearch checks after
  // its call. Tests can therefore compare the live count's final note without a wait of their own;
  // to see the window while a search is still under way, grab the view directly.
  static QImage Picture() {
    const QImage picture = ViewPicture();
    return picture;
  }

  // Compares only the part the view has room for: the expected picture is cut to the view's size
  // from its top left corner.
  static bool SamePicture(const QImage& view, const QImage& expected) {
    return view == expected.copy(0, 0, view.width(), view.height());
  }

  // No progress dialog but where a test asks for one (0 ms): a check that
  // takes its time on a busy machine must not bring one in.
  std::chrono::milliseconds previousDelay_ = SetProgressDelay(std::chrono::hours(1));
};

TEST_F(ComposerTest, CheckOfOneSolutionNamesGradeCluesAndWhatCouldGo) {
  Put(kUnique);
  const PuzzleState before = thePuzzle;
  DialogRecorder dialogs;
  frame().OnCommand(ID_COMPOSE_CHECK);
  Settle();
  ASSERT_EQ(dialogs.Kinds(), std::vector<std::string>{"message"});
  const QString text = dialogs.seen[0].text;
  EXPECT_TRUE(text.startsWith(QStringLiteral("解は1つです。"))) << text.toStdString();
  // The human level stands under the grade, with its name.
  EXPECT_TRUE(
      text.contains(QStringLiteral("難しさ: 推論の繰り返しだけで解けます。\nレベル: 2 普通\n")))
      << text.toStdString();
  // The zeros are not counted: two clues on top, two at the bottom, two on the left and one on the
  // right make 7.
  EXPECT_TRUE(text.contains(QStringLiteral("ヒントの数: 7"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("取り除いても解が1つのままのヒント:\n")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("上 4列目"))) << text.toStdString();
  EXPECT_TRUE(dialogs.seen[0].ownedByFrame);
  EXPECT_TRUE(SameState(before, thePuzzle));
}

TEST_F(ComposerTest, CheckOfAMinimalPuzzleSaysEveryClueIsNeeded) {
  // kUnique without its top right clue.
  Clues4 minimal = kUnique;
  minimal.top[3] = 0;
  Put(minimal);
  // A limit of 2 is enough to tell one solution from several. This makes sure that the puzzle
  // still has exactly one before the message about its clues is judged.
  const compose::SearchResult found = compose::FindSolutions(thePuzzle, 2);
  ASSERT_EQ(found.solutions.size(), 1u);
  DialogRecorder dialogs;
  frame().OnCommand(ID_COMPOSE_CHECK);
  ASSERT_EQ(dialogs.seen.size(), 1u);
  const QString text = dialogs.seen[0].text;
  // Whether the other clues can go each alone decides the line; the search
  // below says which the message must give.
  bool anyRedundant = false;
  // Works on a copy, so the trial removals never reach the puzzle in the window.
  PuzzleState trial = thePuzzle;
  for (LineRecord* side : {trial.topLines, trial.bottomLines, trial.leftLines, trial.rightLines}) {
    for (int i = 0; i < 4; ++i) {
      const std::int8_t kept = side[i].clue;
      if (kept == 0) continue;
      // Takes out one clue at a time and puts it back before the next, so each is judged with all
      // the others in place. Without the top 2, for instance, the clues are those of kSeveral: the
      // search returns two solutions and the flag stays as it was.
      side[i].clue = 0;
      anyRedundant |= compose::FindSolutions(trial, 2).solutions.size() == 1;
      side[i].clue = kept;
    }
  }
  // Compares both ways: the line must be there if no clue can go, and must be missing if at least
  // one can.
  EXPECT_EQ(text.contains(QStringLiteral("どのヒントも欠かせません。")), !anyRedundant)
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("ヒントの数: 6"))) << text.toStdString();
}

TEST_F(ComposerTest, CheckOfSeveralSolutionsShowsTheMark) {
  Put(kSeveral);
  EXPECT_EQ(CountRed(Picture()), 0);
  DialogRecorder dialogs;
  frame().OnCommand(ID_COMPOSE_CHECK);
  ASSERT_EQ(dialogs.Kinds(), std::vector<std::string>{"message"});
  EXPECT_TRUE(dialogs.seen[0].text.startsWith(QStringLiteral("解が複数あります。")))
      << dialogs.seen[0].text.toStdString();
  EXPECT_EQ(thePuzzle.status, STATUS_OTHER_SOLUTION);
  EXPECT_GT(CountRed(Picture()), 40);
  // The message goes once the clues leave one solution and the check says so.
  thePuzzle.topLines[1].clue = 2;
  // The clue was written directly and not clicked in, so no edit has been handled by the view. The
  // status can only be cleared by this second check.
  frame().OnCommand(ID_COMPOSE_CHECK);
  EXPECT_EQ(thePuzzle.status, STATUS_NONE);
  EXPECT_EQ(CountRed(Picture()), 0);
}

TEST_F(ComposerTest, CheckOfNoSolutionSaysSoAndChangesNothing) {
  Put(kNone);
  const PuzzleState before = thePuzzle;
  DialogRecorder dialogs;
  frame().OnCommand(ID_COMPOSE_CHECK);
  ASSERT_EQ(dialogs.Kinds(), std::vector<std::string>{"message"});
  EXPECT_TRUE(dialogs.seen[0].text.startsWith(QStringLiteral("解がありません。")))
      << dialogs.seen[0].text.toStdString();
  EXPECT_TRUE(SameState(before, thePuzzle));
}

TEST_F(ComposerTest, CheckInAnswerModeJudgesTheTowersEntered) {
  const struct {
    const char* name;
    std::vector<std::pair<int, int>> towers;  // (cell index c * 4 + r, height)
    const char* says;
  } cases[] = {
      // Column 0 of the solution holds 4, 3, 1, 2 from the top.
      {"agreeing", {{0, 4}, {1, 3}}, "ここまでのビルは解と一致しています。"},
      {"clashing", {{0, 4}, {1, 4}}, "1列目に高さ 4 が2つ以上あります。"},
      {"wrong", {{0, 3}}, "解と違う場所にあるビルがあります。"},
  };
  // Towers are written as cells[column][row], so {1, 4} puts a 4 in column 0, second from the top.
  // With 4, 3, 1, 2 as the solution, 4 and 3 agree, two 4s clash whatever the solution is, and a
  // lone 3 at the top breaks no rule but stands where the 4 belongs.
  for (const auto& c : cases) {
    Put(kUnique, MODE_ANSWERING);
    for (const auto& [cell, height] : c.towers) {
      thePuzzle.cells[cell / 4][cell % 4].value = static_cast<std::int8_t>(height);
    }
    // Taken after the towers are entered, so the comparison below also shows that the check leaves
    // them alone.
    const PuzzleState before = thePuzzle;
    DialogRecorder dialogs;
    frame().OnCommand(ID_COMPOSE_CHECK);
    ASSERT_EQ(dialogs.seen.size(), 1u) << c.name;
    const QString text = dialogs.seen[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("【入力したビル】"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << text.toStdString();
    EXPECT_TRUE(SameState(before, thePuzzle)) << c.name;
  }
  // A full broken line: the left clue of row 1 is 2, row 1 holds 1 2 3 4.
  Put(kUnique, MODE_ANSWERING);
  // Heights rising from the left hide nothing, so all 4 are seen where the clue asks for 2. No
  // height repeats in the row, which leaves the clue as the rule that the row itself breaks.
  for (int c = 0; c < 4; ++c) thePuzzle.cells[c][1].value = static_cast<std::int8_t>(c + 1);
  DialogRecorder dialogs;
  frame().OnCommand(ID_COMPOSE_CHECK);
  ASSERT_EQ(dialogs.seen.size(), 1u);
  EXPECT_TRUE(dialogs.seen[0].text.contains(
      QStringLiteral("左 2行目 のヒント 2 に対し、見えるビルは 4 です。")))
      << dialogs.seen[0].text.toStdString();
}

TEST_F(ComposerTest, StoppingACheckChangesNothing) {
  SetProgressDelay(0ms);
  Put(kSeveral);
  const PuzzleState before = thePuzzle;
  DialogRecorder dialogs;
  // Returns Rejected without running the dialog, which is how a user's cancel looks to the caller.
  // With the delay at 0 ms the progress dialog comes up even for a short search.
  dialogs.SetAnswer([](QDialog&) { return int(QDialog::Rejected); });
  frame().OnCommand(ID_COMPOSE_CHECK);
  Settle();
  EXPECT_EQ(dialogs.Kinds(), std::vector<std::string>{"解の検査中"});
  EXPECT_TRUE(SameState(before, thePuzzle));
  // Left to run, the same check ends with its message.
  dialogs.SetAnswer([](QDialog& dialog) {
    return dialog.windowTitle() == QStringLiteral("解の検査中") ? dialog.exec()
                                                                : int(QDialog::Accepted);
  });
  frame().OnCommand(ID_COMPOSE_CHECK);
  // The recorder keeps its list across both runs: the first entry is the cancelled check, the
  // other two are the progress dialog and the message of the second.
  EXPECT_EQ(dialogs.Kinds(), (std::vector<std::string>{"解の検査中", "解の検査中", "message"}));
  EXPECT_EQ(thePuzzle.status, STATUS_OTHER_SOLUTION);
}

// Answers the generate dialog with these entries, and lets every progress
// dialog run until the work is done.
DialogRecorder::Answer Generating(const QString& size, const QString& seed,
                                  const QString& seconds = QStringLiteral("60"), int grade = 0,
                                  bool stop = false) {
  // Captures by value because the returned function is called long after the parameters are gone.
  return [=](QDialog& dialog) {
    if (auto* generate = dynamic_cast<CGenerateDlg*>(&dialog)) {
      generate->SizeEdit().setText(size);
      generate->SeedEdit().setText(seed);
      generate->TimeEdit().setText(seconds);
      generate->GradeBox().setCurrentIndex(grade);
      // The dialog is never run, only filled in and accepted. Its result tells whether it took the
      // entries: after a refusal it is still Rejected, and the command then sees a cancelled
      // dialog.
      generate->accept();
      return generate->result();
    }
    if (dialog.windowTitle() == QStringLiteral("問題を作成中")) {
      return stop ? int(QDialog::Rejected) : dialog.exec();
    }
    return int(QDialog::Accepted);
  };
}

TEST_F(ComposerTest, GenerateReplacesThePuzzleAsALoadDoes) {
  PutPuzzleInAnswerMode();
  view().update();
  Settle();
  DialogRecorder dialogs;
  dialogs.SetAnswer(Generating(QStringLiteral("5"), QStringLiteral("7")));
  frame().OnCommand(ID_COMPOSE_GENERATE);
  Settle();
  // Only the first and last dialogs are checked, which leaves open whether a progress dialog came
  // between them.
  ASSERT_EQ(dialogs.Kinds().front(), "問題の自動作成");
  EXPECT_EQ(thePuzzle.boardSize, 5);
  EXPECT_EQ(thePuzzle.mode, MODE_CREATE);
  EXPECT_EQ(thePuzzle.historyLength, 0);
  EXPECT_EQ(thePuzzle.status, STATUS_NONE);
  EXPECT_EQ(thePuzzle.cells[0][0].value, 0);
  EXPECT_EQ(OuterSize(), QSize(24 * 5 + 320, 24 * 5 + 240));
  EXPECT_EQ(compose::FindSolutions(thePuzzle, 2).solutions.size(), 1u);
  // It ends with the puzzle's facts, over the new puzzle.
  ASSERT_EQ(dialogs.Kinds().back(), "message");
  const QString facts = dialogs.seen.back().text;
  // How many clues are left is up to the generator, so the number expected in the message is
  // counted from the board it made.
  int clues = 0;
  for (Side side : kSides) {
    for (int i = 0; i < 5; ++i) clues += SideLines(thePuzzle, side)[i].clue > 0;
  }
  for (const QString& part :
       {QStringLiteral("問題を作成しました。"), QStringLiteral("サイズ: 5×5"),
        QStringLiteral("難しさ: "), QStringLiteral("ヒントの数: %1").arg(clues),
        QStringLiteral("シード: 7"),
        QStringLiteral("どのヒントを取り除いても解が1つではなくなります。")}) {
    EXPECT_TRUE(facts.contains(part)) << facts.toStdString() << " lacks " << part.toStdString();
  }
  // The same seed makes the same puzzle again.
  const PuzzleClues made = CluesOf(thePuzzle);
  // Puts a different 4 by 4 puzzle in between, so equal clues afterwards can only come from a
  // second run. The recorder still answers with size 5 and seed 7.
  Put(kNone);
  frame().OnCommand(ID_COMPOSE_GENERATE);
  EXPECT_EQ(CluesOf(thePuzzle), made);
}

TEST_F(ComposerTest, GenerateDialogStartsFromTheCurrentSizeAndRefusesBadEntries) {
  Put(kNone);
  DialogRecorder dialogs;
  std::vector<QString> shown;
  dialogs.SetAnswer([&](QDialog& dialog) {
    auto* generate = dynamic_cast<CGenerateDlg*>(&dialog);
    // A refused accept() opens a message box while this function is still running, and the
    // recorder calls it again for that box. Without this way out the box would be taken for the
    // generate dialog.
    if (generate == nullptr) return int(QDialog::Accepted);
    shown = {generate->SizeEdit().text(), generate->GradeBox().currentText(),
             generate->CluesBox().currentText(), generate->TimeEdit().text()};
    EXPECT_FALSE(generate->SeedEdit().text().isEmpty());
    // Each bad entry is tried alone and the old text put back, so a refusal can only be due to
    // that field. 13 is one above the largest board, and 12 would be accepted.
    for (const auto& [edit, text] : std::vector<std::pair<QLineEdit*, QString>>{
             {&generate->SizeEdit(), QStringLiteral("13")},
             {&generate->SeedEdit(), QStringLiteral("-1")},
             {&generate->TimeEdit(), QStringLiteral("0")}}) {
      const QString kept = edit->text();
      edit->setText(text);
      generate->accept();
      EXPECT_EQ(generate->result(), int(QDialog::Rejected)) << text.toStdString();
      edit->setText(kept);
    }
    // Cancels in the end whatever was tried, so the command generates nothing and the puzzle can
    // be compared with its earlier state.
    return int(QDialog::Rejected);
  });
  const PuzzleState before = thePuzzle;
  frame().OnCommand(ID_COMPOSE_GENERATE);
  EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("4"), QStringLiteral("指定なし"),
                                         QStringLiteral("最小限"), QStringLiteral("60")}));
  EXPECT_EQ(dialogs.Kinds(),
            (std::vector<std::string>{"問題の自動作成", "message", "message", "message"}));
  EXPECT_TRUE(SameState(before, thePuzzle));
  // A 4x4 puzzle that needs trials of level two does not exist: the dialog
  // says so at once and stays open.
  dialogs.SetAnswer([&](QDialog& dialog) {
    auto* generate = dynamic_cast<CGenerateDlg*>(&dialog);
    if (generate == nullptr) return int(QDialog::Accepted);
    generate->GradeBox().setCurrentIndex(3);
    generate->accept();
    EXPECT_EQ(generate->result(), int(QDialog::Rejected));
    generate->GradeBox().setCurrentIndex(2);
    generate->CluesBox().setCurrentIndex(2);
    generate->SymmetryBox().setCurrentIndex(1);
    generate->accept();
    EXPECT_EQ(generate->Options().clues, compose::ClueAmount::kMinimalUnique);
    EXPECT_EQ(generate->Options().symmetry, compose::ClueSymmetry::kRotational);
    return int(QDialog::Rejected);
  });
  frame().OnCommand(ID_COMPOSE_GENERATE);
  // Four dialogs came from the first run. The second adds the generate dialog and one refusal; the
  // accept with the changed grade adds no message, which shows that it went through.
  ASSERT_EQ(dialogs.Kinds().size(), 6u);
  EXPECT_TRUE(dialogs.seen[5].text.startsWith(QStringLiteral("4×4 の問題は")))
      << dialogs.seen[5].text.toStdString();
  EXPECT_TRUE(SameState(before, thePuzzle));
}

TEST_F(ComposerTest, GenerateThatIsStoppedOrRunsOutOfTimeSaysSoAndChangesNothing) {
  SetProgressDelay(0ms);
  Put(kSeveral);
  const PuzzleState before = thePuzzle;
  const struct {
    const char* name;
    DialogRecorder::Answer answer;
    const char* says;
  } cases[] = {
      {"stopped",
       Generating(QStringLiteral("12"), QStringLiteral("1"), QStringLiteral("60"), 0, true),
       "問題の自動作成を中止しました。"},
      {"time up", Generating(QStringLiteral("12"), QStringLiteral("1"), QStringLiteral("0.01")),
       "制限時間内に問題を作れませんでした。"},
  };
  // Both cases ask for a 12 by 12 puzzle, a job too long for the one hundredth of a second in the
  // second case. The first is cancelled at the progress dialog, while the second lets it run until
  // the time limit ends the work.
  for (const auto& c : cases) {
    DialogRecorder dialogs;
    dialogs.SetAnswer(c.answer);
    frame().OnCommand(ID_COMPOSE_GENERATE);
    Settle();
    ASSERT_EQ(dialogs.Kinds(),
              (std::vector<std::string>{"問題の自動作成", "問題を作成中", "message"}))
        << c.name;
    EXPECT_TRUE(dialogs.seen[2].text.startsWith(QString::fromUtf8(c.says)))
        << dialogs.seen[2].text.toStdString();
    EXPECT_TRUE(dialogs.seen[2].text.endsWith(QStringLiteral("問題はそのままです。")));
    EXPECT_TRUE(SameState(before, thePuzzle)) << c.name;
  }
}

TEST_F(ComposerTest, CopyGivesTheUrlOfTheCluesAndPasteLoadsIt) {
  Put(kUnique, MODE_ANSWERING);
  // A tower that copying has to leave out: after the paste this cell must be empty again.
  thePuzzle.cells[0][0].value = 4;
  const PuzzleClues copied = CluesOf(thePuzzle);
  const PuzzleState before = thePuzzle;
  QGuiApplication::clipboard()->clear();
  DialogRecorder dialogs;
  QTest::keyClick(&frame(), Qt::Key_C, Qt::ControlModifier);
  // The clues stand in the order top, bottom, left, right, with g for one blank and h for two.
  // Runs of blanks cross from side to side: 0 2 0 4, 3 0 2 0, 0 2 3 0, 0 2 0 0 gives g2g4, 3g2, h
  // for the last bottom and first left clue, 23, h, 2 and h.
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QStringLiteral("https://puzz.link/p?building/4/4/g2g43g2h23h2h"));
  EXPECT_TRUE(SameState(before, thePuzzle));
  PutPuzzleInAnswerMode();
  QTest::keyClick(&frame(), Qt::Key_V, Qt::ControlModifier);
  Settle();
  EXPECT_TRUE(dialogs.seen.empty());
  EXPECT_EQ(CluesOf(thePuzzle), copied);
  EXPECT_EQ(thePuzzle.mode, MODE_CREATE);
  EXPECT_EQ(thePuzzle.cells[0][0].value, 0);
}

TEST_F(ComposerTest, PasteIsALoadOfTheCluesAlone) {
  PutPuzzleInAnswerMode();
  thePuzzle.status = STATUS_CANNOT_SOLVE;
  view().update();
  Settle();
  // The game ID form, with blanks and a line end around it that the paste must ignore. The first
  // field is the top clue of column 0 and the last the right clue of row 7, so both ends of the
  // order are checked.
  QGuiApplication::clipboard()->setText(QStringLiteral("  8:1///////////////////////////////8\n"));
  DialogRecorder dialogs;
  frame().OnCommand(ID_EDIT_PASTE);
  Settle();
  EXPECT_TRUE(dialogs.seen.empty());
  EXPECT_EQ(thePuzzle.boardSize, 8);
  EXPECT_EQ(thePuzzle.topLines[0].clue, 1);
  EXPECT_EQ(thePuzzle.rightLines[7].clue, 8);
  EXPECT_EQ(thePuzzle.mode, MODE_CREATE);
  EXPECT_EQ(thePuzzle.historyLength, 0);
  EXPECT_EQ(thePuzzle.status, STATUS_NONE);
  EXPECT_EQ(thePuzzle.cells[0][0].value, 0);
  EXPECT_EQ(OuterSize(), QSize(24 * 8 + 320, 24 * 8 + 240));
  const QImage picture = ViewPicture();
  EXPECT_EQ(picture, RenderBoardImage(thePuzzle)
                         .convertToFormat(QImage::Format_RGB32)
                         .copy(0, 0, picture.width(), picture.height()));
}

TEST_F(ComposerTest, PasteRefusesWhatIsNoPuzzleOfOursAndKeepsThePuzzle) {
  // A 4 by 4 board has 16 clue places, and 1i stands for a 1 and three blanks, four places in all.
  // Four of these fit exactly, three stop at 12, and a further 1 makes 17. The other texts each
  // break a different rule, so that every case has its own reason.
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"", "問題のURLでもゲームIDでもありません。"},
      {"https://puzz.link/p?nurikabe/4/4/zzn", "別の種類のパズルのURLです。"},
      {"https://puzz.link/p?building/4/5/1i1i1i1i", "盤面が正方形ではありません。"},
      {"https://puzz.link/p?building/13/13/zzr", "盤面のサイズが 4～12 ではありません。"},
      {"4:5///////////////", "盤面のサイズより大きいヒントがあります。"},
      {"https://puzz.link/p?building/4/4/02g43g2h23h2h",
       "「0」のヒントがあります。このパズルのヒントにはなりません。"},
      {"4:1///////////////,4h", "盤面に最初から置かれたビルがあります。"},
      {"https://puzz.link/p?building/4/4/.i1i1i1i", "「?」のヒントがあります。"},
      {"https://puzz.link/p?building/4/4/1i1i1i", "ヒントが途中で終わっています。"},
      {"https://puzz.link/p?building/4/4/1i1i1i1i1", "ヒントの後に余分な文字があります。"},
      {"4:1/x//////////////", "ヒントとして読めない文字があります。"},
  };
  PutPuzzleInAnswerMode();
  view().update();
  Settle();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const PuzzleState before = thePuzzle;
    QGuiApplication::clipboard()->setText(QString::fromUtf8(c.text));
    DialogRecorder dialogs;
    frame().OnCommand(ID_EDIT_PASTE);
    Settle();
    ASSERT_EQ(dialogs.Kinds(), std::vector<std::string>{"message"});
    const QString text = dialogs.seen[0].text;
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.reason))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("問題はそのままです。")));
    EXPECT_TRUE(SameState(before, thePuzzle));
  }
}

TEST_F(ComposerTest, CopyThenPasteKeepsTheCluesOfEverySize) {
  // A fixed seed gives the same boards on every run, so a failure can be repeated.
  std::mt19937 random(2026);
  for (int n = kMinBoard; n <= kMaxBoard; ++n) {
    for (int round = 0; round < 5; ++round) {
      thePuzzle = PuzzleState{};
      thePuzzle.boardSize = static_cast<std::int8_t>(n);
      thePuzzle.paintPhase = 2;
      for (LineRecord* side :
           {thePuzzle.topLines, thePuzzle.bottomLines, thePuzzle.leftLines, thePuzzle.rightLines}) {
        for (int i = 0; i < n; ++i) {
          // Leaves about a third of the places blank and fills the rest with 1 to n. The clues
          // need not have a solution, since only their way through the text is tested.
          side[i].clue = static_cast<std::int8_t>(random() % 3 == 0 ? 0 : 1 + random() % n);
        }
      }
      const PuzzleClues clues = CluesOf(thePuzzle);
      frame().OnCommand(ID_EDIT_COPY);
      // Empties the puzzle between copy and paste, so the clues can only come back from the
      // clipboard.
      thePuzzle = PuzzleState{};
      frame().OnCommand(ID_EDIT_PASTE);
      EXPECT_EQ(CluesOf(thePuzzle), clues) << QGuiApplication::clipboard()->text().toStdString();
    }
  }
  Settle();
}

TEST_F(ComposerTest, UndoKeysPressTheUndoButtonOnlyWhileItShows) {
  for (const QKeyCombination key : {Qt::CTRL | Qt::Key_Z, Qt::ALT | Qt::Key_Backspace}) {
    PutPuzzleInAnswerMode();
    view().update();
    Settle();
    ASSERT_EQ(ButtonsForMode(thePuzzle.mode).upper, ButtonAction::kUndo);
    // The expected result comes from pressing the upper button on a copy through the press rules;
    // the key must then bring the real puzzle to the same record.
    PuzzleState pressed = thePuzzle;
    NoWindowServices window;
    PressContext context{pressed, window, nullptr};
    PressUpperButton(context);
    // Makes sure that the press changes something. Otherwise a key that does nothing would pass.
    ASSERT_FALSE(SameState(pressed, thePuzzle));
    QTest::keyClick(&frame(), key.key(), key.keyboardModifiers());
    Settle();
    EXPECT_EQ(EncodeRecord(thePuzzle), EncodeRecord(pressed));
  }
  // In every other mode the key does nothing.
  for (const int mode : {MODE_CREATE, MODE_ANSWER_START, MODE_AUTO_SOLVED}) {
    PutPuzzleInAnswerMode();
    thePuzzle.mode = static_cast<std::int8_t>(mode);
    const PuzzleState before = thePuzzle;
    QTest::keyClick(&frame(), Qt::Key_Z, Qt::ControlModifier);
    Settle();
    EXPECT_TRUE(SameState(before, thePuzzle)) << mode;
  }
}

TEST_F(ComposerTest, LiveCountFollowsClueEditsWithoutTouchingTheStatus) {
  Put(kSeveral);
  QAction* item = LiveCountItem();
  ASSERT_NE(item, nullptr);
  ASSERT_FALSE(item->isChecked());
  const QImage off = Picture();
  EXPECT_TRUE(SamePicture(off, Expected(QString())));
  // Each note shows, and shows differently.
  const QString notes[] = {QString(), QStringLiteral("解:1つ"), QStringLiteral("解:複数"),
                           QStringLiteral("解:なし"), QStringLiteral("解:調査中")};
  // The picture comparisons below prove something only if no two notes look alike, with the empty
  // note among them. Comparing addresses skips just the pairing of a note with itself.
  for (const QString& a : notes) {
    for (const QString& b : notes) {
      if (&a == &b) continue;
      EXPECT_NE(Expected(a), Expected(b)) << a.toStdString() << b.toStdString();
    }
  }

  frame().OnCommand(ID_VIEW_LIVE_COUNT);
  EXPECT_TRUE(item->isChecked());
  EXPECT_TRUE(QSettings().value(QStringLiteral("Composer/LiveCount")).toBool());
  EXPECT_TRUE(SamePicture(Picture(), Expected(QStringLiteral("解:複数"))));

  // Clicks put the top clues of the unique example: 2 over column 1.
  const PuzzleState before = thePuzzle;
  thePuzzle.selectedNumber = 2;
  // The clue boxes are 24 pixels apart, with that of column 0 centred at x = 92, so column 1 is at
  // 116.
  Click(92 + 24 * 1, 62);  // the top clue box of column 1
  ASSERT_EQ(thePuzzle.topLines[1].clue, 2);
  EXPECT_TRUE(SamePicture(Picture(), Expected(QStringLiteral("解:1つ"))));
  EXPECT_EQ(thePuzzle.status, before.status);
  thePuzzle.selectedNumber = 4;
  // A 4 on top would put the tallest tower at the bottom of column 0, where only one tower could
  // then be seen from below. The clue there asks for 3, so no solution is left.
  Click(92, 62);  // a 4 over column 0 as well: none
  EXPECT_TRUE(SamePicture(Picture(), Expected(QStringLiteral("解:なし"))));
  Click(92, 62, Qt::RightButton);
  EXPECT_TRUE(SamePicture(Picture(), Expected(QStringLiteral("解:1つ"))));

  // Answer mode shows no count; off again, the screen is exact.
  thePuzzle.mode = MODE_ANSWER_START;
  view().update();
  EXPECT_TRUE(SamePicture(Picture(), Expected(QString())));
  thePuzzle.mode = MODE_CREATE;
  frame().OnCommand(ID_VIEW_LIVE_COUNT);
  EXPECT_FALSE(item->isChecked());
  EXPECT_FALSE(QSettings().value(QStringLiteral("Composer/LiveCount")).toBool());
  EXPECT_TRUE(SamePicture(Picture(), Expected(QString())));
}

// The other-solution status of a check speaks of the clues it checked: the
// next clue edit takes it back, with its circle, and the live count shows
// again. The status a loaded file brought stays through clue edits.
TEST_F(ComposerTest, ACheckOfSeveralSolutionsLastsUntilTheNextClueEdit) {
  // The edit must bring back the status that stood before the check, not simply clear it. The
  // second case starts with the same status that the check sets, which tells the two apart.
  const struct {
    const char* name;
    std::int8_t statusBefore;
  } cases[] = {{"set by the check", STATUS_NONE}, {"brought by the file", STATUS_OTHER_SOLUTION}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Put(kSeveral);
    thePuzzle.status = c.statusBefore;
    // Sent only while the item is off: the first case leaves the count on, and a second toggle
    // would switch it off.
    if (!LiveCountItem()->isChecked()) frame().OnCommand(ID_VIEW_LIVE_COUNT);
    DialogRecorder dialogs;
    dialogs.SetAnswer([](QDialog& dialog) {
      return dialog.windowTitle() == QStringLiteral("解の検査中") ? dialog.exec()
                                                                  : int(QDialog::Accepted);
    });
    QTest::keyClick(&frame(), Qt::Key_K, Qt::ControlModifier);
    ASSERT_EQ(dialogs.Kinds().back(), "message");
    EXPECT_EQ(thePuzzle.status, STATUS_OTHER_SOLUTION);
    EXPECT_GT(CountRed(Picture()), 40);

    thePuzzle.selectedNumber = 2;
    Click(92 + 24 * 1, 62);  // the top clue 2 over column 1: one solution now
    ASSERT_EQ(thePuzzle.topLines[1].clue, 2);
    EXPECT_EQ(thePuzzle.status, c.statusBefore);
    // The red mark goes in both cases, even where the status itself stays.
    EXPECT_EQ(CountRed(Picture()), 0);
    if (c.statusBefore == STATUS_NONE) {
      EXPECT_TRUE(SamePicture(Picture(), Expected(QStringLiteral("解:1つ"))));
    }
    // Another edit leaves the status alone.
    Click(92 + 24 * 1, 62, Qt::RightButton);
    ASSERT_EQ(thePuzzle.topLines[1].clue, 0);
    EXPECT_EQ(thePuzzle.status, c.statusBefore);
  }
}

TEST_F(ComposerTest, TheOtherSolutionMarkWaitsForItsSearch) {
  Put(kSeveral);
  thePuzzle.status = STATUS_OTHER_SOLUTION;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("other.zgt"));
  ASSERT_TRUE(SaveDataFile(thePuzzle, path.toStdString()).ok);
  ASSERT_TRUE(view().LoadPuzzleFile(path));
  // Before the window's thread has taken the search's result: no mark, and
  // the window paints all the same.
  EXPECT_TRUE(view().BackgroundWorkRunning());
  // repaint() paints at once without returning to the event loop, so the search's result cannot be
  // taken in the meantime. The grab below looks at the view directly for the same reason, where
  // Picture() would wait for the search.
  view().repaint();
  EXPECT_EQ(CountRed(view().grab().toImage()), 0);
  EXPECT_GT(CountRed(Picture()), 40);
  EXPECT_FALSE(view().BackgroundWorkRunning());
}

TEST(BackgroundJobTest, NewWorkReplacesTheOldAndOnlyItsResultArrives) {
  // Declared before the job, so it is destroyed after it: the work and the functions it returns
  // hold a reference to this list.
  std::vector<int> results;
  BackgroundJob job;
  for (int i = 0; i < 3; ++i) {
    // The number is captured by value because each job outlasts its round of the loop, while the
    // list is shared by reference.
    job.Start([&results, i](const std::atomic<bool>& stop) -> std::function<void()> {
      // The first two wait to be stopped; the last one finishes.
      while (i < 2 && !stop.load()) std::this_thread::sleep_for(1ms);
      return [&results, i] { results.push_back(i); };
    });
  }
  while (job.Running()) QTest::qWait(1);
  // Jobs 0 and 1 return a function as well once they are stopped, so a list of just 2 shows that
  // the results of replaced work are dropped and not merely late.
  EXPECT_EQ(results, std::vector<int>{2});
}

}  // namespace
}  // namespace zig::test

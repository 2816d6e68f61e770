// SPDX-License-Identifier: MIT
#include "app/composer_messages.h"

#include <QCoreApplication>
#include <QStringList>

#include "compose/generator.h"

namespace zig {
namespace {

// Turns the results of checks, pastes and generations into the Japanese text the composer's
// commands show, each phrase passing through the translation catalogue. CheckPuzzle gathers the
// facts of a check into a CheckOutcome, and CheckMessage later builds the whole text from that
// alone, so the slow work and the wording can run at different times. Small helpers name sides,
// lines, grades and cut-off reasons for the larger messages. Nothing here keeps state or changes a
// puzzle; messages saying that the puzzle is unchanged rely on the commands returning before they
// replace it.
int ClueCount(const PuzzleState& puzzle) {
  const PuzzleClues clues = CluesOf(puzzle);
  int count = 0;
  for (const auto& side : clues.clue) {
    for (std::int8_t clue : side) count += clue > 0;
  }
  return count;
}

QString JapaneseSideName(Side side) {
  // The order must match SideIndex, which picks the entry. QT_TRANSLATE_NOOP only marks the texts
  // for the catalogue; the lookup happens on each call, in the language then in use.
  constexpr const char* kNames[] = {
      QT_TRANSLATE_NOOP("Composer", "上"), QT_TRANSLATE_NOOP("Composer", "下"),
      QT_TRANSLATE_NOOP("Composer", "左"), QT_TRANSLATE_NOOP("Composer", "右")};
  return QCoreApplication::translate("Composer", kNames[SideIndex(side)]);
}

QString LineName(Side side, int line) {
  const bool column = IsColumnSide(side);
  return (column ? QCoreApplication::translate("Composer", "%1列目")
                 : QCoreApplication::translate("Composer", "%1行目"))
      .arg(line + 1);
}

QString RedundantLine(const compose::RedundantClues& redundant) {
  const std::optional<compose::Cutoff> cut = redundant.completion().Why();
  // An empty list has two meanings: after a search that was cut off it proves nothing, and only
  // after a complete one does it mean that every clue is needed. The cut-off therefore has to be
  // looked at first.
  if (redundant.clues.empty()) {
    if (cut) {
      return QCoreApplication::translate("Composer",
                                         "取り除けるヒントがあるかは、調べきれませんでした（%1）。")
          .arg(CutoffWords(*cut));
    }
    return QCoreApplication::translate("Composer", "どのヒントも欠かせません。");
  }
  // One line for each side, so that no name is broken across lines.
  QString text = QCoreApplication::translate("Composer", "取り除いても解が1つのままのヒント:");
  const compose::ClueAt* previous = nullptr;
  // A clue on the same side as the one before follows after "、", any other starts a new indented
  // line. Top 0, top 2 and left 1 give "上 1列目、上 3列目" and then "左 2行目" below. This counts on the
  // clues of a side standing together in the list; a side that came back later would get a second
  // line.
  for (const compose::ClueAt& clue : redundant.clues) {
    const bool sameSide = previous != nullptr && previous->side == clue.side;
    text +=
        (sameSide ? QCoreApplication::translate("Composer", "、") : QStringLiteral("\n\u3000")) +
        ClueName(clue);
    previous = &clue;
  }
  // The clues listed are still valid findings when the search was cut short; this adds that the
  // others remain undecided.
  if (cut) {
    text += QCoreApplication::translate("Composer", "\nほかのヒントは調べきれませんでした（%1）。")
                .arg(CutoffWords(*cut));
  }
  return text;
}

// The level's number, then its name as the explaining solve's table
// (compose/explain/level.h) gives it in Japanese, through the catalogue.
QString LevelLine(int level) {
  static constexpr const char* kNames[] = {
      QT_TRANSLATE_NOOP("Composer", "易しい"), QT_TRANSLATE_NOOP("Composer", "普通"),
      QT_TRANSLATE_NOOP("Composer", "難しい"), QT_TRANSLATE_NOOP("Composer", "とても難しい"),
      QT_TRANSLATE_NOOP("Composer", "超難問")};
  QString line = QCoreApplication::translate("Composer", "レベル: %1 ").arg(level);
  // Levels start at 1 and the table at 0, so level 3 takes kNames[2], "難しい". A level outside 1 to
  // 5 shows its number alone instead of reading past the table.
  if (level >= 1 && level <= 5) line += QCoreApplication::translate("Composer", kNames[level - 1]);
  return line;
}

// The towers entered so far, judged as check on the command line does.
QStringList AnswerLines(const compose::AnswerCheck& answer) {
  QStringList lines;
  lines << QCoreApplication::translate("Composer", "【入力したビル】");
  if (answer.clashes.empty() && answer.brokenClues.empty()) {
    lines << QCoreApplication::translate("Composer",
                                         "重なった高さも、合わないヒントもありません。");
  }
  // The side passed to LineName only selects the wording: kTop stands for any column and kLeft for
  // any row. The chained arg calls fill the lowest remaining marker, so their order must follow
  // %1, %2, %3 here and in the loop below.
  for (const compose::Clash& clash : answer.clashes) {
    lines << QCoreApplication::translate("Composer", "%1に高さ %2 が2つ以上あります。")
                 .arg(LineName(clash.inColumn ? Side::kTop : Side::kLeft, clash.line))
                 .arg(clash.height);
  }
  for (const compose::BrokenClue& broken : answer.brokenClues) {
    lines << QCoreApplication::translate("Composer",
                                         "%1 のヒント %2 に対し、見えるビルは %3 です。")
                 .arg(ClueName({broken.side, broken.line}))
                 .arg(broken.clue)
                 .arg(broken.seen);
  }
  // Three states: no value adds no line at all, false reports a tower that differs from the
  // solution, and true is worded by whether the board is complete.
  if (answer.agreesWithSolution) {
    if (!*answer.agreesWithSolution) {
      lines << QCoreApplication::translate("Composer", "解と違う場所にあるビルがあります。");
    } else if (answer.complete) {
      lines << QCoreApplication::translate("Composer", "盤面は完成していて、解と一致しています。");
    } else {
      lines << QCoreApplication::translate("Composer", "ここまでのビルは解と一致しています。");
    }
  }
  return lines;
}

}  // namespace

CheckOutcome CheckPuzzle(const PuzzleState& puzzle, const compose::Deadline& deadline) {
  CheckOutcome outcome;
  outcome.clueCount = ClueCount(puzzle);
  // Any mode but creation counts as answering, and CheckMessage then adds its section on the
  // towers entered.
  outcome.answerMode = puzzle.mode != MODE_CREATE;
  compose::ExamineOptions options;
  options.deadline = deadline;
  options.redundantClues = true;
  options.level = true;
  outcome.examination = compose::Examine(puzzle, options);
  return outcome;
}

// These are bare phrases without a full stop, because callers set them inside brackets or add the
// "。" themselves.
QString CutoffWords(compose::Cutoff cutoff) {
  switch (cutoff) {
    case compose::Cutoff::kTime:
      return QCoreApplication::translate("Composer", "時間切れ");
    case compose::Cutoff::kStopped:
      return QCoreApplication::translate("Composer", "中止");
    case compose::Cutoff::kEngineMissing:
      return QCoreApplication::translate("Composer", "第二の解法エンジンがありません");
    case compose::Cutoff::kMemory:
      return QCoreApplication::translate("Composer", "メモリ不足");
  }
  return {};
}

// Unlike the cut-off words, these are whole sentences ending in "。", so callers can put them
// straight after "難しさ: ".
QString GradeWords(compose::Grade grade) {
  switch (grade) {
    case compose::Grade::kSweeps:
      return QCoreApplication::translate("Composer", "推論の繰り返しだけで解けます。");
    case compose::Grade::kTrials:
      return QCoreApplication::translate("Composer", "1段階の仮置きが必要です。");
    case compose::Grade::kDeep:
      return QCoreApplication::translate("Composer", "2段階の仮置きが必要です。");
    case compose::Grade::kBeyond:
      return QCoreApplication::translate("Composer", "自動解答では解けません。");
    case compose::Grade::kSeveral:
      return QCoreApplication::translate("Composer", "解が複数あります。");
    case compose::Grade::kNone:
      return QCoreApplication::translate("Composer", "解がありません。");
  }
  return {};
}

QString ClueName(const compose::ClueAt& clue) {
  return JapaneseSideName(clue.side) + QLatin1Char(' ') + LineName(clue.side, clue.line);
}

QString CheckMessage(const CheckOutcome& outcome) {
  const compose::Examination& examination = outcome.examination;
  QStringList lines;
  switch (examination.verdict) {
    case compose::Verdict::kSeveral:
      lines << QCoreApplication::translate("Composer", "解が複数あります。");
      // The circle spoken of is drawn from this same mark, which the check command hands to the
      // marker before it shows the message. Without a mark the sentence is left out.
      if (examination.mark) {
        lines << QCoreApplication::translate("Composer",
                                             "丸で囲んだマスが、2つの解で高さの違う最初のマスです"
                                             "（別の解では %1）。")
                     .arg(examination.mark->height);
      }
      break;
    case compose::Verdict::kNone:
      lines << QCoreApplication::translate("Composer",
                                           "解がありません。このヒントを満たす盤面はありません。");
      break;
    case compose::Verdict::kUnique:
      lines << QCoreApplication::translate("Composer", "解は1つです。");
      // A grade is shown if there is one; failing that, the reason why solving was cut off. With
      // neither, no difficulty line appears.
      if (examination.grade) {
        lines << QCoreApplication::translate("Composer", "難しさ: ") +
                     GradeWords(*examination.grade);
      } else if (const std::optional<compose::Cutoff> cut = examination.solve.Why()) {
        lines << QCoreApplication::translate("Composer", "難しさ: 調べきれませんでした（%1）。")
                     .arg(CutoffWords(*cut));
      }
      if (examination.level) lines << LevelLine(*examination.level);
      lines << QCoreApplication::translate("Composer", "ヒントの数: %1").arg(outcome.clueCount);
      if (examination.redundant) lines << RedundantLine(*examination.redundant);
      break;
    case compose::Verdict::kUnknown:
      // Solutions found so far prove nothing: one found may still have a twin.
      lines << QCoreApplication::translate("Composer", "解の数はわかりませんでした。");
      // The reason comes from the counting step, not from the solving step that the unique case
      // above asks about.
      if (const std::optional<compose::Cutoff> cut = examination.count.Why())
        lines << QCoreApplication::translate("Composer", "理由: ") + CutoffWords(*cut) +
                     QCoreApplication::translate("Composer", "。");
      break;
  }
  // The towers are judged under every verdict, after a blank line that sets them apart from the
  // facts about the clues.
  if (outcome.answerMode) {
    lines << QString();
    lines << AnswerLines(examination.answer);
  }
  return lines.join(QLatin1Char('\n'));
}

QString PasteRefusal(PuzzleTextError error) {
  QString reason;
  switch (error) {
    // No error gives an empty text, without the heading and closing line that frame every refusal.
    case PuzzleTextError::kNone:
      return {};
    case PuzzleTextError::kUnknownForm:
      reason = QCoreApplication::translate("Composer", "問題のURLでもゲームIDでもありません。");
      break;
    case PuzzleTextError::kOtherType:
      reason = QCoreApplication::translate("Composer", "別の種類のパズルのURLです。");
      break;
    case PuzzleTextError::kNotSquare:
      reason = QCoreApplication::translate("Composer", "盤面が正方形ではありません。");
      break;
    case PuzzleTextError::kBadSize:
      // The range is written out in the text, so it and its translations must be edited by hand if
      // the accepted sizes change.
      reason = QCoreApplication::translate("Composer", "盤面のサイズが 4～12 ではありません。");
      break;
    case PuzzleTextError::kClueTooLarge:
      reason = QCoreApplication::translate("Composer", "盤面のサイズより大きいヒントがあります。");
      break;
    case PuzzleTextError::kClueZero:
      reason = QCoreApplication::translate(
          "Composer", "「0」のヒントがあります。このパズルのヒントにはなりません。");
      break;
    case PuzzleTextError::kGivenTowers:
      reason = QCoreApplication::translate(
          "Composer", "盤面に最初から置かれたビルがあります。このプログラムの問題には置けません。");
      break;
    case PuzzleTextError::kUnknownClue:
      reason = QCoreApplication::translate("Composer", "「?」のヒントがあります。");
      break;
    case PuzzleTextError::kTruncated:
      reason = QCoreApplication::translate("Composer", "ヒントが途中で終わっています。");
      break;
    case PuzzleTextError::kOverlong:
      reason = QCoreApplication::translate("Composer", "ヒントの後に余分な文字があります。");
      break;
    case PuzzleTextError::kBadCharacter:
      reason = QCoreApplication::translate("Composer", "ヒントとして読めない文字があります。");
      break;
  }
  // The last sentence holds because the paste command returns on an error before it starts a new
  // puzzle.
  return QCoreApplication::translate("Composer", "問題を貼り付けられません。\n") + reason +
         QCoreApplication::translate("Composer", "\n問題はそのままです。");
}

QString GenerateFailure(bool stopped, int fewestSolutions, int refused) {
  QString text =
      stopped ? QCoreApplication::translate("Composer", "問題の自動作成を中止しました。")
              : QCoreApplication::translate("Composer", "制限時間内に問題を作れませんでした。");
  // The order of the tests matters. At the cap the number is only a lower bound, hence "以上", so
  // that case must come before the plain count. Below the cap, 7 reads as "down to 7", 1 means a
  // unique board was reached but not finished as asked, and 0, the value the command starts from,
  // means no count was completed.
  if (fewestSolutions >= compose::kGenerateCountCap) {
    text += QCoreApplication::translate("Composer", "\n解の数は %1 以上から減りませんでした。")
                .arg(fewestSolutions);
  } else if (fewestSolutions > 1) {
    text += QCoreApplication::translate("Composer", "\n解の数は最少で %1 まで減りました。")
                .arg(fewestSolutions);
  } else if (fewestSolutions == 1) {
    text += QCoreApplication::translate(
        "Composer",
        "\n解が1つの盤面まではできましたが、指定どおりの問題には仕上がりませんでした。");
  } else {
    text += QCoreApplication::translate("Composer", "\nまだ解の数を数え終えていませんでした。");
  }
  if (refused > 0) {
    text +=
        QCoreApplication::translate("Composer", "\n解に規則的な模様がある盤面を %1 個除きました。")
            .arg(refused);
  }
  return text + QCoreApplication::translate("Composer", "\n問題はそのままです。");
}

// A negative count means there is no figure to give. With 3 clues removable for uniqueness, a
// grade count of 0 says that removing any of them makes the puzzle harder, -1 mentions the 3
// alone, and 2 gives both numbers. A uniqueness count of 0 settles the matter before the grade
// count is looked at.
QString MinimalityText(const compose::ClueMinimality& minimality) {
  const int unique = minimality.uniqueRemovable;
  const int keeping = minimality.gradeRemovable;
  // The empty text tells GeneratedMessage to leave the line out.
  if (unique < 0) return {};
  if (unique == 0)
    return QCoreApplication::translate("Composer",
                                       "どのヒントを取り除いても解が1つではなくなります。");
  if (keeping == 0) {
    return QCoreApplication::translate("Composer",
                                       "どのヒントも、取り除くとより難しい解き方が必要になります。"
                                       "より難しい解き方を許せば、あと %1 個取り除けます。")
        .arg(unique);
  }
  if (keeping < 0) {
    return QCoreApplication::translate("Composer",
                                       "解が1つのまま取り除けるヒントが %1 個あります。")
        .arg(unique);
  }
  return QCoreApplication::translate(
             "Composer",
             "難しさを変えずに取り除けるヒントが %1 個、解が1つのまま取り除けるヒントが %2 "
             "個あります。")
      .arg(keeping)
      .arg(unique);
}

QString GeneratedMessage(const compose::GeneratedPuzzle& made, std::uint64_t seed) {
  const int n = made.puzzle.boardSize;
  QStringList lines;
  lines << QCoreApplication::translate("Composer", "問題を作成しました。");
  // One arg call fills both places of %1, so size 6 reads "6×6".
  lines << QCoreApplication::translate("Composer", "サイズ: %1×%1").arg(n);
  lines << QCoreApplication::translate("Composer", "難しさ: ") + GradeWords(made.grade);
  lines << QCoreApplication::translate("Composer", "ヒントの数: %1").arg(made.clueCount);
  lines << QCoreApplication::translate("Composer", "シード: %1").arg(seed);
  const QString minimal = MinimalityText(made.minimality);
  if (!minimal.isEmpty()) lines << minimal;
  return lines.join(QLatin1Char('\n'));
}

// An empty result means the request is possible. The decision itself lies with WhyImpossible; this
// only puts it into words, so a new reason there needs a case here or it would pass as possible.
QString ImpossibleRequestText(const compose::AttemptRequest& request) {
  switch (compose::WhyImpossible(request)) {
    case compose::Impossible::kNo:
      return {};
    case compose::Impossible::kFourTooEasy:
      return QCoreApplication::translate(
          "Composer",
          "4×4 の問題は、解が1つならどれも2段階の仮置きなしで自動解答が解きます。"
          "この難しさの問題は作れません。");
    case compose::Impossible::kFullFiveSolved:
      return QCoreApplication::translate(
          "Composer",
          "5×5 ですべてのヒントを出す問題は、解が1つならどれも自動解答が解きます。"
          "この難しさの問題は作れません。");
  }
  return {};
}

}  // namespace zig

// SPDX-License-Identifier: MIT
#include "app/generator_fields.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <algorithm>
#include <cmath>

#include "app/modal_runner.h"
#include "core/program_title.h"
#include "core/puzzle_state.h"

namespace zig {
namespace {

// The grade box's entries, "any" first, then as compose::Grade counts them.
constexpr const char* kGradeLabels[] = {
    QT_TRANSLATE_NOOP("Fields", "指定なし"), QT_TRANSLATE_NOOP("Fields", "推論だけ"),
    QT_TRANSLATE_NOOP("Fields", "仮置き1段"), QT_TRANSLATE_NOOP("Fields", "仮置き2段"),
    QT_TRANSLATE_NOOP("Fields", "自動解答で解けない")};
// Has no element for "any", so it is one shorter than kGradeLabels and box index i stands for
// element i - 1.
constexpr compose::Grade kGrades[] = {compose::Grade::kSweeps, compose::Grade::kTrials,
                                      compose::Grade::kDeep, compose::Grade::kBeyond};
// The clue box's entries, in this order.
constexpr const char* kClueLabels[] = {QT_TRANSLATE_NOOP("Fields", "最小限"),
                                       QT_TRANSLATE_NOOP("Fields", "すべて"),
                                       QT_TRANSLATE_NOOP("Fields", "最小限(難しさを問わず)"),
                                       QT_TRANSLATE_NOOP("Fields", "できるだけ少なく")};
// Element i belongs to kClueLabels[i]. A box that offers fewer choices shows the front of the
// list, so the indices stay valid only while new amounts are added at the end.
constexpr compose::ClueAmount kClueAmounts[] = {
    compose::ClueAmount::kMinimal, compose::ClueAmount::kAll, compose::ClueAmount::kMinimalUnique,
    compose::ClueAmount::kFewest};

// Longer than any composer waits; the edit takes no more.
constexpr double kLongestSeconds = 86400;

}  // namespace

// The width is that of characters + 2 zeros, the spare two leaving room for the frame and margins:
// 2 characters give the width of "0000". It limits only what is visible; longer text can still be
// typed.
QLineEdit* FieldEdit(QWidget* parent, const QString& text, int characters) {
  auto* edit = new QLineEdit(text, parent);
  edit->setFixedWidth(
      edit->fontMetrics().horizontalAdvance(QString(characters + 2, QLatin1Char('0'))));
  return edit;
}

// Plain text keeps Qt from taking a label that looks like markup for rich text.
QLabel* FieldLabel(QWidget* parent, const char* text) {
  auto* label = new QLabel(QCoreApplication::translate("Fields", text), parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

void AddFieldRows(QGridLayout& grid, QWidget* parent, std::initializer_list<FieldRow> rows) {
  int row = 0;
  for (const FieldRow& entry : rows) {
    grid.addWidget(FieldLabel(parent, entry.label), row, 0);
    grid.addWidget(entry.field, row, 1, entry.alignment);
    ++row;
  }
}

// The text is the untranslated source, looked up here in the context "Fields". The focus is set
// after the box has closed, since the box holds it while open. The constant result lets a reader
// refuse and leave in one return statement.
bool RefuseEntry(QWidget* dialog, QLineEdit& edit, const char* text) {
  QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("Title", kAppTitle),
                  QCoreApplication::translate("Fields", text), QMessageBox::Ok, dialog);
  RunModal(box);
  edit.setFocus(Qt::OtherFocusReason);
  edit.selectAll();
  return false;
}

// The labels of the shared entries, in the catalogue with the rest.
const char* const GeneratorFields::kSizeLabel = QT_TRANSLATE_NOOP("Fields", "ｻｲｽﾞ(4～12)");
const char* const GeneratorFields::kGradeLabel = QT_TRANSLATE_NOOP("Fields", "難しさ");
const char* const GeneratorFields::kCluesLabel = QT_TRANSLATE_NOOP("Fields", "ﾋﾝﾄ");
const char* const GeneratorFields::kSeedLabel = QT_TRANSLATE_NOOP("Fields", "ｼｰﾄﾞ");
const char* const GeneratorFields::kTimeLabel = QT_TRANSLATE_NOOP("Fields", "制限時間(秒)");

// The widgets are children of the dialog, which deletes them; the pointers here own nothing.
// clueChoices indexes kClueLabels unchecked, so it must not exceed the four labels. Where a
// parameter hides the member of the same name, this-> reaches the member.
GeneratorFields::GeneratorFields(QWidget* dialog, int size, std::uint64_t seed, int clueChoices,
                                 const QString& seconds)
    : dialog_(dialog) {
  this->size = FieldEdit(dialog, QString::number(size), 2);
  grade = new QComboBox(dialog);
  for (const char* label : kGradeLabels)
    grade->addItem(QCoreApplication::translate("Fields", label));
  clues = new QComboBox(dialog);
  for (int i = 0; i < clueChoices; ++i)
    clues->addItem(QCoreApplication::translate("Fields", kClueLabels[i]));
  // 20 digits are enough for the largest 64-bit seed, 18446744073709551615.
  this->seed = FieldEdit(dialog, QString::number(seed), 20);
  this->seconds = FieldEdit(dialog, seconds, 5);
}

// Blanks around the number are ignored. An empty entry, other text or a number too large for int
// fails the conversion and is refused like a size out of range; options.n is then left as it was.
bool GeneratorFields::ReadSize(compose::GenerateOptions& options) const {
  bool isNumber = false;
  const int n = size->text().trimmed().toInt(&isNumber, 10);
  if (!isNumber || !BoardSizeInRange(n)) {
    return RefuseEntry(dialog_, *size,
                       QT_TRANSLATE_NOOP("Fields", "4 から 12 までの整数を入力してください。"));
  }
  options.n = n;
  return true;
}

bool GeneratorFields::ReadSeedAndTime(compose::GenerateOptions& options) const {
  bool isNumber = false;
  const qulonglong number = seed->text().trimmed().toULongLong(&isNumber, 10);
  if (!isNumber) {
    return RefuseEntry(dialog_, *seed,
                       QT_TRANSLATE_NOOP("Fields", "シードには 0 以上の整数を入力してください。"));
  }
  const double time = seconds->text().trimmed().toDouble(&isNumber);
  if (!isNumber || !std::isfinite(time) || time <= 0 || time > kLongestSeconds) {
    return RefuseEntry(
        dialog_, *seconds,
        QT_TRANSLATE_NOOP("Fields",
                          "制限時間には 0 より大きく 86400 までの秒数を入力してください。"));
  }
  // Stored only once both entries have passed, so a bad time limit does not leave a new seed
  // behind in the options.
  options.seed = number;
  options.seconds = time;
  return true;
}

void GeneratorFields::ReadChoices(compose::GenerateOptions& options) const {
  const int index = grade->currentIndex();
  // Index 0, "any", leaves options.grade untouched, so the caller must hand in options whose grade
  // is still the default. Index 1 gives kGrades[0], kSweeps.
  if (index > 0) options.grade = kGrades[index - 1];
  options.clues = kClueAmounts[std::max(0, clues->currentIndex())];
}

}  // namespace zig

#include "app/generator_fields.h"

#include <QComboBox>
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
constexpr const char* kGradeLabels[] = {"指定なし", "推論だけ", "仮置き1段", "仮置き2段",
                                        "自動解答で解けない"};
constexpr compose::Grade kGrades[] = {compose::Grade::kSweeps, compose::Grade::kTrials,
                                      compose::Grade::kDeep, compose::Grade::kBeyond};
// The clue box's entries, in this order.
constexpr const char* kClueLabels[] = {"最小限", "すべて", "最小限(難しさを問わず)",
                                       "できるだけ少なく"};
constexpr compose::ClueAmount kClueAmounts[] = {
    compose::ClueAmount::kMinimal, compose::ClueAmount::kAll, compose::ClueAmount::kMinimalUnique,
    compose::ClueAmount::kFewest};

// Longer than any composer waits; the edit takes no more.
constexpr double kLongestSeconds = 86400;

}  // namespace

QLineEdit* FieldEdit(QWidget* parent, const QString& text, int characters) {
  auto* edit = new QLineEdit(text, parent);
  edit->setFixedWidth(
      edit->fontMetrics().horizontalAdvance(QString(characters + 2, QLatin1Char('0'))));
  return edit;
}

QLabel* FieldLabel(QWidget* parent, const char* text) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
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

bool RefuseEntry(QWidget* dialog, QLineEdit& edit, const char* text) {
  QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kAppTitle), QString::fromUtf8(text),
                  QMessageBox::Ok, dialog);
  RunModal(box);
  edit.setFocus(Qt::OtherFocusReason);
  edit.selectAll();
  return false;
}

GeneratorFields::GeneratorFields(QWidget* dialog, int size, std::uint64_t seed, int clueChoices,
                                 const QString& seconds)
    : dialog_(dialog) {
  this->size = FieldEdit(dialog, QString::number(size), 2);
  grade = new QComboBox(dialog);
  for (const char* label : kGradeLabels) grade->addItem(QString::fromUtf8(label));
  clues = new QComboBox(dialog);
  for (int i = 0; i < clueChoices; ++i) clues->addItem(QString::fromUtf8(kClueLabels[i]));
  this->seed = FieldEdit(dialog, QString::number(seed), 20);
  this->seconds = FieldEdit(dialog, seconds, 5);
}

bool GeneratorFields::ReadSize(compose::GenerateOptions& options) const {
  bool isNumber = false;
  const int n = size->text().trimmed().toInt(&isNumber, 10);
  if (!isNumber || !BoardSizeInRange(n)) {
    return RefuseEntry(dialog_, *size, "4 から 12 までの整数を入力してください。");
  }
  options.n = n;
  return true;
}

bool GeneratorFields::ReadSeedAndTime(compose::GenerateOptions& options) const {
  bool isNumber = false;
  const qulonglong number = seed->text().trimmed().toULongLong(&isNumber, 10);
  if (!isNumber) {
    return RefuseEntry(dialog_, *seed, "シードには 0 以上の整数を入力してください。");
  }
  const double time = seconds->text().trimmed().toDouble(&isNumber);
  if (!isNumber || !std::isfinite(time) || time <= 0 || time > kLongestSeconds) {
    return RefuseEntry(dialog_, *seconds,
                       "制限時間には 0 より大きく 86400 までの秒数を入力してください。");
  }
  options.seed = number;
  options.seconds = time;
  return true;
}

void GeneratorFields::ReadChoices(compose::GenerateOptions& options) const {
  const int index = grade->currentIndex();
  if (index > 0) options.grade = kGrades[index - 1];
  options.clues = kClueAmounts[std::max(0, clues->currentIndex())];
}

}  // namespace zig

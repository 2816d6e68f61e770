#include "app/generate_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

#include "app/composer_messages.h"
#include "app/dialog_templates.h"
#include "app/modal_runner.h"
#include "core/program_title.h"
#include "core/puzzle_state.h"

namespace zig {
namespace {

// The grade box's entries, "any" first, then as compose::Grade counts them.
constexpr const char* kGradeLabels[] = {
    QT_TRANSLATE_NOOP("Generate", "指定なし"), QT_TRANSLATE_NOOP("Generate", "推論だけ"),
    QT_TRANSLATE_NOOP("Generate", "仮置き1段"), QT_TRANSLATE_NOOP("Generate", "仮置き2段"),
    QT_TRANSLATE_NOOP("Generate", "自動解答で解けない")};
// The clue box's entries, in this order.
constexpr const char* kClueLabels[] = {QT_TRANSLATE_NOOP("Generate", "最小限"),
                                       QT_TRANSLATE_NOOP("Generate", "すべて"),
                                       QT_TRANSLATE_NOOP("Generate", "最小限(難しさを問わず)"),
                                       QT_TRANSLATE_NOOP("Generate", "できるだけ少なく")};
constexpr compose::ClueAmount kClueAmounts[] = {
    compose::ClueAmount::kMinimal, compose::ClueAmount::kAll, compose::ClueAmount::kMinimalUnique,
    compose::ClueAmount::kFewest};
// The layout box's entries.
constexpr const char* kSymmetryLabels[] = {QT_TRANSLATE_NOOP("Generate", "指定なし"),
                                           QT_TRANSLATE_NOOP("Generate", "点対称"),
                                           QT_TRANSLATE_NOOP("Generate", "左右対称")};
constexpr compose::ClueSymmetry kSymmetries[] = {compose::ClueSymmetry::kNone,
                                                 compose::ClueSymmetry::kRotational,
                                                 compose::ClueSymmetry::kMirror};
constexpr compose::Grade kGrades[] = {compose::Grade::kSweeps, compose::Grade::kTrials,
                                      compose::Grade::kDeep, compose::Grade::kBeyond};

// Longer than any composer waits; the edit takes no more.
constexpr double kLongestSeconds = 86400;

QLineEdit* Edit(QWidget* parent, const QString& text, int characters) {
  auto* edit = new QLineEdit(text, parent);
  edit->setFixedWidth(
      edit->fontMetrics().horizontalAdvance(QString(characters + 2, QLatin1Char('0'))));
  return edit;
}

QLabel* Label(QWidget* parent, const char* text) {
  auto* label = new QLabel(QCoreApplication::translate("Generate", text), parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

CGenerateDlg::CGenerateDlg(QWidget* parent, int size, std::uint64_t seed) : QDialog(parent) {
  setWindowTitle(QCoreApplication::translate("Generate", "問題の自動作成"));
  setFont(DialogFont());
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  size_ = Edit(this, QString::number(size), 2);
  grade_ = new QComboBox(this);
  for (const char* label : kGradeLabels)
    grade_->addItem(QCoreApplication::translate("Generate", label));
  clues_ = new QComboBox(this);
  for (const char* label : kClueLabels)
    clues_->addItem(QCoreApplication::translate("Generate", label));
  symmetry_ = new QComboBox(this);
  for (const char* label : kSymmetryLabels)
    symmetry_->addItem(QCoreApplication::translate("Generate", label));
  seed_ = Edit(this, QString::number(seed), 20);
  seconds_ = Edit(this, QStringLiteral("60"), 5);

  auto* grid = new QGridLayout;
  const struct {
    const char* label;
    QWidget* field;
  } rows[] = {
      {QT_TRANSLATE_NOOP("Generate", "ｻｲｽﾞ(4～12)"), size_},
      {QT_TRANSLATE_NOOP("Generate", "難しさ"), grade_},
      {QT_TRANSLATE_NOOP("Generate", "ﾋﾝﾄ"), clues_},
      {QT_TRANSLATE_NOOP("Generate", "ﾋﾝﾄの配置"), symmetry_},
      {QT_TRANSLATE_NOOP("Generate", "ｼｰﾄﾞ"), seed_},
      {QT_TRANSLATE_NOOP("Generate", "制限時間(秒)"), seconds_},
  };
  int row = 0;
  for (const auto& entry : rows) {
    grid->addWidget(Label(this, entry.label), row, 0);
    grid->addWidget(entry.field, row, 1, Qt::AlignLeft);
    ++row;
  }

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);
  auto* cancel = new QPushButton(QCoreApplication::translate("Generate", "ｷｬﾝｾﾙ"), this);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  size_->setFocus(Qt::TabFocusReason);
  size_->selectAll();
}

void CGenerateDlg::accept() {
  bool isNumber = false;
  const int size = size_->text().trimmed().toInt(&isNumber, 10);
  if (!isNumber || !BoardSizeInRange(size)) {
    Refuse(*size_, QT_TRANSLATE_NOOP("Generate", "4 から 12 までの整数を入力してください。"));
    return;
  }
  const qulonglong seed = seed_->text().trimmed().toULongLong(&isNumber, 10);
  if (!isNumber) {
    Refuse(*seed_, QT_TRANSLATE_NOOP("Generate", "シードには 0 以上の整数を入力してください。"));
    return;
  }
  const double seconds = seconds_->text().trimmed().toDouble(&isNumber);
  if (!isNumber || !std::isfinite(seconds) || seconds <= 0 || seconds > kLongestSeconds) {
    Refuse(*seconds_,
           QT_TRANSLATE_NOOP("Generate",
                             "制限時間には 0 より大きく 86400 までの秒数を入力してください。"));
    return;
  }
  options_ = compose::GenerateOptions{};
  options_.n = size;
  options_.seed = seed;
  options_.count = 1;
  const int grade = grade_->currentIndex();
  if (grade > 0) options_.grade = kGrades[grade - 1];
  options_.clues = kClueAmounts[std::max(0, clues_->currentIndex())];
  options_.symmetry = kSymmetries[std::max(0, symmetry_->currentIndex())];
  const compose::AttemptRequest request{options_.n, options_.grade, options_.clues,
                                        options_.symmetry};
  if (compose::ImpossibleRequest(request) != nullptr) {
    RefuseRequest(request);
    return;
  }
  options_.seconds = seconds;
  QDialog::accept();
}

void CGenerateDlg::RefuseRequest(const compose::AttemptRequest& request) {
  QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("Title", kAppTitle),
                  ImpossibleRequestText(request), QMessageBox::Ok, this);
  RunModal(box);
  grade_->setFocus(Qt::OtherFocusReason);
}

bool CGenerateDlg::Refuse(QLineEdit& edit, const char* text) {
  QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("Title", kAppTitle),
                  QCoreApplication::translate("Generate", text), QMessageBox::Ok, this);
  RunModal(box);
  edit.setFocus(Qt::OtherFocusReason);
  edit.selectAll();
  return false;
}

std::uint64_t RandomSeed() {
  // Short enough to read out and type again.
  return QRandomGenerator::global()->bounded(1u, 1000000000u);
}

}  // namespace zig

// SPDX-License-Identifier: MIT
#include "app/generate_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <algorithm>

#include "app/composer_messages.h"
#include "app/dialog_templates.h"
#include "app/generator_fields.h"
#include "app/modal_runner.h"
#include "core/program_title.h"

namespace zig {
namespace {

// The layout box's entries.
constexpr const char* kSymmetryLabels[] = {QT_TRANSLATE_NOOP("Generate", "指定なし"),
                                           QT_TRANSLATE_NOOP("Generate", "点対称"),
                                           QT_TRANSLATE_NOOP("Generate", "左右対称")};
// Runs parallel to kSymmetryLabels: accept() uses the box's index directly as the index here, so
// an entry added, removed or moved in one array needs the same change in the other.
constexpr compose::ClueSymmetry kSymmetries[] = {compose::ClueSymmetry::kNone,
                                                 compose::ClueSymmetry::kRotational,
                                                 compose::ClueSymmetry::kMirror};

}  // namespace

CGenerateDlg::CGenerateDlg(QWidget* parent, int size, std::uint64_t seed) : QDialog(parent) {
  setWindowTitle(QCoreApplication::translate("Generate", "問題の自動作成"));
  // Has to precede the making of the fields: the edits inherit this font from the dialog and are
  // given a fixed width from its metrics once, so a later change would not widen them.
  setFont(DialogFont());
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  // The 4 offers the whole list of clue amounts, できるだけ少なく included.
  fields_.emplace(this, size, seed, 4, QStringLiteral("60"));
  symmetry_ = new QComboBox(this);
  for (const char* label : kSymmetryLabels)
    symmetry_->addItem(QCoreApplication::translate("Generate", label));
  // Tab order follows creation, which would leave this box after the time limit. Putting it behind
  // the clue box matches the rows below.
  setTabOrder(fields_->clues, symmetry_);

  auto* grid = new QGridLayout;
  AddFieldRows(*grid, this,
               {{GeneratorFields::kSizeLabel, fields_->size},
                {GeneratorFields::kGradeLabel, fields_->grade},
                {GeneratorFields::kCluesLabel, fields_->clues},
                {QT_TRANSLATE_NOOP("Fields", "ﾋﾝﾄの配置"), symmetry_},
                {GeneratorFields::kSeedLabel, fields_->seed},
                {GeneratorFields::kTimeLabel, fields_->seconds}});

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);
  auto* cancel = new QPushButton(QCoreApplication::translate("Generate", "ｷｬﾝｾﾙ"), this);
  // accept() is virtual, so the click reaches CGenerateDlg::accept() and its checks although the
  // base class is named here.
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
  fields_->size->setFocus(Qt::TabFocusReason);
  fields_->size->selectAll();
}

// The dialog closes only through QDialog::accept() at the end; each earlier return leaves it open.
// The options start from their defaults on every press, so nothing of a refused attempt carries
// over, but after a refusal they may be half filled.
void CGenerateDlg::accept() {
  options_ = compose::GenerateOptions{};
  options_.count = 1;
  if (!fields_->ReadSize(options_) || !fields_->ReadSeedAndTime(options_)) return;
  fields_->ReadChoices(options_);
  // A box without a selection reports -1, which is taken as entry 0, kNone; index 2 gives kMirror.
  options_.symmetry = kSymmetries[std::max(0, symmetry_->currentIndex())];
  const compose::AttemptRequest request{options_.n, options_.grade, options_.clues,
                                        options_.symmetry};
  // Needs the size, grade, clues and layout together, so it comes after all of them are read. Null
  // means that nothing rules the request out.
  if (compose::ImpossibleRequest(request) != nullptr) {
    RefuseRequest(request);
    return;
  }
  QDialog::accept();
}

void CGenerateDlg::RefuseRequest(const compose::AttemptRequest& request) {
  QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("Title", kAppTitle),
                  ImpossibleRequestText(request), QMessageBox::Ok, this);
  RunModal(box);
  fields_->grade->setFocus(Qt::OtherFocusReason);
}

// The upper bound is exclusive: the seed lies between 1 and 999999999, nine digits at most, and is
// never 0.
std::uint64_t RandomSeed() {
  // Short enough to read out and type again.
  return QRandomGenerator::global()->bounded(1u, 1000000000u);
}

}  // namespace zig

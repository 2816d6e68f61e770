// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>

#include "app/generator_fields.h"
#include "compose/generator.h"

class QComboBox;
class QLineEdit;

namespace zig {

// Asks how to make a puzzle: size, grade, clue amount and layout, seed and
// time limit, in the look of the size dialog. OK closes it only when every
// entry holds something usable and some clue set can meet the request;
// otherwise it says what it wants and puts the focus on that entry.
class CGenerateDlg : public QDialog {
 public:
  // Shown when the dialog opens: the size given, any grade, minimal clues,
  // the seed given, 60 seconds.
  CGenerateDlg(QWidget* parent, int size, std::uint64_t seed);

  // The entries read back on OK (count 1).
  compose::GenerateOptions Options() const { return options_; }

  void accept() override;

  QLineEdit& SizeEdit() const { return *fields_->size; }
  QComboBox& GradeBox() const { return *fields_->grade; }
  QComboBox& CluesBox() const { return *fields_->clues; }
  QComboBox& SymmetryBox() const { return *symmetry_; }
  QLineEdit& SeedEdit() const { return *fields_->seed; }
  QLineEdit& TimeEdit() const { return *fields_->seconds; }

 private:
  // A request no clue set can meet: says why and keeps the dialog open.
  void RefuseRequest(const compose::AttemptRequest& request);

  // Made in the dialog's font, which sets their widths.
  std::optional<GeneratorFields> fields_;
  QComboBox* symmetry_;
  compose::GenerateOptions options_;
};

// A seed for a new puzzle, different each time.
std::uint64_t RandomSeed();

}  // namespace zig

#pragma once

#include <QDialog>
#include <cstdint>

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

  QLineEdit& SizeEdit() const { return *size_; }
  QComboBox& GradeBox() const { return *grade_; }
  QComboBox& CluesBox() const { return *clues_; }
  QComboBox& SymmetryBox() const { return *symmetry_; }
  QLineEdit& SeedEdit() const { return *seed_; }
  QLineEdit& TimeEdit() const { return *seconds_; }

 private:
  bool Refuse(QLineEdit& edit, const char* text);
  // A request no clue set can meet: says why and keeps the dialog open.
  void RefuseRequest(const compose::AttemptRequest& request);

  QLineEdit* size_;
  QComboBox* grade_;
  QComboBox* clues_;
  QComboBox* symmetry_;
  QLineEdit* seed_;
  QLineEdit* seconds_;
  compose::GenerateOptions options_;
};

// A seed for a new puzzle, different each time.
std::uint64_t RandomSeed();

}  // namespace zig

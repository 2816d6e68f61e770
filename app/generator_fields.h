// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <initializer_list>

#include "compose/generator.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace zig {

// An edit as wide as so many digits.
QLineEdit* FieldEdit(QWidget* parent, const QString& text, int characters);
QLabel* FieldLabel(QWidget* parent, const char* text);

struct FieldRow {
  const char* label;
  QWidget* field;
  Qt::Alignment alignment = Qt::AlignLeft;
};
// The rows one under the other, labels on the left, from the grid's first row.
void AddFieldRows(QGridLayout& grid, QWidget* parent, std::initializer_list<FieldRow> rows);

// Says what an entry wants in a warning over the dialog, then puts the
// focus on the entry with its text selected. Always false.
bool RefuseEntry(QWidget* dialog, QLineEdit& edit, const char* text);

// The entries for the generator that the generator's dialog and the book
// dialog both ask for, with the same labels, choices and checks: size,
// grade, clue amount, seed and time limit. The dialog lays them out among
// its own.
class GeneratorFields {
 public:
  static const char* const kSizeLabel;
  static const char* const kGradeLabel;
  static const char* const kCluesLabel;
  static const char* const kSeedLabel;
  static const char* const kTimeLabel;

  // clueChoices: how many of the clue amounts the clue box offers, from the
  // first (最小限, すべて, 最小限(難しさを問わず), できるだけ少なく).
  GeneratorFields(QWidget* dialog, int size, std::uint64_t seed, int clueChoices,
                  const QString& seconds);

  // Each reads its entries into options; where one holds nothing usable,
  // it says so, puts the focus there and returns false.
  bool ReadSize(compose::GenerateOptions& options) const;
  bool ReadSeedAndTime(compose::GenerateOptions& options) const;
  // The grade and the clue amount, which always hold a choice.
  void ReadChoices(compose::GenerateOptions& options) const;

  QLineEdit* size;
  QComboBox* grade;
  QComboBox* clues;
  QLineEdit* seed;
  QLineEdit* seconds;

 private:
  QWidget* dialog_;
};

}  // namespace zig

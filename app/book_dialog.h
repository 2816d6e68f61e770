// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/generator_fields.h"
#include "compose/book_check.h"
#include "compose/generator.h"
#include "core/puzzle_state.h"
#include "io/booklet.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPrinter;
class QPushButton;
class QRadioButton;

namespace zig {

// 問題集を作る: puzzles from files (several at once) or made by the
// generator, laid out several to a page with their solutions; the pages
// can be previewed, saved as a PDF or printed. Making the puzzles and
// finding their solutions runs beside the window, with progress and 中止.
class CBookDlg : public QDialog {
 public:
  CBookDlg(QWidget* parent, int size, std::uint64_t seed);
  ~CBookDlg() override;

  // The booklet the current entries make, the puzzles made, loaded and
  // checked first where the entries changed since last time; a message
  // tells why when there is none (a file that cannot be read, a puzzle
  // without exactly one solution, an empty list, 中止).
  std::optional<Booklet> MakeBooklet();

  void AddFiles(const QStringList& paths);
  void OnAddFiles();
  void OnRemoveFiles();
  void OnPreview();
  void OnSavePdf();
  void OnPrint();

  QRadioButton& FromFilesButton() const { return *fromFiles_; }
  QRadioButton& GenerateButton() const { return *generate_; }
  QListWidget& FileList() const { return *files_; }
  QLineEdit& SizeEdit() const { return *fields_->size; }
  QComboBox& GradeBox() const { return *fields_->grade; }
  QLineEdit& CountEdit() const { return *count_; }
  QLineEdit& SeedEdit() const { return *fields_->seed; }
  QLineEdit& TimeEdit() const { return *fields_->seconds; }
  QComboBox& PerPageBox() const { return *perPage_; }
  QComboBox& SolutionsBox() const { return *solutions_; }
  QComboBox& PaperBox() const { return *paper_; }
  QLineEdit& TitleEdit() const { return *title_; }

 private:
  struct Source {
    QString name;  // for messages
    PuzzleState puzzle;
    compose::BookCheck check;
  };

  bool ReadGenerateOptions(compose::GenerateOptions& options);
  bool Gather(std::vector<Source>& sources);
  bool LoadFiles(std::vector<Source>& sources);
  bool Check(std::vector<Source>& sources, const compose::GenerateOptions* generate);
  BookOptions Layout() const;
  void Tell(const QString& text);
  void UpdateEnabled();

  QRadioButton* fromFiles_;
  QRadioButton* generate_;
  QListWidget* files_;
  QPushButton* remove_;
  // Made in the dialog's font, which sets their widths, and where Tab
  // reaches them in turn.
  std::optional<GeneratorFields> fields_;
  QLineEdit* count_;
  QComboBox* perPage_;
  QComboBox* solutions_;
  QComboBox* paper_;
  QLineEdit* title_;
  std::unique_ptr<QPrinter> printer_;
  // The puzzles of the last run, kept while the entries that made them stay.
  QString madeFrom_;
  std::vector<Source> made_;
};

}  // namespace zig

// SPDX-License-Identifier: MIT
#include "app/book_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>

#include "app/dialog_templates.h"
#include "app/file_dialogs.h"
#include "app/generator_fields.h"
#include "app/modal_runner.h"
#include "app/progress_run.h"
#include "core/paint_work.h"
#include "core/program_title.h"
#include "core/window_services.h"
#include "io/booklet_pdf.h"
#include "io/data_file.h"
#include "io/safe_write.h"

namespace zig {
namespace {

// Turns the dialog's entries into a booklet and previews it, saves it as a PDF or prints it. Those
// three commands all start at MakeBooklet, which has Gather load the listed files or generate
// puzzles, then has Check find each puzzle's verdict and solution off the window's thread of
// control. A false or empty result on that path ends the command, so nothing is written or printed
// from a partial set. Generated puzzles are kept in made_ under a key of their entries; files are
// read again each time. Page layout is read last, so changing it never costs a new generator run.
constexpr const char* kSolutionLabels[] = {QT_TRANSLATE_NOOP("Book", "最後にまとめる"),
                                           QT_TRANSLATE_NOOP("Book", "各ﾍﾟｰｼﾞの後"),
                                           QT_TRANSLATE_NOOP("Book", "付けない")};
// Parallel to kSolutionLabels: the box's index picks the entry here, so both lists must keep the
// same order and length.
constexpr BookSolutions kSolutionChoices[] = {BookSolutions::kEnd, BookSolutions::kAfterEach,
                                              BookSolutions::kNone};
// More would only make a book nobody prints; the edit takes no more.
constexpr int kMostPuzzles = 1000;

// `text` is the Japanese source string, marked for translation by the caller and looked up here in
// the "Book" context.
QPushButton* Button(QWidget* parent, const char* text) {
  auto* button = new QPushButton(QCoreApplication::translate("Book", text), parent);
  // QDialog would otherwise let Enter in an edit press one of these buttons and start a run or a
  // print.
  button->setAutoDefault(false);
  return button;
}

// The solution is handed on only for a unique verdict. A puzzle with several solutions can still
// get here when the book carries no solutions, and then goes in with a null solution.
BookPuzzle ToBookPuzzle(const PuzzleState& puzzle, int number, const compose::BookCheck& check) {
  const bool solved = check.verdict == compose::Verdict::kUnique;
  return MakeBookPuzzle(
      CluesOf(puzzle), number,
      check.grade ? compose::GradeWords(*check.grade, ShownLanguage()) : std::string_view(),
      solved ? check.solution.height : nullptr);
}

QString Refusal(const QString& name, compose::Verdict verdict) {
  const QString why =
      verdict == compose::Verdict::kSeveral
          ? QCoreApplication::translate("Book", "この問題には解が複数あります。")
      : verdict == compose::Verdict::kNone
          ? QCoreApplication::translate("Book", "この問題には解がありません。")
          : QCoreApplication::translate("Book",
                                        "この問題の解を確かめられませんでした（SAT ﾓｼﾞｭｰﾙがないか、"
                                        "ﾒﾓﾘが足りません）。");
  // The two-argument arg() fills both places in one pass, so a file name that itself contains "%2"
  // is left as it is.
  return QCoreApplication::translate("Book",
                                     "%1\n%2\n問題集には解が1つだけの問題を載せます"
                                     "（解答を付けないときは載せられます）。")
      .arg(name, why);
}

// One size per puzzle, in book order, as PlanBook takes them.
std::vector<int> SizesOf(const Booklet& booklet) {
  std::vector<int> sizes;
  for (const BookPuzzle& puzzle : booklet.puzzles) sizes.push_back(puzzle.clues.boardSize);
  return sizes;
}

}  // namespace

CBookDlg::CBookDlg(QWidget* parent, int size, std::uint64_t seed) : QDialog(parent) {
  setWindowTitle(QCoreApplication::translate("Book", "問題集を作る"));
  // Set before any child is made: the list's smallest size below, 36 zeros wide and six lines
  // high, is measured in this font.
  setFont(DialogFont());
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  // Where the puzzles come from.
  fromFiles_ = new QRadioButton(QCoreApplication::translate("Book", "ﾌｧｲﾙから(&F)"), this);
  generate_ = new QRadioButton(QCoreApplication::translate("Book", "自動作成(&G)"), this);
  fromFiles_->setChecked(true);
  files_ = new QListWidget(this);
  files_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  files_->setMinimumWidth(files_->fontMetrics().horizontalAdvance(QString(36, QLatin1Char('0'))));
  files_->setMinimumHeight(files_->fontMetrics().height() * 6);
  auto* add = Button(this, QT_TRANSLATE_NOOP("Book", "追加(&A)..."));
  remove_ = Button(this, QT_TRANSLATE_NOOP("Book", "外す(&D)"));
  connect(add, &QPushButton::clicked, this, &CBookDlg::OnAddFiles);
  connect(remove_, &QPushButton::clicked, this, &CBookDlg::OnRemoveFiles);
  auto* fileButtons = new QVBoxLayout;
  fileButtons->addWidget(add);
  fileButtons->addWidget(remove_);
  fileButtons->addStretch();
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(files_);
  fileRow->addLayout(fileButtons);

  const GeneratorFields& fields = fields_.emplace(this, size, seed, 2, QStringLiteral("600"));
  count_ = FieldEdit(this, QStringLiteral("12"), 4);
  // The count is created after the generator's fields, so Tab would reach it last; this puts it
  // after the clues, where its row stands.
  setTabOrder(fields.clues, count_);
  auto* generateGrid = new QGridLayout;
  AddFieldRows(*generateGrid, this,
               {{GeneratorFields::kSizeLabel, fields.size},
                {GeneratorFields::kGradeLabel, fields.grade},
                {GeneratorFields::kCluesLabel, fields.clues},
                {QT_TRANSLATE_NOOP("Fields", "問題数"), count_},
                {GeneratorFields::kSeedLabel, fields.seed},
                {GeneratorFields::kTimeLabel, fields.seconds}});
  auto* generateIndent = new QHBoxLayout;
  generateIndent->addSpacing(fontMetrics().height());
  generateIndent->addLayout(generateGrid);

  auto* puzzles = new QGroupBox(QCoreApplication::translate("Book", "問題"), this);
  auto* puzzlesLayout = new QVBoxLayout(puzzles);
  puzzlesLayout->addWidget(fromFiles_);
  puzzlesLayout->addLayout(fileRow);
  puzzlesLayout->addWidget(generate_);
  puzzlesLayout->addLayout(generateIndent);

  // How the pages look.
  perPage_ = new QComboBox(this);
  // The item's data, not its text or index, is what Layout reads; 0 stands for automatic.
  perPage_->addItem(QCoreApplication::translate("Book", "自動"), 0);
  for (const int choice : kBookPerPageChoices) perPage_->addItem(QString::number(choice), choice);
  solutions_ = new QComboBox(this);
  for (const char* label : kSolutionLabels)
    solutions_->addItem(QCoreApplication::translate("Book", label));
  // Layout takes index 1 as Letter and anything else as A4, so the order of these two items
  // matters.
  paper_ = new QComboBox(this);
  paper_->addItem(QStringLiteral("A4"));
  paper_->addItem(QCoreApplication::translate("Book", "ﾚﾀｰ (Letter)"));
  title_ = new QLineEdit(this);
  auto* layoutGrid = new QGridLayout;
  AddFieldRows(*layoutGrid, this,
               {{QT_TRANSLATE_NOOP("Fields", "1ﾍﾟｰｼﾞの問題数"), perPage_},
                {QT_TRANSLATE_NOOP("Fields", "解答"), solutions_},
                {QT_TRANSLATE_NOOP("Fields", "用紙"), paper_},
                {QT_TRANSLATE_NOOP("Fields", "見出し"), title_, Qt::Alignment()}});
  auto* pages = new QGroupBox(QCoreApplication::translate("Book", "ﾚｲｱｳﾄ"), this);
  pages->setLayout(layoutGrid);

  auto* preview = Button(this, QT_TRANSLATE_NOOP("Book", "ﾌﾟﾚﾋﾞｭｰ(&V)..."));
  auto* save = Button(this, QT_TRANSLATE_NOOP("Book", "PDFに保存(&S)..."));
  auto* print = Button(this, QT_TRANSLATE_NOOP("Book", "印刷(&P)..."));
  auto* close = Button(this, QT_TRANSLATE_NOOP("Book", "閉じる"));
  connect(preview, &QPushButton::clicked, this, &CBookDlg::OnPreview);
  connect(save, &QPushButton::clicked, this, &CBookDlg::OnSavePdf);
  connect(print, &QPushButton::clicked, this, &CBookDlg::OnPrint);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* button : {preview, save, print, close}) buttons->addWidget(button);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(puzzles);
  layout->addWidget(pages);
  layout->addLayout(buttons);
  // Keeps the window at the size its contents ask for; the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Connected only now, because UpdateEnabled touches fields_ and count_, which did not exist yet
  // when fromFiles_ was checked above. The call below sets the first state that those signals
  // missed.
  connect(fromFiles_, &QRadioButton::toggled, this, &CBookDlg::UpdateEnabled);
  connect(files_, &QListWidget::itemSelectionChanged, this, &CBookDlg::UpdateEnabled);
  UpdateEnabled();
}

// Defined here, where QPrinter is a complete type; the header only declares it, and printer_ could
// not be destroyed from there.
CBookDlg::~CBookDlg() = default;

void CBookDlg::UpdateEnabled() {
  // One radio button decides for both halves, since the two exclude each other. The add button is
  // left out and stays enabled: adding files while the generator is chosen switches the source
  // back to files.
  const bool files = fromFiles_->isChecked();
  files_->setEnabled(files);
  remove_->setEnabled(files && !files_->selectedItems().isEmpty());
  for (QWidget* field :
       std::initializer_list<QWidget*>{fields_->size, fields_->grade, fields_->clues, count_,
                                       fields_->seed, fields_->seconds}) {
    field->setEnabled(!files);
  }
}

void CBookDlg::AddFiles(const QStringList& paths) {
  for (const QString& path : paths) {
    auto* item = new QListWidgetItem(QFileInfo(path).fileName(), files_);
    // The list shows the bare file name, so two files of the same name in different folders look
    // alike; LoadFiles reads this full path. The same path added twice gives two entries and two
    // puzzles in the book.
    item->setData(Qt::UserRole, path);
    item->setToolTip(path);
  }
  fromFiles_->setChecked(true);
  UpdateEnabled();
}

void CBookDlg::OnAddFiles() {
  QFileDialog dialog(this, QCoreApplication::translate("Book", "ファイルを開く"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setNameFilter(FilterOf(kDataFileOpen));
  if (RunModal(dialog) != QDialog::Accepted) return;
  AddFiles(dialog.selectedFiles());
}

void CBookDlg::OnRemoveFiles() {
  // Deleting an item also takes it out of its list. selectedItems() returns a separate list of
  // pointers, so the deletions do not disturb the loop.
  qDeleteAll(files_->selectedItems());
  UpdateEnabled();
}

BookOptions CBookDlg::Layout() const {
  BookOptions options;
  options.perPage = perPage_->currentData().toInt();
  // currentIndex() is -1 when nothing is selected; that falls back to the first choice, solutions
  // at the end.
  options.solutions = kSolutionChoices[std::max(0, solutions_->currentIndex())];
  options.paper = paper_->currentIndex() == 1 ? Paper::kLetter : Paper::kA4;
  options.title = title_->text().trimmed().toStdString();
  options.language = ShownLanguage();
  return options;
}

void CBookDlg::Tell(const QString& text) {
  QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("Title", kAppTitle), text,
                  QMessageBox::Ok, this);
  RunModal(box);
}

// Checks the entries in turn and stops at the first bad one, so the user gets one message at a
// time. The options are reset first and are only complete when this returns true.
bool CBookDlg::ReadGenerateOptions(compose::GenerateOptions& options) {
  options = compose::GenerateOptions{};
  if (!fields_->ReadSize(options)) return false;
  bool isNumber = false;
  const int count = count_->text().trimmed().toInt(&isNumber, 10);
  // An empty, non-numeric or overflowing entry clears isNumber. So "12" passes, while "", "0" and
  // "1001" are refused. The message spells out 1 and 1000 as text, so a change of kMostPuzzles
  // must change it too, with its translations.
  if (!isNumber || count < 1 || count > kMostPuzzles) {
    return RefuseEntry(
        this, *count_,
        QT_TRANSLATE_NOOP("Fields", "問題数には 1 から 1000 までの整数を入力してください。"));
  }
  options.count = count;
  if (!fields_->ReadSeedAndTime(options)) return false;
  fields_->ReadChoices(options);
  return true;
}

// Stops at the first file that fails to load. `sources` may then hold the files before it, which
// the callers drop on false.
bool CBookDlg::LoadFiles(std::vector<Source>& sources) {
  for (int i = 0; i < files_->count(); ++i) {
    const QString path = files_->item(i)->data(Qt::UserRole).toString();
    Source source{path, PuzzleState{}, {}};
    const IoResult loaded = LoadDataFile(source.puzzle, QFile::encodeName(path).toStdString());
    if (!loaded.ok) {
      Tell(QCoreApplication::translate("Book", "%1\n問題が正常に読み込めません").arg(path));
      return false;
    }
    // These puzzles have no window, so work left for a paint is done here, before Check and
    // ToBookPuzzle read the board.
    NoWindowServices window;
    ApplyPendingPaintWork(source.puzzle, window);
    sources.push_back(std::move(source));
  }
  return true;
}

// With `generate` null, checks the given sources; otherwise makes puzzles first, appends them and
// checks the lot. On true, `sources` holds the puzzles with their checks filled in.
bool CBookDlg::Check(std::vector<Source>& sources, const compose::GenerateOptions* generate) {
  // Shared with the work, which owns what it touches: once stopped, it may
  // run on after this dialog has gone.
  struct Counts {
    std::atomic<int> made{0};
    std::atomic<int> checked{0};
    std::atomic<int> total{0};
    std::atomic<bool> generating{false};
  };
  struct Made {
    std::vector<Source> sources;
    compose::GenerateResult result;
  };
  const auto counts = std::make_shared<Counts>();
  counts->total.store(static_cast<int>(sources.size()));
  counts->generating.store(generate != nullptr);
  const int wanted = generate != nullptr ? generate->count : 0;
  std::optional<compose::GenerateOptions> generating;
  // Copied because `generate` points at a local of Gather, which the work may outlive.
  if (generate != nullptr) generating = *generate;
  const ProgressRun<Made> run = RunWithProgress<Made>(
      this, QCoreApplication::translate("Book", "問題集を作成中"),
      [counts, wanted](double seconds) {
        const QString step = counts->generating.load()
                                 ? QCoreApplication::translate("Book", "問題の作成: %1 / %2 問")
                                       .arg(counts->made.load())
                                       .arg(wanted)
                                 : QCoreApplication::translate("Book", "解の確認: %1 / %2 問")
                                       .arg(counts->checked.load())
                                       .arg(counts->total.load());
        return ElapsedText(seconds) + QLatin1Char('\n') + step;
      },
      [counts, generating, start = sources](const std::atomic<bool>& stop) {
        Made work{start, {}};
        if (generating) {
          compose::GenerateOptions options = *generating;
          // Lets 中止 end the generator in the middle of a puzzle search; the progress callback
          // below only counts and always returns true.
          options.stop = &stop;
          work.result =
              compose::Generate(options, [counts](const compose::GenerateProgress& progress) {
                counts->made.store(progress.puzzlesDone);
                return true;
              });
          for (const compose::GeneratedPuzzle& puzzle : work.result.puzzles) {
            // The index counts from 0, so the first generated puzzle is named 問題 1 in messages.
            work.sources.push_back(
                {QCoreApplication::translate("Book", "問題 %1").arg(puzzle.index + 1),
                 puzzle.puzzle,
                 {}});
          }
          // The total is stored before `generating` goes false. The progress text reads the flag
          // first, so in the other order it could show a check of 0 / 0 for a moment.
          counts->total.store(static_cast<int>(work.sources.size()));
          counts->generating.store(false);
          if (work.result.timedOut) return work;
        }
        // The checks have no time limit, whatever the generator's was; only the stop flag ends
        // them. The flag is looked at between puzzles, and through the deadline during one.
        const compose::Deadline deadline = compose::Deadline::Never().StoppedBy(&stop);
        for (Source& source : work.sources) {
          if (stop.load()) return work;
          source.check = compose::CheckForBook(source.puzzle, deadline);
          counts->checked.fetch_add(1);
        }
        return work;
      });
  // A stopped run returns without a message and leaves `sources` as it was.
  if (!run.Finished()) return false;
  sources = run.result.sources;
  const compose::GenerateResult& result = run.result.result;
  // A short run is not made into a smaller book: with 12 asked for and 9 made, the message names
  // both numbers and false keeps Gather from storing the 9.
  if (generate != nullptr && result.puzzlesMade < generate->count) {
    Tell(QCoreApplication::translate("Book", "制限時間内に作れたのは %1 問のうち %2 問です。")
             .arg(generate->count)
             .arg(result.puzzlesMade));
    return false;
  }
  return true;
}

bool CBookDlg::Gather(std::vector<Source>& sources) {
  if (fromFiles_->isChecked()) {
    if (files_->count() == 0) {
      Tell(QCoreApplication::translate("Book",
                                       "問題がありません。「追加」で問題のﾌｧｲﾙを選んでください。"));
      return false;
    }
    return LoadFiles(sources) && Check(sources, nullptr);
  }
  compose::GenerateOptions options;
  if (!ReadGenerateOptions(options)) return false;
  // The same entries make the same puzzles: made once, they are kept.
  const QString key = QStringLiteral("%1/%2/%3/%4/%5/%6")
                          .arg(options.n)
                          .arg(fields_->grade->currentIndex())
                          .arg(fields_->clues->currentIndex())
                          .arg(options.count)
                          .arg(options.seed)
                          .arg(options.seconds);
  if (key == madeFrom_ && !made_.empty()) {
    sources = made_;
    return true;
  }
  // A failed or stopped run returns before the two assignments below, so the last good set stays
  // and is found again if its entries come back.
  if (!Check(sources, &options)) return false;
  madeFrom_ = key;
  made_ = sources;
  return true;
}

std::optional<Booklet> CBookDlg::MakeBooklet() {
  std::vector<Source> sources;
  if (!Gather(sources)) return std::nullopt;
  Booklet booklet;
  booklet.options = Layout();
  for (const Source& source : sources) {
    // A puzzle without exactly one solution stops the whole book, but only when solutions are to
    // be printed.
    if (booklet.options.solutions != BookSolutions::kNone &&
        source.check.verdict != compose::Verdict::kUnique) {
      Tell(Refusal(source.name, source.check.verdict));
      return std::nullopt;
    }
    booklet.puzzles.push_back(
        ToBookPuzzle(source.puzzle, static_cast<int>(booklet.puzzles.size()) + 1, source.check));
  }
  return booklet;
}

void CBookDlg::OnPreview() {
  const std::optional<Booklet> booklet = MakeBooklet();
  if (!booklet) return;
  const BookPlan plan = PlanBook(SizesOf(*booklet), booklet->options);
  QPrinter printer(QPrinter::HighResolution);
  SetUpBookPrinter(printer, booklet->options.paper);
  QPrintPreviewDialog dialog(&printer, this);
  // The preview may ask for painting more than once, for instance after a change of page setup.
  // The booklet and plan are captured by reference and stay alive because the dialog is run and
  // closed within this method.
  connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
    QPainter painter;
    if (!painter.begin(target)) return;
    PaintBooklet(painter, *target, *booklet, plan);
    painter.end();
  });
  RunModal(dialog);
}

void CBookDlg::OnSavePdf() {
  // Built before the file name is asked for, so a refused puzzle or bad entry shows up first.
  const std::optional<Booklet> booklet = MakeBooklet();
  if (!booklet) return;
  const QString path = AskFileName(this, kBookPdfSave);
  if (path.isEmpty()) return;
  std::string pdf;
  // The whole PDF is made in memory, and the file is written only if that succeeded. A failure of
  // either step reaches the same report.
  IoResult result = BookletPdf(*booklet, pdf);
  if (result.ok) result = WriteFileAtomically(QFile::encodeName(path).toStdString(), pdf);
  if (!result.ok) ReportWriteFailure(this, path, result);
}

void CBookDlg::OnPrint() {
  std::optional<Booklet> booklet = MakeBooklet();
  if (!booklet) return;
  // Made at the first print and then reused for as long as this dialog lives.
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  SetUpBookPrinter(*printer_, booklet->options.paper);
  QPrintDialog dialog(printer_.get(), this);
  if (RunModal(dialog) != QDialog::Accepted) return;
  // The paper chosen in the print dialog wins where the book knows it.
  const QPageSize::PageSizeId chosen = printer_->pageLayout().pageSize().id();
  if (chosen == QPageSize::A4) booklet->options.paper = Paper::kA4;
  if (chosen == QPageSize::Letter) booklet->options.paper = Paper::kLetter;
  // Planned only now, since the print dialog may just have changed the paper the pages are laid
  // out for.
  const BookPlan plan = PlanBook(SizesOf(*booklet), booklet->options);
  QPainter painter;
  if (!painter.begin(printer_.get()) || !PaintBooklet(painter, *printer_, *booklet, plan)) {
    // Still active only when begin() succeeded and the painting failed; the painter is ended
    // before the printer is reported on.
    if (painter.isActive()) painter.end();
    ReportPrintFailure(this, *printer_, Failure("cannot start the printer", ENODEV));
    return;
  }
  // The end of the job can fail too, after all pages were painted, so its result is reported as
  // well.
  if (!painter.end()) ReportPrintFailure(this, *printer_, Failure("cannot finish the page", EIO));
}

}  // namespace zig

// SPDX-License-Identifier: MIT
#include "io/booklet_pdf.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <vector>

#include "core/font_families.h"
#include "io/print_file.h"

namespace zig {
namespace {

// Draws a laid-out booklet through Qt, on any paged device or into the bytes of a PDF. BookletPdf
// plans the pages, sets up a printer and has PrintPdfBytes run PaintBooklet, which passes the plan
// to DrawBook with a canvas that turns millimetres into device dots. A refused page does not stop
// the drawing; the canvas remembers it, and it is reported once everything has been drawn.
constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerMm = 72 / kMmPerInch;

class PainterCanvas final : public BookCanvas {
 public:
  PainterCanvas(QPainter& painter, QPagedPaintDevice& device)
      : painter_(painter), device_(device), dotsPerMm_(device.logicalDpiX() / kMmPerInch) {
    // The painter's origin is the top left of the printable area; the
    // layout's is the sheet's.
    const QPageLayout layout = device.pageLayout();
    const int dpi = device.logicalDpiX();
    // At subtracts this offset, so a layout point lands on the same spot of the sheet whatever
    // margins the device has.
    origin_ = layout.paintRectPixels(dpi).topLeft() - layout.fullRectPixels(dpi).topLeft();
    font_ = QFont(QString::fromUtf8(kGothicFontFamily));
    font_.setStyleHint(QFont::TypeWriter);
  }

  bool refused() const { return refused_; }

  void StartPage() override {
    // The active painter already stands on the first page, so only later calls ask for a new one;
    // otherwise the output would begin with a blank page. The flag is never reset, so one refusal
    // marks the whole run.
    if (started_ && !device_.newPage()) refused_ = true;
    started_ = true;
  }

  void Line(double x1, double y1, double x2, double y2, double width) override {
    painter_.setPen(Pen(width, Qt::SquareCap));
    painter_.drawLine(At(x1, y1), At(x2, y2));
  }

  void Frame(double x, double y, double w, double h, double width) override {
    painter_.setPen(Pen(width, Qt::SquareCap));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRectF(At(x, y), At(x + w, y + h)));
  }

  void Text(double x, double baseline, double size, Anchor anchor, std::string_view utf8) override {
    // Qt takes font sizes in points: 5 mm become about 14.17.
    font_.setPointSizeF(size * kPointsPerMm);
    painter_.setFont(font_);
    painter_.setPen(Qt::black);
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    QPointF at = At(x, baseline);
    if (anchor != Anchor::kStart) {
      // Measured for this device, so that the advance is in the same dots as the position it
      // shifts.
      const double advance = QFontMetricsF(font_, &device_).horizontalAdvance(text);
      at.rx() -= anchor == Anchor::kMiddle ? advance / 2 : advance;
    }
    painter_.drawText(at, text);
  }

 private:
  QPointF At(double x, double y) const { return QPointF(x * dotsPerMm_, y * dotsPerMm_) - origin_; }

  QPen Pen(double width, Qt::PenCapStyle cap) const {
    QPen pen(Qt::black);
    // Widths scale like positions: at 1200 dpi a 0.5 mm frame is about 23.6 dots wide.
    pen.setWidthF(width * dotsPerMm_);
    pen.setCapStyle(cap);
    // Mitred joins keep the corners of a frame square.
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
  }

  QPainter& painter_;
  QPagedPaintDevice& device_;
  double dotsPerMm_;
  QPointF origin_;
  QFont font_;
  bool started_ = false;
  bool refused_ = false;
};

}  // namespace

QPageSize PageSizeOf(Paper paper) {
  return QPageSize(paper == Paper::kLetter ? QPageSize::Letter : QPageSize::A4);
}

void SetUpBookPrinter(QPrinter& printer, Paper paper) {
  printer.setPageSize(PageSizeOf(paper));
  printer.setPageOrientation(QPageLayout::Portrait);
}

bool PaintBooklet(QPainter& painter, QPagedPaintDevice& device, const Booklet& booklet,
                  const BookPlan& plan) {
  painter.setRenderHint(QPainter::Antialiasing);
  PainterCanvas canvas(painter, device);
  DrawBook(booklet, plan, canvas);
  return !canvas.refused();
}

IoResult BookletPdf(const Booklet& booklet, std::string& pdf) {
  std::vector<int> sizes;
  for (const BookPuzzle& puzzle : booklet.puzzles) sizes.push_back(puzzle.clues.boardSize);
  const BookPlan plan = PlanBook(sizes, booklet.options);
  if (plan.pages.empty()) return Failure("no puzzles to lay out");
  QPrinter printer(QPrinter::HighResolution);
  SetUpBookPrinter(printer, booklet.options.paper);
  // Lets the page cover the whole sheet, so the canvas has no margin offset to take off here.
  printer.setFullPage(true);
  printer.setCreator(QStringLiteral("zigguret"));
  printer.setDocName(booklet.options.title.empty() ? QStringLiteral("zigguret")
                                                   : QString::fromStdString(booklet.options.title));
  bool refused = false;
  // The callback's result goes out through refused, as IoResult only tells how the printing went.
  // A printing failure is reported first.
  const IoResult printed = PrintPdfBytes(
      printer, [&](QPainter& painter) { refused = !PaintBooklet(painter, printer, booklet, plan); },
      pdf);
  if (!printed.ok) return printed;
  if (refused) return Failure("cannot start a new page");
  return {};
}

}  // namespace zig

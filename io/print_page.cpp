// SPDX-License-Identifier: MIT
#include "io/print_page.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include "core/font_families.h"
#include "io/print_layout.h"

namespace zig {
namespace {

// Draws the puzzle sheet with a QPainter. DrawPrintPage measures the font the painter holds at
// that moment and passes line height and column width to LayOutPrintPage, which calls PainterSink
// once per piece. SetPrintFont therefore has to run first if the page is to come out in the gothic
// font.
class PainterSink final : public TextSink {
 public:
  PainterSink(QPainter& painter, int ascent) : painter_(painter), ascent_(ascent) {}

  void Text(int x, int y, std::string_view utf8) override {
    // drawText wants the baseline while the sink gets the top of the text: y 60 with an ascent of
    // 12 draws at 72.
    painter_.drawText(x, y + ascent_,
                      QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
  }

 private:
  QPainter& painter_;
  int ascent_;
};

}  // namespace

void SetPrintFont(QPainter& painter) {
  // Point size, so the page comes out the same on any printer resolution.
  QFont font(QString::fromUtf8(kGothicFontFamily));
  font.setPointSize(11);
  font.setStyleHint(QFont::TypeWriter);
  painter.setFont(font);
}

void DrawPrintPage(QPainter& painter, const PuzzleState& puzzle) {
  const QFontMetrics metrics(painter.font(), painter.device());
  const PrintMetrics page{metrics.height() + metrics.leading() + 4, metrics.averageCharWidth()};
  PainterSink sink(painter, metrics.ascent());
  LayOutPrintPage(puzzle, page, sink);
}

}  // namespace zig

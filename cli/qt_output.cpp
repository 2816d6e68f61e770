#include "cli/qt_output.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "io/print_page.h"
#include "io/safe_write.h"
#include "ui/render_board.h"

namespace zig::cli {

namespace {
int argc = 1;
char name[] = "zigguret-cli";
char* argv[] = {name, nullptr};
}  // namespace

struct GuiSession::App {
  QApplication application{argc, argv};
};

// Qt's notes about the session (a missing runtime folder and the like) are
// no business of a command-line run; only real errors get through.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "zigguret-cli: %s\n", qPrintable(qFormatLogMessage(type, context, text)));
  }
}

GuiSession::GuiSession() {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  qInstallMessageHandler(QuietMessages);
  app_ = std::make_unique<App>();
}

GuiSession::~GuiSession() = default;

IoResult PrintToPdf(const PuzzleState& puzzle, const std::string& path) {
  // The printer writes straight to a file; let it write a scratch file and
  // hand the bytes to the atomic writer, so a failed print never leaves a
  // half-written page at path.
  QTemporaryFile scratch;
  if (!scratch.open()) return IoResult{false, "cannot create temporary file"};
  scratch.close();

  bool drawn = false;
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(scratch.fileName());
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter;
    if (painter.begin(&printer)) {
      SetPrintFont(painter);
      DrawPrintPage(painter, puzzle);
      drawn = painter.end();
    }
  }
  QFile file(scratch.fileName());
  const QByteArray pdf = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  if (!drawn || pdf.isEmpty()) return IoResult{false, "cannot print to PDF"};
  return WriteFileAtomically(path, std::string_view(pdf.constData(), pdf.size()));
}

IoResult RenderToPng(const PuzzleState& puzzle, const std::string& path) {
  const QImage image = RenderBoardImage(puzzle);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (image.isNull() || !image.save(&buffer, "PNG")) return IoResult{false, "cannot encode PNG"};
  return WriteFileAtomically(path, std::string_view(png.constData(), png.size()));
}

}  // namespace zig::cli

// SPDX-License-Identifier: MIT
#include "cli/qt_output.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "compose/other_solution_mark.h"
#include "io/booklet_pdf.h"
#include "io/print_file.h"
#include "io/print_page.h"
#include "ui/render_board.h"

namespace zig::cli {

namespace {
// Turns a puzzle into PDF or image bytes with Qt. GuiSession sets the platform and the message
// filter first and only then creates the application, so both already apply while Qt starts. The
// two conversions leave drawing and encoding to helpers and pass on the result these return.
int argc = 1;
char name[] = "zigguret-cli";
// QApplication refers to argc and argv for its whole life, so they have static storage; the list
// ends with the null that argv needs.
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

// Defined here, where App is a complete type, which unique_ptr needs in order to delete it.
GuiSession::~GuiSession() = default;

IoResult PrintToPdf(const PuzzleState& puzzle, Paper paper, std::string& pdf) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(PageSizeOf(paper));
  return PrintPdfBytes(
      printer,
      [&puzzle](QPainter& painter) {
        SetPrintFont(painter);
        DrawPrintPage(painter, puzzle);
      },
      pdf);
}

IoResult RenderToImage(const PuzzleState& puzzle, const std::string& format, std::string& bytes) {
  return EncodeImage(RenderBoardImage(puzzle, {}, compose::FindOtherSolutionMark(puzzle)), format,
                     bytes);
}

}  // namespace zig::cli

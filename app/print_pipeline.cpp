// SPDX-License-Identifier: MIT
#include "app/print_pipeline.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "app/file_dialogs.h"
#include "app/modal_runner.h"
#include "io/print_file.h"

namespace zig {
namespace {

void PreviewPage(PrintableView& view, QPrinter& printer, CPrintInfo& info) {
  QPainter painter;
  if (!painter.begin(&printer)) return;
  view.OnBeginPrinting(painter, info);
  view.OnPrint(painter, info);
  view.OnEndPrinting(painter, info);
  painter.end();
}

}  // namespace

bool DoPreparePrinting(CPrintInfo& info, QWidget* owner) {
  if (info.preview) return true;
  QPrintDialog dialog(info.printer, owner);
  // One page, nothing to choose between.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  return RunModal(dialog) == QDialog::Accepted;
}

void RunPrintJob(PrintableView& view, QPrinter& printer, QWidget* owner) {
  CPrintInfo info{&printer, false, 1};
  if (!view.OnPreparePrinting(info)) return;
  // A page printed to a file is saved as carefully as a puzzle, and a page
  // that did not come out is reported as a failed save is.
  const IoResult result = zig::PrintPage(printer, [&view, &info](QPainter& painter) {
    view.OnBeginPrinting(painter, info);
    view.OnPrint(painter, info);
    view.OnEndPrinting(painter, info);
  });
  if (!result.ok) ReportPrintFailure(owner, printer, result);
}

void RunPrintPreview(PrintableView& view, QPrinter& printer, QWidget* owner) {
  CPrintInfo info{&printer, true, 1};
  if (!view.OnPreparePrinting(info)) return;
  QPrintPreviewDialog dialog(&printer, owner);
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&view, &info](QPrinter* target) {
                     CPrintInfo pageInfo = info;
                     pageInfo.printer = target;
                     PreviewPage(view, *target, pageInfo);
                   });
  RunModal(dialog);
}

void RunPrinterSetup(QPrinter& printer, QWidget* owner) {
  QPageSetupDialog dialog(&printer, owner);
  RunModal(dialog);
}

}  // namespace zig

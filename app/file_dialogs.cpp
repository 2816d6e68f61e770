#include "app/file_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrinter>

#include "app/menu_resources.h"
#include "app/modal_runner.h"

namespace zig {

QString AskFileName(QWidget* owner, const FileDialogKind& kind) {
  QFileDialog dialog(
      owner, kind.save ? QStringLiteral("名前を付けて保存") : QStringLiteral("ファイルを開く"));
  // The widget-based dialog behaves the same on every desktop and can be
  // driven by tests; no initial file name is offered.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(kind.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(kind.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilter(QString::fromUtf8(kind.filter));
  dialog.setDefaultSuffix(QString::fromUtf8(kind.extension));
  if (RunModal(dialog) != QDialog::Accepted) return QString();
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? QString() : files.first();
}

void ReportWriteFailure(QWidget* owner, const QString& path, const QString& reason) {
  QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kAppTitle),
                  QStringLiteral("%1 に保存できませんでした。\n%2").arg(path, reason),
                  QMessageBox::Ok, owner);
  RunModal(box);
}

void ReportPrintFailure(QWidget* owner, const QPrinter& printer, const IoResult& result) {
  const QString reason = QString::fromStdString(result.message);
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    ReportWriteFailure(owner, printer.outputFileName(), reason);
    return;
  }
  QMessageBox box(
      QMessageBox::Warning, QString::fromUtf8(kAppTitle),
      QStringLiteral("%1 で印刷できませんでした。\n%2").arg(printer.printerName(), reason),
      QMessageBox::Ok, owner);
  RunModal(box);
}

}  // namespace zig

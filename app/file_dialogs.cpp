// SPDX-License-Identifier: MIT
#include "app/file_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrinter>
#include <cerrno>

#include "app/menu_resources.h"
#include "app/modal_runner.h"

namespace zig {

namespace {

// After the overwrite question and then the dialog close one after the
// other, the window system may activate neither the dialog's owner nor any
// other window, which leaves the keyboard dead until a click. The owner takes
// the focus back itself.
void GiveFocusBack(QWidget* owner) {
  if (owner == nullptr || !owner->isVisible()) return;
  QWidget* window = owner->window();
  window->activateWindow();
  if (window->focusWidget() == nullptr) window->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace

const FileDialogKind kDataFileOpen{false, QT_TRANSLATE_NOOP("File", "Data Files (*.zgt)"), "zgt"};
const FileDialogKind kDataFileSave{true, QT_TRANSLATE_NOOP("File", "Data Files (*.zgt)"), "zgt"};
const FileDialogKind kTextFileSave{true, QT_TRANSLATE_NOOP("File", "ﾃｷｽﾄﾌｧｲﾙ (*.txt)"), "txt"};
const FileDialogKind kBookPdfSave{true, QT_TRANSLATE_NOOP("File", "PDF (*.pdf)"), "pdf"};

QString FilterOf(const FileDialogKind& kind) {
  return QCoreApplication::translate("File", kind.filter);
}

QString AskFileName(QWidget* owner, const FileDialogKind& kind) {
  QFileDialog dialog(owner, kind.save ? QCoreApplication::translate("File", "名前を付けて保存")
                                      : QCoreApplication::translate("File", "ファイルを開く"));
  // The widget-based dialog behaves the same on every desktop and can be
  // driven by tests; no initial file name is offered.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(kind.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Any typed name goes through, also to be opened: a name that cannot be
  // loaded is reported by the load itself, on the status line.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(FilterOf(kind));
  dialog.setDefaultSuffix(QString::fromUtf8(kind.extension));
  const int result = RunModal(dialog);
  GiveFocusBack(owner);
  if (result != QDialog::Accepted) return QString();
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? QString() : files.first();
}

QString FailureReason(const IoResult& result) {
  switch (result.error) {
    case 0:
      return QCoreApplication::translate("File", "書き込みに失敗しました。");
    case EACCES:
    case EPERM:
      return QCoreApplication::translate("File", "書き込みが許可されていません。");
    case EROFS:
      return QCoreApplication::translate("File", "読み取り専用のファイルシステムです。");
    case ENOSPC:
      return QCoreApplication::translate("File", "ディスクの空きが足りません。");
    case EDQUOT:
      return QCoreApplication::translate("File", "ディスクの使用量が上限に達しています。");
    case ENOENT:
    case ENOTDIR:
      return QCoreApplication::translate("File", "保存先のフォルダがありません。");
    case EISDIR:
      return QCoreApplication::translate("File", "同じ名前のフォルダがあります。");
    case EIO:
      return QCoreApplication::translate("File", "入出力エラーが起きました。");
    case ENODEV:
      return QCoreApplication::translate("File", "装置が使えません。");
    default:
      return QCoreApplication::translate("File", "エラー番号 %1").arg(result.error);
  }
}

void ReportWriteFailure(QWidget* owner, const QString& path, const IoResult& result) {
  QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("Title", kAppTitle),
                  QCoreApplication::translate("File", "%1 に保存できませんでした。\n%2")
                      .arg(path, FailureReason(result)),
                  QMessageBox::Ok, owner);
  RunModal(box);
}

void ReportPrintFailure(QWidget* owner, const QPrinter& printer, const IoResult& result) {
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    ReportWriteFailure(owner, printer.outputFileName(), result);
    return;
  }
  QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("Title", kAppTitle),
                  QCoreApplication::translate("File", "%1 で印刷できませんでした。\n%2")
                      .arg(printer.printerName(), FailureReason(result)),
                  QMessageBox::Ok, owner);
  RunModal(box);
}

}  // namespace zig

// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "io/io_result.h"

class QPrinter;
class QWidget;

namespace zig {

struct FileDialogKind {
  bool save;              // save form (asks before overwriting) or open form
  const char* filter;     // one entry: "description (*.ext)", translated in context "File"
  const char* extension;  // added to a typed name that has none
};

extern const FileDialogKind kDataFileOpen;
extern const FileDialogKind kDataFileSave;
extern const FileDialogKind kTextFileSave;
extern const FileDialogKind kBookPdfSave;

// The filter entry of `kind` in the language shown.
QString FilterOf(const FileDialogKind& kind);

// Asks for a file with a modal dialog owned by `owner`. Returns the full
// path, or an empty string when the user cancelled.
QString AskFileName(QWidget* owner, const FileDialogKind& kind);

// Tells the user that `path` could not be written and why, in the language
// shown.
void ReportWriteFailure(QWidget* owner, const QString& path, const IoResult& result);

// The reason of a failure for the user: the usual causes in words, any other
// by the system's error number.
QString FailureReason(const IoResult& result);

// Tells the user that the page did not come out of the printer, or could
// not be written to the file the printer was to write, and why.
void ReportPrintFailure(QWidget* owner, const QPrinter& printer, const IoResult& result);

}  // namespace zig

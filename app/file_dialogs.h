// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "io/io_result.h"

class QPrinter;
class QWidget;

namespace zig {

struct FileDialogKind {
  bool save;              // save form (asks before overwriting) or open form
  const char* filter;     // one entry: "description (*.ext)"
  const char* extension;  // added to a typed name that has none
};

inline constexpr FileDialogKind kDataFileOpen{false, "Data Files (*.zgt)", "zgt"};
inline constexpr FileDialogKind kDataFileSave{true, "Data Files (*.zgt)", "zgt"};
inline constexpr FileDialogKind kTextFileSave{true, "ﾃｷｽﾄﾌｧｲﾙ (*.txt)", "txt"};

// Asks for a file with a modal dialog owned by `owner`. Returns the full
// path, or an empty string when the user cancelled.
QString AskFileName(QWidget* owner, const FileDialogKind& kind);

// Tells the user that `path` could not be written and why, the reason in
// Japanese.
void ReportWriteFailure(QWidget* owner, const QString& path, const IoResult& result);

// The reason of a failure for the user: the usual causes in words, any other
// by the system's error number.
QString FailureReason(const IoResult& result);

// Tells the user that the page did not come out of the printer, or could
// not be written to the file the printer was to write, and why.
void ReportPrintFailure(QWidget* owner, const QPrinter& printer, const IoResult& result);

}  // namespace zig

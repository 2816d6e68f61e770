#pragma once

#include <QString>

class QWidget;

namespace zig {

struct FileDialogSpec {
  bool save;              // save form (asks before overwriting) or open form
  const char* filter;     // one entry: "description (*.ext)"
  const char* extension;  // added to a typed name that has none
};

inline constexpr FileDialogSpec kDataFileOpen{false, "Data Files (*.zgt)", "zgt"};
inline constexpr FileDialogSpec kDataFileSave{true, "Data Files (*.zgt)", "zgt"};
inline constexpr FileDialogSpec kTextFileSave{true, "ﾃｷｽﾄﾌｧｲﾙ (*.txt)", "txt"};

// Asks for a file with a modal dialog owned by `owner`. Returns the full
// path, or an empty string when the user cancelled.
QString AskFileName(QWidget* owner, const FileDialogSpec& spec);

// Tells the user that `path` could not be written and why.
void ReportWriteFailure(QWidget* owner, const QString& path, const QString& reason);

}  // namespace zig

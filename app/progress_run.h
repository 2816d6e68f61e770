#pragma once

#include <QString>
#include <atomic>
#include <chrono>
#include <functional>

class QWidget;

namespace zig {

// Long work the user waits for (a check, a generation): it runs on a thread
// of its own while the window keeps painting. When it takes longer than the
// delay, a modal dialog titled `title` shows describe(seconds so far), renewed
// several times a second, and a 中止 button.
//
// True when the work finished. False when the user stopped it (the button,
// Escape, the dialog's close box, or the program quitting): the work has then
// been told to stop through its flag and has ended, and its results are to be
// dropped. A dialog runner that accepts the dialog waits for the work to end.
bool RunWithProgress(QWidget* parent, const QString& title,
                     const std::function<QString(double seconds)>& describe,
                     const std::function<void(const std::atomic<bool>& stop)>& work);

// How long work runs before the dialog shows; about 0.3 s unless changed
// (tests show it at once). Returns the delay that was in place.
std::chrono::milliseconds SetProgressDelay(std::chrono::milliseconds delay);

// "経過時間: 1.2 秒", the line every progress dialog starts with.
QString ElapsedText(double seconds);

}  // namespace zig

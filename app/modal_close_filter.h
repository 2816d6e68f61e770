// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractNativeEventFilter>
#include <functional>

class QWidget;

namespace zig {

// The window system's close button of the main window while work the user
// waits for runs behind its modal progress dialog. Qt drops a close that
// reaches a window a modal dialog blocks; this filter takes such a close of
// `frame` on X11 and hands it to `close` instead, and lets every other close
// through as before. Elsewhere it does nothing.
class ModalCloseFilter : public QAbstractNativeEventFilter {
 public:
  // `blocked` tells whether such a close is to be taken now.
  ModalCloseFilter(QWidget& frame, std::function<bool()> blocked, std::function<void()> close);
  ~ModalCloseFilter() override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  QWidget& frame_;
  std::function<bool()> blocked_;
  std::function<void()> close_;
  unsigned deleteWindowAtom_ = 0;  // 0: not on X11
};

}  // namespace zig

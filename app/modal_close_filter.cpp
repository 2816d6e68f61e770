// SPDX-License-Identifier: MIT
#include "app/modal_close_filter.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <utility>

#ifdef ZIG_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace zig {
namespace {

#ifdef ZIG_HAVE_XCB
// Takes the window manager's close request for one frame on X11 while the blocked callback agrees,
// and queues the close callback in its place. The constructor looks the atom up once through
// DeleteWindowAtom; with a zero atom no filter is installed, and the destructor has none to
// remove. Each native event then passes a chain of tests, and the first that fails returns false,
// which leaves the event to Qt.
unsigned DeleteWindowAtom() {
  auto* x11 =
      qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 == nullptr || x11->connection() == nullptr) return 0;
  xcb_connection_t* connection = x11->connection();
  static constexpr char kName[] = "WM_DELETE_WINDOW";
  // The 1 asks only for an atom that already exists, so the reply may hold atom 0, which counts
  // like having no X11.
  const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 1, sizeof kName - 1, kName);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (reply == nullptr) return 0;
  const unsigned atom = reply->atom;
  std::free(reply);
  return atom;
}
#endif

}  // namespace

ModalCloseFilter::ModalCloseFilter(QWidget& frame, std::function<bool()> blocked,
                                   std::function<void()> close)
    : frame_(frame), blocked_(std::move(blocked)), close_(std::move(close)) {
#ifdef ZIG_HAVE_XCB
  deleteWindowAtom_ = DeleteWindowAtom();
#endif
  if (deleteWindowAtom_ != 0) QCoreApplication::instance()->installNativeEventFilter(this);
}

ModalCloseFilter::~ModalCloseFilter() {
  if (deleteWindowAtom_ != 0 && QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->removeNativeEventFilter(this);
  }
}

bool ModalCloseFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#ifdef ZIG_HAVE_XCB
  if (deleteWindowAtom_ == 0 || eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit marks events sent through SendEvent, so it is masked off before the type is
  // compared.
  if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
  const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
  if (client->format != 32 || client->data.data32[0] != deleteWindowAtom_) return false;
  // winId() would create a native window if there were none, so the created flag is tested first.
  if (!frame_.testAttribute(Qt::WA_WState_Created) ||
      client->window != static_cast<xcb_window_t>(frame_.winId())) {
    return false;
  }
  if (!blocked_()) return false;
  // Outside the native event's delivery: the close runs nested loops.
  QMetaObject::invokeMethod(&frame_, close_, Qt::QueuedConnection);
  return true;
#else
  (void)eventType;
  (void)message;
  return false;
#endif
}

}  // namespace zig

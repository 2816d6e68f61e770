// SPDX-License-Identifier: MIT
#include "app/display_guard.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace zig {
namespace {

struct HeldMessage {
  QtMsgType type;
  QString category;
  QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> held;

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    held.push_back({type, QString::fromUtf8(context.category), text});
    return;
  }
  // Every fatal start-up message seen is the platform plugin's; another one
  // still ends in one line, its first.
  if (text.contains(QStringLiteral("platform plugin")) ||
      text.contains(QStringLiteral("display"), Qt::CaseInsensitive)) {
    std::fprintf(stderr, "%s\n", kNoDisplayMessage);
  } else {
    std::fprintf(stderr, "zigguret: %s\n", qPrintable(text.section(QLatin1Char('\n'), 0, 0)));
  }
  std::fflush(stderr);
  // Not exit(): the half-made application object must not be torn down.
  std::_Exit(1);
}

}  // namespace

StartUpMessages::StartUpMessages() {
  held.clear();
  previousHandler = qInstallMessageHandler(HoldOrEnd);
}

StartUpMessages::~StartUpMessages() {
  qInstallMessageHandler(previousHandler);
  for (const HeldMessage& message : held) {
    const QByteArray category = message.category.toUtf8();
    const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
    if (previousHandler != nullptr) {
      previousHandler(message.type, context, message.text);
    } else {
      std::fprintf(stderr, "%s\n",
                   qPrintable(qFormatLogMessage(message.type, context, message.text)));
    }
  }
  held.clear();
}

}  // namespace zig

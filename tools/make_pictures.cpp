// SPDX-License-Identifier: MIT
// Makes the committed pictures under resources/: the sprite sheet, the rules
// example and the icon, and the icon's PNG sizes for desktops under
// resources/icons/hicolor/. The build compiles the BMP files in, installs the
// PNG files and never runs this program.
//
//   zig_make_pictures <resources folder> [--preview <folder>]
//
// --preview also writes each picture enlarged four times as PNG.

#include <QDir>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

#include "tools/picture_kit.h"
#include "tools/pictures.h"

namespace {

int Fail(const QString& message) {
  std::fprintf(stderr, "zig_make_pictures: %s\n", qPrintable(message));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  using namespace zig::pictures;

  QStringList args = app.arguments().mid(1);
  QString previewDir;
  const int previewAt = args.indexOf(QStringLiteral("--preview"));
  if (previewAt >= 0) {
    if (previewAt + 1 >= args.size()) return Fail(QStringLiteral("--preview needs a folder"));
    previewDir = args.at(previewAt + 1);
    args.remove(previewAt, 2);
  }
  if (args.size() != 1) {
    return Fail(QStringLiteral("usage: zig_make_pictures <resources folder> [--preview <folder>]"));
  }
  const QDir out(args.first());
  if (!out.exists()) return Fail(QStringLiteral("no such folder: ") + args.first());

  std::vector<QRgb> rulePalette = StandardPalette();
  rulePalette.push_back(kRuleGround);

  struct Picture {
    const char* name;
    QImage image;
    std::vector<QRgb> palette;
    int bitsPerPixel;
  };
  const Picture pictures[] = {
      {"sprites", DrawSpriteSheet(), StandardPalette(), 4},
      {"sprites_en", DrawSpriteSheet(zig::DisplayLanguage::English), StandardPalette(), 4},
      {"rule_example", DrawRuleExample(), rulePalette, 8},
      {"icon", DrawIcon(), StandardPalette(), 4},
  };
  for (const auto& picture : pictures) {
    const QString name = QString::fromLatin1(picture.name);
    QString error;
    if (!WriteIndexedBmp(picture.image, picture.palette, picture.bitsPerPixel,
                         out.filePath(name + QStringLiteral(".bmp")), &error)) {
      return Fail(error);
    }
    if (!previewDir.isEmpty() &&
        !WritePreview(picture.image, 4, QDir(previewDir).filePath(name + QStringLiteral(".png")))) {
      return Fail(QStringLiteral("cannot write the preview of ") + name);
    }
  }
  for (const int size : kIconSizes) {
    const QString folder = QStringLiteral("icons/hicolor/%1x%1/apps").arg(size);
    if (!out.mkpath(folder) || !IconAtSize(DrawIcon(), size)
                                    .save(out.filePath(folder + QStringLiteral("/zigguret.png")))) {
      return Fail(QStringLiteral("cannot write the icon of size %1").arg(size));
    }
  }
  return 0;
}

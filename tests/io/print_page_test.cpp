// SPDX-License-Identifier: MIT
#include "io/print_page.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QString>
#include <vector>

namespace zig {
namespace {

struct DrawnText {
  QPointF baseline;
  QString text;
};

// A paint device that keeps the text calls instead of drawing them.
class RecordingEngine final : public QPaintEngine {
 public:
  RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    texts.push_back({p, item.text()});
  }
  Type type() const override { return QPaintEngine::User; }

  std::vector<DrawnText> texts;
};

class RecordingDevice final : public QPaintDevice {
 public:
  QPaintEngine* paintEngine() const override { return &engine; }
  mutable RecordingEngine engine;

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
        return 2480;
      case PdmHeight:
        return 3508;
      case PdmWidthMM:
        return 210;
      case PdmHeightMM:
        return 297;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 300;
      case PdmDepth:
        return 32;
      case PdmNumColors:
        return 0;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return 0;
    }
  }
};

// The page is laid out from the metrics of the font on the printing device,
// and each text call gets the top left of its piece (baseline one ascent
// lower).
TEST(PrintPageTest, DrawsInThePrintFontAtItsMetrics) {
  PuzzleState puzzle;
  puzzle.boardSize = 4;
  puzzle.topLines[0].clue = 3;
  RecordingDevice device;
  QPainter painter(&device);
  SetPrintFont(painter);
  EXPECT_EQ(QFontInfo(painter.font()).family(), QStringLiteral("IPAGothic"));

  const QFontMetrics fm(painter.font(), &device);
  const int h = fm.height() + fm.leading() + 4;
  const int w = fm.averageCharWidth();
  ASSERT_GT(w, 0);
  DrawPrintPage(painter, puzzle);
  painter.end();

  const auto& texts = device.engine.texts;
  ASSERT_FALSE(texts.empty());
  // The engine may get the title in several runs of script; they share its
  // baseline.
  EXPECT_EQ(texts.front().baseline, QPointF(15 * w, 5 * h + fm.ascent()));
  QString title;
  std::size_t next = 0;
  while (next < texts.size() && texts[next].baseline.y() == texts.front().baseline.y()) {
    title += texts[next++].text;
  }
  EXPECT_EQ(title, QStringLiteral("簡易ジグレットパズル"));
  ASSERT_LT(next, texts.size());
  EXPECT_EQ(texts[next].text, QStringLiteral("┌"));
  EXPECT_EQ(texts[next].baseline, QPointF(18 * w, 7 * h + fm.ascent()));
  EXPECT_EQ(texts.back().baseline.y(), 23 * h + fm.ascent());
}

}  // namespace
}  // namespace zig

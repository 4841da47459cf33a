// The gauges beside the board fill from the bottom in proportion to the count.

#include "widgets/bar_gauge.h"

#include <gtest/gtest.h>

#include <QImage>

namespace zorvik {
namespace {

const QColor Fill(0x00, 0xFF, 0x80);

// Rows of the middle column painted in the fill colour, counted from the bottom.
int filledRowsFromBottom(const QImage& picture) {
  int rows = 0;
  for (int y = picture.height() - 2; y > 0 && picture.pixelColor(picture.width() / 2, y) == Fill;
       --y) {
    ++rows;
  }
  return rows;
}

TEST(BarGaugeTest, FillsFromTheBottomInProportionInsideABlackFrame) {
  BarGauge gauge(Fill);
  gauge.resize(22, 322);
  const struct {
    int progress;
    int maximum;
    int rows;
  } cases[] = {{0, 9, 0}, {3, 9, 106}, {9, 9, 320}, {1, 25, 12}};
  for (const auto& c : cases) {
    gauge.setRange(c.progress, c.maximum);
    const QImage picture = gauge.grab().toImage();
    EXPECT_EQ(filledRowsFromBottom(picture), c.rows) << c.progress << " of " << c.maximum;
    EXPECT_EQ(picture.pixelColor(11, 0), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(11, 321), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(11, 1), c.rows == 320 ? Fill : QColor(Qt::white));
  }
}

}  // namespace
}  // namespace zorvik

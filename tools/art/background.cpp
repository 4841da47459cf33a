#include "art/background.h"

#include <QPainter>

#include "art/art_random.h"
#include "art/ink.h"
#include "art/sky.h"

namespace zorvik {
namespace {

// Where the window puts its controls: we keep these calm so text stays readable.
constexpr double BoardBottom = 389;
constexpr double FooterTop = 423;

void distantCastle(QPainter& p, QPointF base, const QColor& colour) {
  QPainterPath castle;
  castle.addRect(base.x() - 34, base.y() - 22, 68, 22);
  for (double x : {-34.0, 22.0}) {
    castle.addRect(base.x() + x, base.y() - 40, 12, 40);
    castle.addPolygon(QPolygonF({QPointF(base.x() + x - 3, base.y() - 40), QPointF(base.x() + x + 6, base.y() - 54),
                                 QPointF(base.x() + x + 15, base.y() - 40)}));
  }
  castle.addRect(base.x() - 7, base.y() - 48, 14, 48);
  castle.addPolygon(QPolygonF({QPointF(base.x() - 10, base.y() - 48), QPointF(base.x(), base.y() - 66),
                               QPointF(base.x() + 10, base.y() - 48)}));
  ink::fillPlain(p, castle.simplified(), colour);
}

}  // namespace

QImage paintBackground() {
  QImage image(BackgroundWidth, BackgroundHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The window's own blue in the middle, a lighter sky above, a deeper evening
  // blue under the footer so its white and silver words stand out.
  QLinearGradient sky(0, 0, 0, BackgroundHeight);
  sky.setColorAt(0.0, QColor(0x6c, 0xbc, 0xff));
  sky.setColorAt(0.45, QColor(0x15, 0x8a, 0xff));
  sky.setColorAt(0.85, QColor(0x0c, 0x62, 0xc8));
  sky.setColorAt(1.0, QColor(0x08, 0x48, 0x9c));
  p.fillRect(image.rect(), sky);

  ArtRandom random(378);
  for (int i = 0; i < 40; ++i) {
    const QPointF at(random.between(0, BackgroundWidth), random.between(0, BackgroundHeight * 0.9));
    const double size = random.between(1.5, 4.0);
    ink::fillPlain(p, ink::star(at, size * 1.6, size * 0.45, 4), QColor(255, 255, 255, 120));
  }
  p.setOpacity(0.55);
  paintCloud(p, {40, 22}, 90, QColor(0xf4, 0xfa, 0xff));
  paintCloud(p, {345, 30}, 80, QColor(0xf4, 0xfa, 0xff));
  p.setOpacity(1.0);

  const QColor farHills(0x2a, 0x7c, 0xe0);
  const QColor nearHills(0x0b, 0x56, 0xb4);
  distantCastle(p, {60, FooterTop - 10}, farHills.lighter(112));
  distantCastle(p, {320, FooterTop - 14}, farHills.lighter(112));
  QPainterPath far;
  far.moveTo(0, BoardBottom + 18);
  far.cubicTo(90, BoardBottom + 4, 150, BoardBottom + 26, 220, BoardBottom + 14);
  far.cubicTo(290, BoardBottom + 2, 340, BoardBottom + 20, BackgroundWidth, BoardBottom + 10);
  far.lineTo(BackgroundWidth, BackgroundHeight);
  far.lineTo(0, BackgroundHeight);
  far.closeSubpath();
  ink::fillPlain(p, far, ink::vertical(BoardBottom, BackgroundHeight, farHills, nearHills));
  QPainterPath near;
  near.moveTo(0, FooterTop - 4);
  near.cubicTo(120, FooterTop - 16, 250, FooterTop + 6, BackgroundWidth, FooterTop - 8);
  near.lineTo(BackgroundWidth, BackgroundHeight);
  near.lineTo(0, BackgroundHeight);
  near.closeSubpath();
  ink::fillPlain(p, near, ink::vertical(FooterTop - 16, BackgroundHeight, nearHills, QColor(0x06, 0x3c, 0x88)));
  p.end();
  return image;
}

}  // namespace zorvik

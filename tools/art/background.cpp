#include "tools/art/background.h"

#include <QPainter>

#include "tools/art/art_random.h"
#include "tools/art/castle.h"
#include "tools/art/ink.h"

namespace zorvik {
namespace {

// Where the window puts its controls: we keep these calm so text stays readable.
constexpr double BoardBottom = 389;
constexpr double FooterTop = 423;

// A cloud without an outline, so it stays in the distance.
void softCloud(QPainter& p, QPointF centre, double width) {
  const double u = width / 10.0;
  QPainterPath cloud;
  for (const auto& [offset, radius] :
       {std::pair{QPointF(-2.4, 0.3), 1.8}, std::pair{QPointF(0, -0.6), 2.6},
        std::pair{QPointF(2.5, 0.4), 1.9}, std::pair{QPointF(0, 0.9), 2.0}}) {
    cloud = cloud.united(ink::ellipse(centre + offset * u, radius * u * 1.25, radius * u));
  }
  ink::fillPlain(p, cloud, QColor(255, 255, 255, 80));
}

}  // namespace

QImage paintBackground() {
  QImage image(BackgroundWidth * BackgroundScale, BackgroundHeight * BackgroundScale,
               QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(BackgroundScale, BackgroundScale);
  // The window's own blue in the middle, a lighter sky above, a deeper evening
  // blue under the footer so its white and silver words stand out.
  QLinearGradient sky(0, 0, 0, BackgroundHeight);
  sky.setColorAt(0.0, QColor(0x6c, 0xbc, 0xff));
  sky.setColorAt(0.45, QColor(0x15, 0x8a, 0xff));
  sky.setColorAt(0.85, QColor(0x0c, 0x62, 0xc8));
  sky.setColorAt(1.0, QColor(0x08, 0x48, 0x9c));
  p.fillRect(QRectF(0, 0, BackgroundWidth, BackgroundHeight), sky);

  ArtRandom random(378);
  for (int i = 0; i < 40; ++i) {
    const QPointF at(random.between(0, BackgroundWidth), random.between(0, BackgroundHeight * 0.9));
    const double size = random.between(1.5, 4.0);
    ink::fillPlain(p, ink::star(at, size * 1.6, size * 0.45, 4), QColor(255, 255, 255, 120));
  }
  softCloud(p, {28, 14}, 80);
  softCloud(p, {190, 6}, 90);
  softCloud(p, {352, 18}, 80);

  const QColor farHills(0x2a, 0x7c, 0xe0);
  const QColor nearHills(0x0b, 0x56, 0xb4);
  QPainterPath far;
  far.moveTo(0, BoardBottom + 18);
  far.cubicTo(90, BoardBottom + 4, 150, BoardBottom + 26, 220, BoardBottom + 14);
  far.cubicTo(290, BoardBottom + 2, 340, BoardBottom + 20, BackgroundWidth, BoardBottom + 10);
  far.lineTo(BackgroundWidth, BackgroundHeight);
  far.lineTo(0, BackgroundHeight);
  far.closeSubpath();
  ink::fillPlain(p, far, ink::vertical(BoardBottom, BackgroundHeight, farHills, nearHills));
  // Two far-away castles peep out between the board and the footer.
  p.setOpacity(0.5);
  paintCastle(p, {.at = {72, FooterTop - 6}, .size = 0.13}, TimeOfDay::Day);
  paintCastle(p, {.at = {306, FooterTop - 8}, .size = 0.12, .roofs = QColor(0xe8, 0x60, 0x70)},
              TimeOfDay::Day);
  p.setOpacity(1.0);
  QPainterPath near;
  near.moveTo(0, FooterTop - 4);
  near.cubicTo(120, FooterTop - 16, 250, FooterTop + 6, BackgroundWidth, FooterTop - 8);
  near.lineTo(BackgroundWidth, BackgroundHeight);
  near.lineTo(0, BackgroundHeight);
  near.closeSubpath();
  ink::fillPlain(
      p, near,
      ink::vertical(FooterTop - 16, BackgroundHeight, nearHills, QColor(0x06, 0x3c, 0x88)));
  p.end();
  return image;
}

}  // namespace zorvik

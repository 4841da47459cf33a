/*
 * Draws the icon once in a 64 by 64 grid and scales it to the requested side, back to front: tile,
 * horns, head, face. Below 24 pixels a simpler face and heavier lines take over.
 */
#include "tools/art/icons.h"

#include <QPainter>

#include "tools/art/ink.h"

namespace zorvik {

QImage paintAppIcon(int side) {
  QImage image(side, side, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(side / 64.0, side / 64.0);
  // Small icons get relatively thicker lines and fewer details, or they blur.
  const bool tiny = side < 24;
  // Widths are in grid units: at side 16 the scale is 0.25, so 6.0 becomes 1.5 pixels where 3.5
  // would give less than one.
  const double line = tiny ? 6.0 : 3.5;

  QPainterPath tile;
  tile.addRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
  ink::fill(p, tile, ink::vertical(2, 62, QColor(0x5c, 0xb4, 0xff), QColor(0x10, 0x6c, 0xd8)),
            tiny ? 0 : 2.5);

  const QColor scales(0x7c, 0xd0, 0x5a);
  const QColor horn(0xff, 0xf0, 0xd0);
  for (int s : {-1, 1}) {
    ink::fill(p, ink::polygon({{32 + s * 10.0, 20}, {32 + s * 19.0, 4}, {32 + s * 19.0, 22}}), horn,
              line * 0.7);
  }
  QPainterPath head = ink::ellipse({32, 32}, 22, 19);
  // Uniting the two ellipses gives one outline, with no line across the face where they overlap.
  head = head.united(ink::ellipse({32, 45}, 15, 11));
  ink::fill(p, head, ink::vertical(12, 56, scales.lighter(115), scales.darker(110)), line);
  if (tiny) {
    for (int s : {-1, 1}) ink::fillPlain(p, ink::circle({32 + s * 9.0, 29}, 5.5), ink::Outline);
    for (int s : {-1, 1}) ink::fillPlain(p, ink::circle({32 + s * 8.0, 27.5}, 2.0), Qt::white);
  } else {
    for (int s : {-1, 1}) ink::eye(p, {32 + s * 9.0, 29}, 7.5, {0, 0.1});
    for (int s : {-1, 1}) ink::fillPlain(p, ink::ellipse({32 + s * 5.0, 44}, 2, 1.6), ink::Outline);
    ink::smile(p, {32, 49}, 14, 2.2, 2.5);
    for (int s : {-1, 1}) ink::cheek(p, {32 + s * 16.0, 40}, 5);
  }
  // Ends painting before the image is returned, so no painter is still active on it.
  p.end();
  return image;
}

}  // namespace zorvik

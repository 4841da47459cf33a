#pragma once

// Castles and towers: cream walls, cone roofs with pennants, arched windows
// and a wooden gate.

#include <QColor>
#include <QPainter>
#include <QPointF>

#include "tools/art/sky.h"

namespace zorvik {

struct Castle {
  QPointF at;         // the middle of the gate's foot
  double size = 1.0;  // 1.0 is about 300 pixels wide and 260 tall
  QColor roofs = QColor(0x4a, 0x6c, 0xe0);
  QColor walls = QColor(0xf4, 0xea, 0xd4);
  bool litWindows = false;  // warm lights in the windows at night
  bool snowy = false;
};

void paintCastle(QPainter& p, const Castle& castle, TimeOfDay time);
// A single round tower with a balcony near the top (the princess's or the wizard's).
void paintTower(QPainter& p, QPointF base, double height, const QColor& roof, TimeOfDay time,
                bool balcony);
// A string of little triangle flags hanging between two points.
void paintBunting(QPainter& p, QPointF from, QPointF to, double sag);

}  // namespace zorvik

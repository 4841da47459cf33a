#pragma once

// Winter things: snowmen, falling snow, a sledge and a fir tree dressed for the
// New Year.

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include "tools/art/sky.h"

namespace zorvik {

class ArtRandom;

void paintSnowman(QPainter& p, QPointF base, double height, const QColor& scarf);
void paintSnowfall(QPainter& p, const QRectF& area, ArtRandom& random, int count);
void paintSledge(QPainter& p, QPointF at, double size, double tiltDegrees);
void paintDressedFir(QPainter& p, QPointF base, double height, TimeOfDay time);

}  // namespace zorvik

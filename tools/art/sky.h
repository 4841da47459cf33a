#pragma once

// Skies of every time of day, with sun, moon, stars, clouds and rainbows, and the
// light that the time of day casts on everything below.

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace zorvik {

class ArtRandom;

enum class TimeOfDay { Day, Dawn, Sunset, Dusk, Night };

// A colour as it looks in this light: warm at sunset, blue at night.
QColor lit(const QColor& colour, TimeOfDay time);

void paintSky(QPainter& p, const QRectF& area, TimeOfDay time);
void paintSun(QPainter& p, QPointF centre, double radius, bool smiling = true);
void paintSettingSun(QPainter& p, QPointF centre, double radius);
void paintMoon(QPainter& p, QPointF centre, double radius);
void paintStars(QPainter& p, const QRectF& area, ArtRandom& random, int count);
void paintCloud(QPainter& p, QPointF centre, double width, const QColor& colour = Qt::white);
void paintRainbow(QPainter& p, QPointF centre, double radius, double bandWidth);

}  // namespace zorvik
